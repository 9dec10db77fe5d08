#include "run_steps.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board_procedures.h"
#include "board_state.h"
#include "free_squares.h"
#include "hint.h"
#include "silent_view.h"
#include "solver.h"

namespace velmar {
namespace {

// The window as a run stopped here leaves it: the fixed queens on their
// squares, the pending queen where its marker stood, the others parked.
void ShowStoppedRun(Game& game)
{
    for (std::int16_t i = 0; i < kQueens; ++i) {
        if (i < game.iAnzahl) {
            SetDame(game.view, i, game.DameZeile[i], game.DameSpalte[i]);
        } else if (i == game.iAnzahl && game.iLastZeile != kNone) {
            SetDame(game.view, i, game.iLastZeile, game.iLastSpalte);
        } else {
            SetDame(game.view, i, i, kParkingColumn);
        }
    }
    ForgetHint(game);
    EnableButton(game.view);
    game.view.SetStartCaption("Weiter");
    chkColor_Click(game);
    game.view.SetStatusText("... Unterbrechung ...");
}

// The board as the run found it, in resume mode when it began so.
void ShowRunStart(Game& game)
{
    SearchRecord& record = game.record;
    const RunPart& first = record.parts.front();
    Restore(game, first.start);
    if (game.bStop) {
        ShowStoppedRun(game);
    } else {
        RestoreLineup(game, record.firstQueens);
        game.bSetzen = false;
        ForgetHint(game);
        EnableButton(game.view);
        game.view.SetStartCaption("Lösung");
        chkColor_Click(game);
        game.view.SetStatusText(" Damen : " + std::to_string(game.iAnzahl));
    }
    if (!first.draws.empty()) {
        record.origins[0] = QueenOrigin::Random;
        record.origins[1] = QueenOrigin::Random;
    }
    record.currentPart = 0;
    record.steps.clear();
    record.refused = kNone;
    record.end = SnapshotOf(game);
}

using PartIterator = std::vector<RunPart>::const_iterator;

void StartPart(const SearchRecord& record, PartIterator part, Game& again);

// The run's steps before `part`. Going back before a later part drops the
// steps up to it from the record; the search takes them again from the part
// before, as it did the first time.
std::vector<StepEntry> StepsBefore(const SearchRecord& record, PartIterator part)
{
    const auto count = static_cast<std::size_t>(part->firstStep);
    if (record.steps.size() >= count) {
        return {record.steps.begin(), record.steps.begin() + static_cast<std::ptrdiff_t>(count)};
    }
    const PartIterator previous = std::prev(part);  // the first part begins at step 0
    SilentView silent(previous->draws);
    Game again(silent);
    StartPart(record, previous, again);
    RunSearch(again, part->firstStep - previous->firstStep);
    return std::move(again.record.steps);
}

// `again` as the run stood when `part` began.
void StartPart(const SearchRecord& record, PartIterator part, Game& again)
{
    again.record.parts.assign(record.parts.begin(), part + 1);
    again.record.currentPart = again.record.parts.size() - 1;
    again.record.steps = StepsBefore(record, part);
    again.record.firstQueens = record.firstQueens;
    again.record.earlierRuns = record.earlierRuns;
    again.record.end = part->start;
    Restore(again, part->start);
}

}  // namespace

std::int64_t CurrentStep(const Game& game)
{
    return game.record.run.backtrackingSteps;
}

bool AtRunEnd(const Game& game)
{
    const SearchLine line = game.record.line;
    return (line == SearchLine::Solved || line == SearchLine::Limit) && !game.bBusy && RunIsCurrent(game);
}

std::int64_t LastStep(Game& game)
{
    SearchRecord& record = game.record;
    assert(!record.parts.empty());
    if (!record.lastStep) {
        const PartIterator last = std::prev(record.parts.cend());
        SilentView silent(last->draws);
        Game again(silent);
        StartPart(record, last, again);
        RunSearch(again, 0);
        record.lastStep = again.record.lastStep;  // which the run's end gives
    }
    return *record.lastStep;
}

StepChoice GoToStep(Game& game, std::int64_t n)
{
    if (SearchStillRunning(game)) {
        return StepChoice::SearchRunning;
    }
    const SearchRecord& record = game.record;
    if (record.parts.empty()) {
        return StepChoice::NoRun;
    }
    if (!RunIsCurrent(game)) {
        return StepChoice::BoardChanged;
    }
    if (n < 0) {
        return StepChoice::NotAStep;
    }
    if (n == 0) {
        ShowRunStart(game);
        return StepChoice::Done;
    }
    const auto part = std::find_if(record.parts.rbegin(), record.parts.rend(),
                                   [n](const RunPart& candidate) { return candidate.firstStep <= n; })
                          .base() -
                      1;
    SilentView silent(part->draws);
    Game again(silent);
    StartPart(record, part, again);
    if (n > part->firstStep) {
        RunSearch(again, n - part->firstStep);
        if (!again.bStop || CurrentStep(again) != n) {
            return StepChoice::NotAStep;  // the run ends before
        }
    }
    std::vector<RunPart> later(part + 1, record.parts.cend());
    const std::optional<std::int64_t> lastStep = record.lastStep;
    Restore(game, SnapshotOf(again));
    game.record = std::move(again.record);
    game.record.parts.insert(game.record.parts.end(), later.begin(), later.end());
    game.record.lastStep = lastStep;
    ShowStoppedRun(game);
    game.record.end = SnapshotOf(game);
    return StepChoice::Done;
}

StepChoice GoToRunEnd(Game& game)
{
    if (SearchStillRunning(game)) {
        return StepChoice::SearchRunning;
    }
    if (game.record.parts.empty()) {
        return StepChoice::NoRun;
    }
    if (!RunIsCurrent(game)) {
        return StepChoice::BoardChanged;
    }
    if (AtRunEnd(game)) {
        return StepChoice::Done;
    }
    const StepChoice choice = GoToStep(game, LastStep(game));
    if (choice == StepChoice::Done) {
        cmdStart_Click(game);
    }
    return choice;
}

void StartRunUnseen(Game& game)
{
    assert(game.iAnzahl > 0 && !game.bBusy);
    SilentView silent;
    Game again(silent);
    Restore(again, SnapshotOf(game));
    again.record = game.record;
    RunSearch(again, 0);
    game.record = std::move(again.record);
    ShowRunStart(game);
}

}  // namespace velmar
