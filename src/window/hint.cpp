/*
 * Keeps a hint as a bit mask of squares together with the queens it was computed for, so that a
 * repaint can tell whether it still holds. ShowHint computes and paints it; the other two
 * functions repaint or drop it.
 */
#include "hint.h"

#include "board_procedures.h"
#include "board_state.h"
#include "solutions.h"

namespace velmar {
namespace {

template <typename Paint>
void ForEachHintSquare(const Game& game, Paint paint)
{
    for (std::int16_t i = 0; i < kSquares; ++i) {
        // Bit i is square i, so row 1, column 2 is bit 10.
        if ((game.hint->squares >> i) & 1U) {
            paint(i);
        }
    }
}

void PaintHint(Game& game)
{
    ForEachHintSquare(game, [&game](std::int16_t i) { game.view.SetSquareColour(i, kHintSquareColour); });
}

}  // namespace

void ShowHint(Game& game)
{
    if (SearchStillRunning(game)) {
        return;
    }
    const Lineup queens = QueensOnBoard(game);
    if (!Completable(queens)) {
        game.view.SetStatusText("... nicht lösbar ...");
        return;
    }
    game.view.SetStatusText("... lösbar ...");
    game.hint = Game::Hint{CompletingSquares(queens), queens};
    PaintHint(game);
}

void RepaintHint(Game& game)
{
    if (!game.hint) {
        return;
    }
    if (game.hint->queens == QueensOnBoard(game)) {
        PaintHint(game);
    } else {
        game.hint.reset();
    }
}

void ForgetHint(Game& game)
{
    if (game.hint) {
        // Wiped before the reset, because the loop reads the mask from the hint.
        ForEachHintSquare(game, [&game](std::int16_t i) { SetColor(game.view, i); });
        game.hint.reset();
    }
}

}  // namespace velmar
