#include "solver.h"

#include <array>
#include <bit>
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

// Where the search stands: the queen it places, the square it tries next, and
// the row where that queen's present pass over the board began.
struct SearchPosition {
    std::int16_t dame = 0;
    std::int16_t zeile = 0;
    std::int16_t spalte = 0;
    std::int16_t passRow = 0;
};

// "Weiter" from the board a run left goes on with that run; anything else
// begins a run. Returns whether it did.
bool RecordTheStart(Game& game)
{
    SearchRecord& record = game.record;
    if (game.bStop && RunIsCurrent(game)) {
        if (record.parts.size() > record.currentPart + 1) {
            record.parts.resize(record.currentPart + 1);  // the search makes its own course from here
            record.lastStep.reset();
        }
        return false;
    }
    record.lastStep.reset();
    record.earlierRuns += record.run;
    record.run = {};
    record.steps.clear();
    record.parts.clear();
    record.origins.fill(QueenOrigin::Search);
    const Lineup queens = QueensOnBoard(game);
    for (std::int16_t i = 0; i < queens.count && i < kQueens; ++i) {
        record.origins[i] = QueenOrigin::Hand;
    }
    record.line = SearchLine::Start;
    record.lastTried = kNone;
    record.refused = kNone;
    record.parts.push_back({0, SnapshotOf(game), {}});
    record.currentPart = 0;
    return true;
}

// The number drawn is kept with the run, so that the run can be had again.
std::int16_t DrawSquare(Game& game)
{
    const double number = game.view.NextRandom();
    assert(number >= 0.0 && number < 1.0);
    game.record.parts.back().draws.push_back(number);
    return static_cast<std::int16_t>(std::floor(number * kDrawableSquares));
}

// Queen 0 goes where a player's click would put it, queen 1 on the first draw
// the square test accepts.
void RandomStart(Game& game)
{
    game.bSetzen = true;
    game.view.SeedRandom();
    Feld_Click(game, DrawSquare(game));
    while (!CheckFeld(game, DrawSquare(game), LastSlot::AsStored, Store::IntoNextSlot)) {
        // a refused square is drawn again; the accepted one is stored in slot 1
    }
    SetDame(game.view, 1, game.DameZeile[1], game.DameSpalte[1]);
    ClearColor(game.view);
    game.record.origins[0] = QueenOrigin::Random;
    game.record.origins[1] = QueenOrigin::Random;
}

