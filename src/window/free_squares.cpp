#include "window/free_squares.h"

#include <string>

#include "model/board_state.h"
#include "model/rules.h"
#include "window/board_view.h"

namespace velmar {
namespace {

constexpr std::int16_t kChecked = 1;

}  // namespace

void chkColor_Click(Game& game)
{
    if (game.view.CheckBoxValue() == kChecked) {
        cmdCheck_Click(game);
    } else {
        ClearColor(game.view);
    }
}

void cmdCheck_Click(Game& game)
{
    // One slot past the counted queens takes the pending position for the span of the count.
    ++game.iAnzahl;
    std::int16_t free = 0;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        if (CheckFeld(game, i, true)) {
            ++free;
            SetColor(game.view, i);
        } else if (game.view.CheckBoxValue() == kChecked) {
            game.view.SetSquareColour(i, kOccupiedSquareColour);
        }
    }
    --game.iAnzahl;
    game.view.SetStatusText(free > 0 ? "Frei :" + std::to_string(free) : "Alles besetzt");
}

}  // namespace velmar
