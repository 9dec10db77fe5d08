#include "free_squares.h"

#include <string>

#include "board_procedures.h"
#include "board_state.h"
#include "hint.h"
#include "rules.h"

namespace velmar {
namespace {

// Gives free squares their checkerboard colour and, while the box is ticked,
// taken ones the occupied colour; returns how many are free.
std::int16_t CountFreeSquares(Game& game)
{
    // One slot past the counted queens takes the pending position for the span of the count.
    const RaisedAnzahl raised(game);
    std::int16_t free = 0;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        if (CheckFeld(game, i, LastSlot::AtPendingPosition)) {
            ++free;
            SetColor(game.view, i);
        } else if (game.view.ReadCheckBox() == CheckBoxValue::Checked) {
            game.view.SetSquareColour(i, kOccupiedSquareColour);
        }
    }
    return free;
}

}  // namespace

void chkColor_Click(Game& game)
{
    if (game.view.ReadCheckBox() == CheckBoxValue::Checked) {
        cmdCheck_Click(game);
    } else {
        ClearColor(game.view);
        RepaintHint(game);
    }
}

void cmdCheck_Click(Game& game)
{
    const std::int16_t free = CountFreeSquares(game);
    game.view.SetStatusText(free > 0 ? "Frei :" + std::to_string(free) : "Alles besetzt");
    RepaintHint(game);
}

}  // namespace velmar
