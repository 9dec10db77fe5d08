/*
 * Checks where each cursor key takes the keyboard's frame from a given square, including the edges
 * and corners where it has to stay.
 */
#include "cursor_rules.h"

#include <gtest/gtest.h>

namespace velmar::ui {
namespace {

TEST(CursorRules, TheArrowsMoveOneSquareAndStopAtTheEdgesHomeAndEndGoToTheEndsOfTheRow)
{
    // The edge cases matter because squares are numbered row by row: from (0,7), square 7, simply
    // adding one would land on (1,0), and Left from (1,0) would jump back to (0,7).
    const struct {
        std::int16_t from;
        CursorKey key;
        std::int16_t to;
    } cases[] = {
        {FeldOf(0, 0), CursorKey::Left, FeldOf(0, 0)},  {FeldOf(0, 0), CursorKey::Up, FeldOf(0, 0)},
        {FeldOf(0, 0), CursorKey::Right, FeldOf(0, 1)}, {FeldOf(0, 0), CursorKey::Down, FeldOf(1, 0)},
        {FeldOf(3, 4), CursorKey::Home, FeldOf(3, 0)},  {FeldOf(3, 4), CursorKey::End, FeldOf(3, 7)},
        {FeldOf(7, 7), CursorKey::Right, FeldOf(7, 7)}, {FeldOf(7, 7), CursorKey::Down, FeldOf(7, 7)},
        {FeldOf(0, 7), CursorKey::Right, FeldOf(0, 7)}, {FeldOf(1, 0), CursorKey::Left, FeldOf(1, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveCursor(c.from, c.key), c.to) << "from " << c.from;
    }
}

}  // namespace
}  // namespace velmar::ui
