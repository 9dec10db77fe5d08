#include "small_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "layout.h"

namespace velmar::ui {
namespace {

std::vector<Shape> At(const std::vector<Shape>& shapes, std::int16_t iField)
{
    std::vector<Shape> here;
    std::ranges::copy_if(shapes, std::back_inserter(here), [iField](const Shape& shape) {
        return shape.left / kSmallCell == SpalteOf(iField) && shape.top / kSmallCell == ZeileOf(iField);
    });
    return here;
}

// Queen 1 on (0,0) attacks (3,3) along the diagonal; queen 2 waits on (5,2), going on from (5,3).
TEST(SmallBoardShapes, DrawTheSquaresTheQueensTheAttackAndWhereTheWaitingQueenGoesOn)
{
    std::array<Cell, kSquares> cells{};
    cells[FeldOf(0, 0)] = {0, CellMark::Attacker};
    cells[FeldOf(1, 1)].mark = CellMark::Line;
    cells[FeldOf(2, 2)].mark = CellMark::Line;
    cells[FeldOf(3, 3)].mark = CellMark::Tried;
    cells[FeldOf(5, 2)].dame = 1;
    cells[FeldOf(5, 3)].mark = CellMark::Next;
    const std::vector<Shape> shapes = SmallBoardShapes(cells);

    EXPECT_EQ(std::ranges::count(shapes, ShapeKind::Box, &Shape::kind), kSquares);
    EXPECT_EQ(At(shapes, FeldOf(7, 7)),
              (std::vector<Shape>{{ShapeKind::Box, 140, 140, 20, 20, layout::CheckerboardColour(63), kBlack, 1}}));
    const std::vector<Shape> attacker = At(shapes, FeldOf(0, 0));
    ASSERT_EQ(attacker.size(), 2u);
    EXPECT_EQ(attacker[1], (Shape{ShapeKind::Disc, 3, 3, 14, 14, layout::kDameFill[0], kAttackColour, 3}));
    EXPECT_EQ(At(shapes, FeldOf(1, 1)).front().fill, kLineTint);
    EXPECT_EQ(At(shapes, FeldOf(2, 2)).front().fill, kLineTint);
    const std::vector<Shape> tried = At(shapes, FeldOf(3, 3));
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_EQ(tried[1], (Shape{ShapeKind::Frame, 62, 62, 16, 16, kBlack, kAttackColour, 2}));
    EXPECT_EQ(At(shapes, FeldOf(5, 2))[1].line, kBlack) << "a queen that attacks nothing has a thin black line";
    const std::vector<Shape> next = At(shapes, FeldOf(5, 3));
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[1].kind, ShapeKind::Disc);
    EXPECT_EQ(next[1].width, 5);
}

}  // namespace
}  // namespace velmar::ui