// The buttons and captions of a running search, and where it begins: at the
// resume square of a stopped search, after the queens on the board, or after
// a random start on an empty board.
SearchPosition PrepareRun(Game& game)
{
    const bool newRun = RecordTheStart(game);
    game.bBusy = true;
    if (game.iAnzahl == kQueens) {
        ClearBoard(game);
    }
    LockButtonsForSearch(game.view);
    game.view.SetStartCaption("Weiter");
    ForgetHint(game);

    if (newRun) {
        game.record.firstQueens = QueensOnBoard(game);
    }
    SearchPosition start{game.iAnzahl, 0, 0, 0};
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
    if (game.bStop) {
        start.zeile = game.DameZeile[game.iAnzahl];
        start.spalte = game.DameSpalte[game.iAnzahl];
        start.passRow = start.zeile;
        game.bStop = false;
    }
    if (game.iAnzahl == 0) {
        RandomStart(game);
        game.record.firstQueens = FirstQueens(game, 2);
        start = {2, 0, 0, 0};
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
    SearchRecord& record = game.record;
    ++record.run.queensPlaced;
    record.lastTried = FeldOf(iZeile, iSpalte);
    record.lastAttack = {};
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

// The loop's own counts of the attack test: the squares it tried, and each
// earlier queen a square was held against until one attacked it. Kept in
// registers, and written into the record before anyone can read it.
struct Tally {
    std::int64_t squaresTried = 0;
    std::int64_t attackTests = 0;

    void WriteInto(SearchCounts& counts)
    {
        counts.squaresTried += std::exchange(squaresTried, 0);
        counts.attackTests += std::exchange(attackTests, 0);
    }
};

// The attack test over the row's squares from the position's column on, up
// to the first square it accepts; the queens are read once for the whole row.
// Returns that square's column, or kBoardSize when it accepts none.
std::int16_t TestRow(const Game& game, const SearchPosition& at, Tally& tally)
{
    assert(at.dame < kQueens);
    constexpr unsigned kRow = (1U << kBoardSize) - 1;
    std::array<unsigned, kQueens> attacks{};
    unsigned attacked = 0;
    for (std::int16_t i = 0; i < at.dame; ++i) {
        attacks[i] = RowAttacks(game, i, at.zeile);
        attacked |= attacks[i];
    }
    const unsigned ahead = kRow & (kRow << at.spalte);
    const unsigned freeSquares = ahead & ~attacked;
    const int spalte = freeSquares == 0 ? kBoardSize : std::countr_zero(freeSquares);
    unsigned tried = ahead & ((2U << spalte) - 1);  // up to the first free square, or the whole rest of the row
    tally.squaresTried += std::popcount(tried);
    // A square meets the queens in slot order until one attacks it; the free one meets them all.
    for (std::int16_t i = 0; i < at.dame; ++i) {
        const unsigned stoppedHere = tried & attacks[i];
        tally.attackTests += std::popcount(stoppedHere) * (i + 1);
        tried &= ~stoppedHere;
    }
    tally.attackTests += std::popcount(tried) * at.dame;
    return static_cast<std::int16_t>(spalte);
}

// Places the queen on the first square of its row, from the position's column
// on, that the attack test accepts. A row another queen holds is skipped
// whole, and its column is left as it was; a scanned row's is back at 0.
bool PlaceInRow(Game& game, SearchPosition& at, Tally& tally)
{
    if (RowTaken(game, at.dame, at.zeile)) {
        return false;
    }
    const std::int16_t spalte = TestRow(game, at, tally);
    at.spalte = 0;
    if (spalte == kBoardSize) {
        return false;
    }
    Place(game, at.dame, at.zeile, spalte);
    return true;
}

// A queen without a square: the free rows it scanned in its pass, from where
// the pass began, and the last square it tried, with its attacker.
void RecordTheFailure(Game& game, const SearchPosition& at)
{
    SearchRecord& record = game.record;
    record.lastTried = kNone;
    std::uint8_t rows = 0;
    for (std::int16_t zeile = at.passRow; zeile < kBoardSize; ++zeile) {
        if (!RowTaken(game, at.dame, zeile)) {
            rows = static_cast<std::uint8_t>(rows | (1U << zeile));
            record.lastTried = FeldOf(zeile, kLastColumn);
        }
    }
    record.steps.emplace_back(at.dame, rows);
    if (record.lastTried != kNone) {
        record.lastAttack = FirstAttacker(game, at.dame, ZeileOf(record.lastTried), SpalteOf(record.lastTried));
    }
    ++record.run.backtrackingSteps;
}

// The backtracking step: parks the failed queen and moves the queen before it
// on by one square, or, when that one stands on the last square, does the
// same one level down. Returns the queen whose slot holds its next square. A
// Stop asked for this step arrives with its first event processing.
std::int16_t GetLast(Game& game, std::int16_t iAktDame, bool stopHere)
{
    StepEntry& step = game.record.steps.back();
    const bool twoLevels = iAktDame != step.failedDame();
    if (iAktDame == 1) {
        step.ReachedLimit(twoLevels);
        return kSearchLimit;
    }
    const std::int16_t previous = iAktDame - 1;
    ParkDame(game, iAktDame);
    game.record.origins[iAktDame] = QueenOrigin::Search;
    std::int16_t result = previous;
    if (game.DameZeile[previous] == kLastRow && game.DameSpalte[previous] == kLastColumn) {
        result = GetLast(game, previous, stopHere);
        if (result == kSearchLimit) {
            return result;
        }
        stopHere = false;
    } else {
        game.iLastZeile = game.DameZeile[previous];
        game.iLastSpalte = game.DameSpalte[previous];
        if (++game.DameSpalte[previous] == kBoardSize) {
            game.DameSpalte[previous] = 0;
            ++game.DameZeile[previous];
        }
        step.Moved(twoLevels, FeldOf(game.iLastZeile, game.iLastSpalte));
        game.record.line = twoLevels ? SearchLine::TwoLevels : SearchLine::OneLevel;
        game.record.run.twoLevelSteps += twoLevels ? 1 : 0;
    }
    if (stopHere) {
        cmdStop_Click(game);
    }
    ++game.record.run.eventProcessings;
    game.view.ProcessPendingEvents();
    return result;
}

// Each queen takes the first square from the position on, in row-major order,
// whose row no earlier queen holds and which the attack test accepts; the next
// queen starts again at (0, 0). A queen without a square takes a backtracking
// step; a Stop arrives with step `stopAt` (0: none). Returns the current queen
// when the loop ends, or kSearchLimit.
std::int16_t SearchLoop(Game& game, SearchPosition at, std::int64_t stopAt)
{
    SearchRecord& record = game.record;
    Tally tally;
    for (;;) {
        if (PlaceInRow(game, at, tally)) {
            at.zeile = 0;
            at.passRow = 0;
            ++at.dame;
        } else if (++at.zeile < kBoardSize) {
            continue;  // the next row at once, without looking for a Stop
        } else {
            tally.WriteInto(record.run);
            RecordTheFailure(game, at);
            at.dame = GetLast(game, at.dame, record.run.backtrackingSteps == stopAt);
            if (at.dame == kSearchLimit) {
                return kSearchLimit;
            }
            at.zeile = game.DameZeile[at.dame];
            at.spalte = game.DameSpalte[at.dame];
            at.passRow = at.zeile;
        }
        if (at.dame >= kQueens || SearchInterrupted(game)) {
            tally.WriteInto(record.run);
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

void RecordTheEnd(Game& game, SearchEnd end)
{
    SearchRecord& record = game.record;
    if (end == SearchEnd::Solved) {
        record.line = SearchLine::Solved;
        ++record.run.solutions;
    } else if (end == SearchEnd::Limit) {
        record.line = SearchLine::Limit;
    }
    record.end = SnapshotOf(game);
    if (end == SearchEnd::Solved || end == SearchEnd::Limit) {
        const std::int64_t steps = record.run.backtrackingSteps;
        record.lastStep = end == SearchEnd::Limit ? steps - 1 : steps;
    }
}

// The count the search kept to itself, or the queens the run began with
// after the limit; the free-square display, the end's text and the buttons.
void EndRun(Game& game, SearchEnd end, std::int16_t dame)
{
    if (end == SearchEnd::Limit) {
        RestoreLineup(game, game.record.firstQueens);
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
    RecordTheEnd(game, end);
}

}  // namespace

SearchRun RunSearch(Game& game, std::int64_t stepsBeforeStop)
{
    if (SearchStillRunning(game)) {
        return {};
    }
    const SearchPosition start = PrepareRun(game);
    const SearchCounts before = game.record.run;
    const std::int64_t stopAt = stepsBeforeStop > 0 ? before.backtrackingSteps + stepsBeforeStop : 0;
    const std::int16_t dame = SearchLoop(game, start, stopAt);
    const SearchCounts& after = game.record.run;
    const SearchRun run{EndOf(game, dame), after.backtrackingSteps - before.backtrackingSteps,
                        after.squaresTried - before.squaresTried};
    if (run.end == SearchEnd::Unloaded) {
        game.bBusy = false;  // nothing left to show it in
        return run;
    }
    EndRun(game, run.end, dame);
    return run;
}

SearchRun cmdStart_Click(Game& game)
{
    return RunSearch(game, 0);
}

void cmdStop_Click(Game& game)
{
    game.bStop = true;
    EnableButton(game.view);
}

SearchRun SingleStep(Game& game)
{
    return RunSearch(game, 1);
}

}  // namespace velmar
