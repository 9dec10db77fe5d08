/*
 * Checks against tables of screens where a window is placed: its size must stay as it was, and its
 * corner moves only as far as the room demands. One table is for a window with a wish of its own,
 * the other for a window put beside another one.
 */
#include "screen_fit.h"

#include <gtest/gtest.h>

namespace velmar::ui {
namespace {

bool Inside(const layout::Rect& inner, const layout::Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// Where a window goes on a screen with this much room.
struct PlaceCase {
    const char* what;
    layout::Rect available;
    int left;
    int top;
};

TEST(ScreenFit, TheWindowOpensWhereItWantsWhenItFitsAndOtherwiseJustInside)
{
    const layout::Rect wanted{147, 142, 458, 314};
    // The wanted bottom edge is 142 + 314 = 456, so on a screen 450 high the top moves up to 450 -
    // 314 = 136; the right edge at 605 still fits into 640.
    const PlaceCase cases[] = {
        {"fits", {0, 0, 1024, 768}, 147, 142},
        {"a 1280 x 900 screen at scale 2", {0, 0, 640, 450}, 147, 136},
        {"a panel on the left", {200, 0, 1080, 900}, 200, 142},
        {"a narrow screen", {0, 0, 500, 400}, 42, 86},
        {"a screen smaller than the window", {0, 0, 400, 300}, 0, 0},
        {"a second screen to the right", {1920, 0, 800, 600}, 1920, 142},
    };
    for (const auto& c : cases) {
        const layout::Rect placed = FitOnScreen(wanted, c.available);
        EXPECT_EQ(placed.left, c.left) << c.what;
        EXPECT_EQ(placed.top, c.top) << c.what;
        EXPECT_EQ(placed.width, wanted.width) << c.what;
        EXPECT_EQ(placed.height, wanted.height) << c.what;
        // A 400 x 300 screen cannot hold 458 x 314, so for it the table pins just the corner.
        if (wanted.width <= c.available.width && wanted.height <= c.available.height) {
            EXPECT_TRUE(Inside(placed, c.available)) << c.what;
        }
    }
}

TEST(ScreenFit, AWindowBesideTheGameOpensRightOfItAndMovesOnlyAsFarAsTheScreenNeeds)
{
    const layout::Rect game{147, 142, 464, 340};
    // 147 + 464 + 8 gives 619. On 1024 x 768 the left edge becomes 1024 - 640 = 384, and as 800 is
    // too high the top is 0.
    const PlaceCase cases[] = {
        {"room to the right", {0, 0, 1920, 1080}, 619, 142},
        {"too little room: over the game's right part, on the screen", {0, 0, 1024, 768}, 384, 0},
        {"a screen to the right of the game's", {1920, 0, 1920, 1080}, 1920, 142},
    };
    for (const auto& c : cases) {
        const layout::Rect placed = BesideWindow(game, 640, 800, c.available);
        EXPECT_EQ(placed.left, c.left) << c.what;
        EXPECT_EQ(placed.top, c.top) << c.what;
        EXPECT_EQ(placed.width, 640) << c.what;
        EXPECT_EQ(placed.height, 800) << c.what;
    }
}

}  // namespace
}  // namespace velmar::ui
