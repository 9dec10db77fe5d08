#include "small_board.h"

#include "layout.h"

namespace velmar::ui {
namespace {

constexpr int kDiscInset = 3;
constexpr int kFrameInset = 2;
constexpr int kDot = 5;

}  // namespace

std::vector<Shape> SmallBoardShapes(const std::array<Cell, kSquares>& cells)
{
    std::vector<Shape> shapes;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        const Cell& cell = cells[static_cast<std::size_t>(i)];
        const int left = SpalteOf(i) * kSmallCell;
        const int top = ZeileOf(i) * kSmallCell;
        const Colour back = cell.mark == CellMark::Line ? kLineTint : layout::CheckerboardColour(i);
        shapes.push_back({ShapeKind::Box, left, top, kSmallCell, kSmallCell, back, kBlack, 1});
        if (cell.mark == CellMark::Next) {
            const int at = (kSmallCell - kDot) / 2;
            shapes.push_back({ShapeKind::Disc, left + at, top + at, kDot, kDot, kBlack, kBlack, 1});
        }
        if (cell.dame != kNone) {
            const bool attacker = cell.mark == CellMark::Attacker;
            const int size = kSmallCell - 2 * kDiscInset;
            shapes.push_back({ShapeKind::Disc, left + kDiscInset, top + kDiscInset, size, size,
                              layout::kDameFill.at(static_cast<std::size_t>(cell.dame)),
                              attacker ? kAttackColour : kBlack, attacker ? 3 : 1});
        }
        if (cell.mark == CellMark::Tried) {
            const int size = kSmallCell - 2 * kFrameInset;
            shapes.push_back(
                {ShapeKind::Frame, left + kFrameInset, top + kFrameInset, size, size, kBlack, kAttackColour, 2});
        }
    }
    return shapes;
}

}  // namespace velmar::ui
