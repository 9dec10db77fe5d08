/*
 * Takes back the last queen and pages through the solutions; neither does anything while a search
 * runs. ShowSolution places its queens through Feld_Click, as a player would, and sets its status
 * text last because each placement writes its own.
 */
#include "extras.h"

#include <algorithm>
#include <string>

#include "board_procedures.h"
#include "board_state.h"
#include "free_squares.h"
#include "placement.h"
#include "solutions.h"

namespace velmar {
namespace {

// The queens on the board row by row, as the solutions are written.
Lineup InRowOrder(Lineup queens)
{
    // Solutions are compared entry by entry, so queens placed in another order must be sorted
    // first.
    std::sort(queens.squares.begin(), queens.squares.begin() + queens.count,
              [](Square a, Square b) { return FeldOf(a.zeile, a.spalte) < FeldOf(b.zeile, b.spalte); });
    return queens;
}

}  // namespace

void TakeBack(Game& game)
{
    if (SearchStillRunning(game)) {
        return;
    }
    if (game.bStop) {
        // iAnzahl stays, as it never counted the pending queen.
        ParkDame(game, game.iAnzahl);  // the pending queen; its slot held the resume square
        game.bStop = false;
        game.view.SetStartCaption("Lösung");
    } else if (game.iAnzahl > 0) {
        // Lowered first, so that iAnzahl is the last queen's slot.
        --game.iAnzahl;
        ParkDame(game, game.iAnzahl);
    } else {
        return;
    }
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
    chkColor_Click(game);
    game.view.SetStatusText(game.iAnzahl > 0 ? " Damen : " + std::to_string(game.iAnzahl) : "");
}

void ShowSolution(Game& game, int step)
{
    if (SearchStillRunning(game)) {
        return;
    }
    constexpr auto count = static_cast<int>(kSolutionCount);
    const auto shown = std::find(kSolutions.begin(), kSolutions.end(), InRowOrder(QueensOnBoard(game)));
    // Adding count keeps the index from going negative: step -1 from 0 gives (0 - 1 + 92) % 92 =
    // 91.
    const int next = shown == kSolutions.end() ? (step > 0 ? 0 : count - 1)
                                               : (static_cast<int>(shown - kSolutions.begin()) + step + count) % count;
    ClearBoard(game);
    // ClearBoard has just turned placing mode off, and Feld_Click ignores clicks without it.
    game.bSetzen = true;
    const Lineup& solution = kSolutions[static_cast<std::size_t>(next)];
    for (std::int16_t i = 0; i < solution.count; ++i) {
        Feld_Click(game, FeldOf(solution.squares[i].zeile, solution.squares[i].spalte));
    }
    game.view.SetStatusText("Lösung " + std::to_string(next + 1) + " von " + std::to_string(count));
}

}  // namespace velmar
