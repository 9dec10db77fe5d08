#include "solver.h"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include "board_procedures.h"
#include "board_state.h"
#include "free_squares.h"
#include "hint.h"
#include "placement.h"
#include "rules.h"

namespace velmar {
namespace {

// GetLast's answer when it would have to move queen 0, the anchor of every search.
constexpr std::int16_t kSearchLimit = -1;

void RestoreLineup(Game& game, const Lineup& lineup)
{
    for (std::int16_t i = 0; i < kQueens; ++i) {
        if (i < lineup.count) {
            game.DameZeile[i] = lineup.squares[i].zeile;
            game.DameSpalte[i] = lineup.squares[i].spalte;
            SetDame(game.view, i, game.DameZeile[i], game.DameSpalte[i]);
        } else {
            ParkDame(game, i);
        }
    }
    game.iAnzahl = lineup.count;
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
}

std::int16_t DrawSquare(BoardView& view)
{
    const double number = view.NextRandom();
    assert(number >= 0.0 && number < 1.0);
    return static_cast<std::int16_t>(std::floor(number * kDrawableSquares));
}

// Queen 0 goes where a player's click would put it, queen 1 on the first draw
// the square test accepts.
void RandomStart(Game& game)
{
    game.bSetzen = true;
    game.view.SeedRandom();
    Feld_Click(game, DrawSquare(game.view));
    while (!CheckFeld(game, DrawSquare(game.view), LastSlot::AsStored, Store::IntoNextSlot)) {
        // a refused square is drawn again; the accepted one is stored in slot 1
    }
    SetDame(game.view, 1, game.DameZeile[1], game.DameSpalte[1]);
    ClearColor(game.view);
}

void Place(Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    game.DameZeile[iDame] = iZeile;
    game.DameSpalte[iDame] = iSpalte;
    SetDame(game.view, iDame, iZeile, iSpalte);
    game.iLastZeile = iZeile;
    game.iLastSpalte = iSpalte;
}

bool RowTaken(const Game& game, std::int16_t iDame, std::int16_t iZeile)
{
    for (std::int16_t i = 0; i < iDame; ++i) {
        if (game.DameZeile[i] == iZeile) {
            return true;
        }
    }
    return false;
}

// The backtracking step: parks the failed queen and moves the queen before it
// on by one square, or, when that one stands on the last square, does the
// same one level down. Returns the queen whose slot holds its next square.
std::int16_t GetLast(Game& game, std::int16_t iAktDame)
{
    if (iAktDame == 1) {
        return kSearchLimit;
    }
    const std::int16_t p = iAktDame - 1;
    ParkDame(game, iAktDame);
    std::int16_t result = p;
    if (game.DameZeile[p] == kLastRow && game.DameSpalte[p] == kLastColumn) {
        result = GetLast(game, p);
        if (result == kSearchLimit) {
            return result;
        }
    } else {
        game.iLastZeile = game.DameZeile[p];
        game.iLastSpalte = game.DameSpalte[p];
        if (++game.DameSpalte[p] == kBoardSize) {
            game.DameSpalte[p] = 0;
            ++game.DameZeile[p];
        }
    }
    if (std::exchange(game.bSingleStep, false)) {
        cmdStop_Click(game);  // "Einzelschritt": the Stop arrives with this processing
    }
    game.view.ProcessPendingEvents();
    return result;
}

// Each queen takes the first square from (zeile, spalte) on, in row-major
// order, whose row no earlier queen holds and which the attack test accepts;
// the next queen starts again at (0, 0). Returns the current queen when the
// loop ends, or kSearchLimit.
std::int16_t SearchLoop(Game& game, std::int16_t dame, std::int16_t zeile, std::int16_t spalte, SearchRun& run)
{
    for (;;) {
        bool placed = false;
        if (!RowTaken(game, dame, zeile)) {
            for (; spalte < kBoardSize; ++spalte) {
                ++run.attackTests;
                if (CheckDame(game, dame, zeile, spalte)) {
                    Place(game, dame, zeile, spalte);
                    placed = true;
                    break;
                }
            }
            spalte = 0;
        }
        if (!placed && ++zeile < kBoardSize) {
            continue;
        }
        zeile = 0;
        if (placed) {
            ++dame;
        } else {
            ++run.backtrackingSteps;
            dame = GetLast(game, dame);
            if (dame == kSearchLimit) {
                return dame;
            }
            zeile = game.DameZeile[dame];
            spalte = game.DameSpalte[dame];
        }
        if (dame >= kQueens || game.bStop || game.bUnloaded) {
            return dame;
        }
    }
}

void EndRun(Game& game, SearchEnd end)
{
    chkColor_Click(game);
    if (end == SearchEnd::Stopped) {
        game.view.SetStatusText("... Unterbrechung ...");  // "Stop" has set the buttons already
    } else {
        game.view.SetStatusText(end == SearchEnd::Solved ? "... Velmar !! ..." : "... keine Lösung ...");
        game.view.SetStartCaption("Lösung");
        EnableButton(game.view);
    }
    game.bBusy = false;
}

}  // namespace

SearchRun cmdStart_Click(Game& game)
{
    SearchRun run;
    if (SearchStillRunning(game)) {
        return run;
    }
    game.bBusy = true;
    if (game.iAnzahl == kQueens) {
        ClearBoard(game);
    }
    LockButtonsForSearch(game.view);
    game.view.SetStartCaption("Weiter");
    ForgetHint(game);

    Lineup start = QueensOnBoard(game);
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
    std::int16_t zeile = 0;
    std::int16_t spalte = 0;
    if (game.bStop) {
        zeile = game.DameZeile[game.iAnzahl];
        spalte = game.DameSpalte[game.iAnzahl];
        game.bStop = false;
    }
    std::int16_t dame = game.iAnzahl;
    if (game.iAnzahl == 0) {
        RandomStart(game);
        start = FirstQueens(game, 2);
        dame = 2;
    }
    game.bSetzen = false;
    game.view.SetStatusText("... Ich denke ...");

    dame = SearchLoop(game, dame, zeile, spalte, run);

    if (game.bUnloaded) {
        run.end = SearchEnd::Unloaded;  // nothing left to show it in
        game.bBusy = false;
        return run;
    }
    if (dame == kSearchLimit) {
        run.end = SearchEnd::Limit;
        RestoreLineup(game, start);
    } else {
        run.end = dame == kQueens ? SearchEnd::Solved : SearchEnd::Stopped;
        game.iAnzahl = dame;
    }
    EndRun(game, run.end);
    return run;
}

void cmdStop_Click(Game& game)
{
    game.bStop = true;
    EnableButton(game.view);
}

SearchRun SingleStep(Game& game)
{
    if (SearchStillRunning(game)) {
        return {};
    }
    game.bSingleStep = true;
    const SearchRun run = cmdStart_Click(game);
    game.bSingleStep = false;  // a run that ended before its first step leaves no Stop behind
    return run;
}

}  // namespace velmar
