#pragma once

#include <algorithm>
#include <cstdint>

#include "board.h"

// The keyboard's frame on the board: the arrow keys move it one square and
// stop at the edges, Home and End go to the ends of the row. A move counts as
// the mouse moving onto the square; Space or Enter click it.
namespace velmar::ui {

enum class CursorKey { Left, Right, Up, Down, Home, End };

constexpr std::int16_t MoveCursor(std::int16_t iField, CursorKey key)
{
    int zeile = ZeileOf(iField);
    int spalte = SpalteOf(iField);
    switch (key) {
    case CursorKey::Left:
        --spalte;
        break;
    case CursorKey::Right:
        ++spalte;
        break;
    case CursorKey::Up:
        --zeile;
        break;
    case CursorKey::Down:
        ++zeile;
        break;
    case CursorKey::Home:
        spalte = 0;
        break;
    case CursorKey::End:
        spalte = kLastColumn;
        break;
    }
    return FeldOf(static_cast<std::int16_t>(std::clamp(zeile, 0, int{kLastRow})),
                  static_cast<std::int16_t>(std::clamp(spalte, 0, int{kLastColumn})));
}

}  // namespace velmar::ui
