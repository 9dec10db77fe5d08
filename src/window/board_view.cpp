/*
 * Turns queen slots and square numbers into calls on the view, taking positions and checkerboard
 * colours from the layout and leaving the game's own tables unchanged.
 */
#include "window/board_view.h"

#include <cassert>

#include "model/board_state.h"
#include "window/main_window.h"

namespace velmar {

void SetDame(const Game& game, std::int16_t iDame)
{
    // The tables also have a slot kQueens, but no marker belongs to it.
    assert(iDame >= 0 && iDame < kQueens);
    const auto top = static_cast<std::int16_t>(layout::DameTop(game.DameZeile[iDame]));
    const auto left = static_cast<std::int16_t>(layout::DameLeft(game.DameSpalte[iDame]));
    game.view.MoveMarker(iDame, top, left);
    game.view.MarkerToFront(iDame);
}

void SetColor(BoardView& view, std::int16_t iField)
{
    assert(iField >= 0 && iField < kSquares);
    view.SetSquareColour(iField, layout::CheckerboardColour(iField));
}

void ClearColor(BoardView& view)
{
    for (std::int16_t i = 0; i < kSquares; ++i) {
        SetColor(view, i);
    }
}

// Stop is the counterpart of the other four: it goes off as they come on.
void EnableButton(BoardView& view)
{
    for (const Control button : {Control::cmdClear, Control::cmdSetzen, Control::cmdStart, Control::cmdExit}) {
        view.SetButtonEnabled(button, true);
    }
    view.SetButtonEnabled(Control::cmdStop, false);
}

}  // namespace velmar
