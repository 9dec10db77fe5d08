#pragma once

#include <array>
#include <cstdint>

#include "board_view.h"

// The procedures that put values on the window. They take plain values, not
// the game, so that every layer above may call them.
namespace velmar {

// The buttons a running search locks, in the order they are locked and released.
inline constexpr std::array kLockedDuringSearch = {Control::cmdClear, Control::cmdSetzen, Control::cmdStart,
                                                   Control::cmdExit};

// Moves marker iDame onto (iZeile, iSpalte), or beside the board for the
// parking column, and brings it to the front.
void SetDame(BoardView& view, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte);
// Gives square iField its checkerboard colour.
void SetColor(BoardView& view, std::int16_t iField);
void ClearColor(BoardView& view);
// The idle buttons: the locked ones enabled, "Stop" disabled.
void EnableButton(BoardView& view);
// The buttons of a running search: the locked ones disabled, "Stop" enabled.
void LockButtonsForSearch(BoardView& view);

}  // namespace velmar
