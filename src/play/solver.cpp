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

// Where the search stands: the queen it places and the square it tries next.
struct SearchPosition {
    std::int16_t dame = 0;
    std::int16_t zeile = 0;
    std::int16_t spalte = 0;
};

// A run's start: where its search begins, and the queens a search limit gives back.
struct RunStart {
    SearchPosition position;
    Lineup queens;
};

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

// The buttons and captions of a running search, and where it begins: at the
// resume square of a stopped search, after the queens on the board, or after
// a random start on an empty board.
RunStart PrepareRun(Game& game)
{
    game.bBusy = true;
    if (game.iAnzahl == kQueens) {
        ClearBoard(game);
    }
    LockButtonsForSearch(game.view);
    game.view.SetStartCaption("Weiter");
    ForgetHint(game);

    RunStart start{{game.iAnzahl, 0, 0}, QueensOnBoard(game)};
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
    if (game.bStop) {
        start.position.zeile = game.DameZeile[game.iAnzahl];
        start.position.spalte = game.DameSpalte[game.iAnzahl];
        game.bStop = false;
    }
    if (game.iAnzahl == 0) {
        RandomStart(game);
        start = {{2, 0, 0}, FirstQueens(game, 2)};
    }
    game.bSetzen = false;
    game.view.SetStatusText("... Ich denke ...");
    return start;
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

// Places the queen on the first square of its row, from the position's column
// on, that the attack test accepts. A row another queen holds is skipped
// whole, and its column is left as it was; a scanned row's is back at 0.
bool PlaceInRow(Game& game, SearchPosition& at, SearchRun& run)
{
    if (RowTaken(game, at.dame, at.zeile)) {
        return false;
    }
    for (; at.spalte < kBoardSize; ++at.spalte) {
        ++run.attackTests;
        if (CheckDame(game, at.dame, at.zeile, at.spalte)) {
            Place(game, at.dame, at.zeile, at.spalte);
            at.spalte = 0;
            return true;
        }
    }
    at.spalte = 0;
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
    const std::int16_t previous = iAktDame - 1;
    ParkDame(game, iAktDame);
    std::int16_t result = previous;
    if (game.DameZeile[previous] == kLastRow && game.DameSpalte[previous] == kLastColumn) {
        result = GetLast(game, previous);
        if (result == kSearchLimit) {
            return result;
        }
    } else {
        game.iLastZeile = game.DameZeile[previous];
        game.iLastSpalte = game.DameSpalte[previous];
        if (++game.DameSpalte[previous] == kBoardSize) {
            game.DameSpalte[previous] = 0;
            ++game.DameZeile[previous];
        }
    }
    if (std::exchange(game.bSingleStep, false)) {
        cmdStop_Click(game);  // "Einzelschritt": the Stop arrives with this processing
    }
    game.view.ProcessPendingEvents();
    return result;
}

// Each queen takes the first square from the position on, in row-major order,
// whose row no earlier queen holds and which the attack test accepts; the next
// queen starts again at (0, 0). A queen without a square takes a backtracking
// step. Returns the current queen when the loop ends, or kSearchLimit.
std::int16_t SearchLoop(Game& game, SearchPosition at, SearchRun& run)
{
    for (;;) {
        if (PlaceInRow(game, at, run)) {
            at.zeile = 0;
            ++at.dame;
        } else if (++at.zeile < kBoardSize) {
            continue;  // the next row at once, without looking for a Stop
        } else {
            ++run.backtrackingSteps;
            at.dame = GetLast(game, at.dame);
            if (at.dame == kSearchLimit) {
                return kSearchLimit;
            }
            at.zeile = game.DameZeile[at.dame];
            at.spalte = game.DameSpalte[at.dame];
        }
        if (at.dame >= kQueens || SearchInterrupted(game)) {
            return at.dame;
        }
    }
}

SearchEnd EndOf(const Game& game, std::int16_t dame)
{
    if (game.bUnloaded) {
        return SearchEnd::Unloaded;
    }
    if (dame == kSearchLimit) {
        return SearchEnd::Limit;
    }
    return dame == kQueens ? SearchEnd::Solved : SearchEnd::Stopped;
}

// The count the search kept to itself, the free-square display, the end's
// text and the buttons.
void EndRun(Game& game, SearchEnd end, std::int16_t dame, const Lineup& startQueens)
{
    if (end == SearchEnd::Limit) {
        RestoreLineup(game, startQueens);
    } else {
        game.iAnzahl = dame;
    }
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
    const RunStart start = PrepareRun(game);
    const std::int16_t dame = SearchLoop(game, start.position, run);
    run.end = EndOf(game, dame);
    if (run.end == SearchEnd::Unloaded) {
        game.bBusy = false;  // nothing left to show it in
        return run;
    }
    EndRun(game, run.end, dame, start.queens);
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
