/*
 * Turns board coordinates and the search's running or idle state into calls on a BoardView, taking
 * positions and colours from the layout rules. It keeps no state of its own.
 */
#include "board_procedures.h"

#include <cassert>

#include "layout.h"

namespace velmar {
namespace {

// The locked buttons one way, "Stop" the other.
void SetSearchButtons(BoardView& view, bool idle)
{
    for (const Control button : kLockedDuringSearch) {
        view.SetButtonEnabled(button, idle);
    }
    view.SetButtonEnabled(Control::cmdStop, !idle);
}

}  // namespace

void SetDame(BoardView& view, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    assert(iDame >= 0 && iDame < kQueens);
    // Row 1, column 2 gives top 500 + 225 + 150 = 875 and left 1000 + 1260 + 80 = 2340; the
    // parking column -2 gives left 340.
    view.MoveMarker(iDame, static_cast<std::int16_t>(layout::DameTop(iZeile)),
                    static_cast<std::int16_t>(layout::DameLeft(iSpalte)));
    view.MarkerToFront(iDame);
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

void EnableButton(BoardView& view)
{
    SetSearchButtons(view, true);
}

void LockButtonsForSearch(BoardView& view)
{
    SetSearchButtons(view, false);
}

}  // namespace velmar
