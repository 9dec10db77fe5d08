#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board_view.h"
#include "search_history.h"

// The Suchverlauf's small board as shapes, which every front end draws in
// their order with its own toolkit: the squares, a dot where the waiting queen
// goes on, the queens in their markers' colours, the attacker ringed, the
// squares between it and the tested square tinted, the tested square framed.
namespace velmar::ui {

inline constexpr int kSmallCell = 20;  // pixels of a square, at 100 %
inline constexpr int kSmallBoardSize = kSmallCell * kBoardSize + 1;

enum class ShapeKind : std::uint8_t {
    Box,    // filled, with its line round it
    Frame,  // its line only
    Disc,   // an ellipse in the box, filled, with its line round it
};

struct Shape {
    ShapeKind kind;
    int left;
    int top;
    int width;
    int height;
    Colour fill;
    Colour line;
    int lineWidth;
    friend bool operator==(const Shape&, const Shape&) = default;
};

inline constexpr Colour kAttackColour = 0x002020D0;  // red
inline constexpr Colour kLineTint = 0x00C8C8FF;      // pale red
inline constexpr Colour kBlack = 0x00000000;

std::vector<Shape> SmallBoardShapes(const std::array<Cell, kSquares>& cells);

}  // namespace velmar::ui
