/*
 * Checks the rounding from twips to pixels, negative values included, and that the rounded
 * rectangles of two neighbouring squares still meet.
 */
#include <gtest/gtest.h>

#include "layout.h"
#include "pixels.h"

namespace velmar::ui {
namespace {

TEST(Pixels, TheLayoutFallsOnWholePixelsWhereItMattersAndRoundsElsewhere)
{
    // At 15 twips a pixel, 22 is 1.47 and rounds to 1, while 23 is 1.53 and rounds to 2.
    const struct {
        int twips;
        int pixels;
    } cases[] = {
        {0, 0}, {15, 1}, {495, 33}, {510, 34}, {1340, 89}, {4840, 323}, {22, 1}, {23, 2}, {-30, -2}, {-23, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Px(c.twips), c.pixels) << c.twips << " twips";
    }
    // Neighbouring squares share their border line: one pixel of overlap.
    const layout::Rect first = PxRect(layout::FeldRect(0));
    const layout::Rect second = PxRect(layout::FeldRect(1));
    EXPECT_EQ(first.left + first.width - 1, second.left);
}

}  // namespace
}  // namespace velmar::ui
