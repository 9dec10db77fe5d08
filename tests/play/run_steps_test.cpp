#include "run_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands.h"
#include "extras.h"
#include "game_fixture.h"
#include "known_results.h"
#include "number_drawing.h"
#include "placement.h"
#include "solver.h"

namespace velmar::testing {
namespace {

// Everything a player and the record can tell of a game.
struct Seen {
    std::vector<RowColumn> slots;
    int iAnzahl;
    // The square of the pending queen's marker; her slot holds the square to go on from.
    RowColumn pending;
    bool bStop;
    bool bSetzen;
    std::array<MarkerPlace, kQueens> markers;
    std::map<Control, bool> enabled;
    std::string caption;
    std::string status;
    std::array<Colour, kSquares> colours;
    // Compared as well, because going back must rewind the counts and not just the board.
    SearchCounts run;
    std::size_t steps;
    SearchLine line;
    std::int16_t lastTried;
    Attack lastAttack;
    std::array<QueenOrigin, kQueens> origins;
    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen SeenIn(const Game& game, const RecordingView& view)
{
    const SearchRecord& r = game.record;
    // The braces fill Seen by position, so this order must follow the order of its fields.
    return {SlotsOf(game, kQueens),
            game.iAnzahl,
            {game.iLastZeile, game.iLastSpalte},
            game.bStop,
            game.bSetzen,
            view.marker,
            view.enabled,
            view.startCaption,
            view.status,
            view.squareColour,
            r.run,
            r.steps.size(),
            r.line,
            r.lastTried,
            r.lastAttack,
            r.origins};
}

// How a run is begun: its random start, or the queens placed by hand, and
// queens placed by hand into it once it stands stopped at a step.
struct RunPlan {
    const char* name;
    std::vector<std::int16_t> draws;
    std::vector<RowColumn> byHand;
    // With 0 no queens are placed into the run, and handQueens is not looked at.
    std::int64_t handQueensAtStep = 0;
    std::vector<RowColumn> handQueens;
};

// A game of its own, its run stopped at step n by Einzelschritt and Weiter as a player would.
class PlannedGame {
public:
    // Leaves the run ready but not begun: queens placed by hand are set here, while the random
    // draws wait in the view until the search asks for them. The plan is kept by reference and
    // must outlive this object.
    explicit PlannedGame(const RunPlan& plan) : plan_(plan)
    {
        view.recording = false;
        Form_Load(game);
        if (!plan.byHand.empty()) {
            cmdSetzen_Click(game);
            for (const RowColumn& square : plan.byHand) {
                Feld_Click(game, FeldAt(square));
            }
        }
        for (const std::int16_t square : plan.draws) {
            view.randomNumbers.push_back(NumberDrawing(square));
        }
    }

    // Stops the run at step n; false when it ends before. From the step of
    // the queens placed by hand on, they stand.
    bool StopAt(std::int64_t n)
    {
        const std::int64_t handStep = plan_.handQueensAtStep;
        if (handStep > 0 && n >= handStep) {
            if (!RunTo(handStep)) {
                return false;
            }
            cmdSetzen_Click(game);
            for (const RowColumn& square : plan_.handQueens) {
                Feld_Click(game, FeldAt(square));
            }
        }
        // For n = 300 with queens placed at step 284, the first leg runs 284 steps and this one
        // the remaining 16.
        return RunTo(n);
    }

    Seen seen() const { return SeenIn(game, view); }

    // Declared before game, which is built on it; members are initialised in this order.
    RecordingView view;
    Game game{view};

private:
    // Goes forward only. RunSearch gets the distance from the current step, and nothing runs if n
    // is already reached. A search that is solved or hits its limit first leaves bStop false, so
    // the result is false.
    bool RunTo(std::int64_t n)
    {
        if (n > CurrentStep(game)) {
            RunSearch(game, n - CurrentStep(game));
        }
        return game.bStop && CurrentStep(game) == n;
    }

    const RunPlan& plan_;
};

const std::vector<RunPlan> kPlans = {
    {"the random start (2,40), one step", {2, 40}, {}, 0, {}},
    {"the random start (42,11), the longest search", {42, 11}, {}, 0, {}},
    {"the random start (0,61), which ends at the limit", {0, 61}, {}, 0, {}},
    {"one queen by hand on (3,3)", {}, {{3, 3}}, 0, {}},
    {"(5,2) and (1,3) by hand, then (7,7) by hand into the two-level step 284", {}, {{5, 2}, {1, 3}}, 284, {{7, 7}}},
};

class RunStepsTest : public ::testing::TestWithParam<RunPlan> {};

TEST_P(RunStepsTest, GoingBackKStepsAndForwardKStepsGivesTheStateOfNeverGoingBack)
{
    const RunPlan& plan = GetParam();
    PlannedGame whole(plan);
    whole.game.bSetzen = true;
    cmdStart_Click(whole.game);
    const std::int64_t last = CurrentStep(whole.game);
    ASSERT_GE(last, 1);

    for (const std::int64_t n : {std::int64_t{1}, last / 2, last}) {
        // In a run of 67356 steps, n = 67356 goes back by 1, 22452 and 67355 steps, the last of
        // which lands on step 1.
        for (const std::int64_t k : {std::int64_t{1}, n / 3, n - 1}) {
            // A run of one step gives last / 2 = 0, where n - 1 is -1; such pairs and targets
            // before step 1 are skipped. For n = 1 the pair with k = 0 remains, a jump to the step
            // the game already stands at.
            if (k < 0 || n - k < 1) {
                continue;
            }
            PlannedGame played(plan);
            if (!played.StopAt(n)) {
                continue;  // the limit step itself has no stopped state
            }
            const Seen atN = played.seen();

            ASSERT_EQ(GoToStep(played.game, n - k), StepChoice::Done) << plan.name << " " << n << "-" << k;
            // The reference is a second game that stopped at n - k on its way and went no further.
            PlannedGame stoppedThere(plan);
            ASSERT_TRUE(stoppedThere.StopAt(n - k));
            EXPECT_EQ(played.seen(), stoppedThere.seen()) << plan.name << ": back from " << n << " to " << n - k;

            ASSERT_EQ(GoToStep(played.game, n), StepChoice::Done);
            EXPECT_EQ(played.seen(), atN) << plan.name << ": " << k << " steps forward again to " << n;
            // Single steps let the search go its own way, which does not bring back queens placed
            // by hand. So this way forward is compared only from the step of those queens on.
            if (plan.handQueensAtStep == 0 || n - k >= plan.handQueensAtStep) {
                ASSERT_EQ(GoToStep(played.game, n - k), StepChoice::Done);
                for (std::int64_t i = 0; i < k; ++i) {
                    SingleStep(played.game);
                }
                EXPECT_EQ(played.seen(), atN) << plan.name << ": " << k << " single steps forward again to " << n;
            }
        }
    }
}

TEST_P(RunStepsTest, WeiterFromAStepGoneBackToEndsOnTheBoardOfTheUninterruptedRun)
{
    const RunPlan& plan = GetParam();
    PlannedGame whole(plan);
    // One step past the queens placed by hand, so that they belong to the run whose end is the
    // reference.
    ASSERT_TRUE(whole.StopAt(plan.handQueensAtStep > 0 ? plan.handQueensAtStep + 1 : 1));
    cmdStart_Click(whole.game);
    const std::int64_t last = CurrentStep(whole.game);

    PlannedGame played(plan);
    // For a run of 59 steps: stop at 58, go back to 59 / 2 + 1 = 30, then run on to 59. Runs of
    // one or two steps use step 1 for both.
    ASSERT_TRUE(played.StopAt(last > 1 ? last - 1 : last));
    ASSERT_EQ(GoToStep(played.game, last > 2 ? last / 2 + 1 : 1), StepChoice::Done);
    cmdStart_Click(played.game);
    EXPECT_EQ(SlotsOf(played.game, kQueens), SlotsOf(whole.game, kQueens)) << plan.name;
    EXPECT_EQ(CurrentStep(played.game), last) << plan.name;
    EXPECT_EQ(played.view.status, whole.view.status) << plan.name;
}

// GoogleTest allows no spaces or brackets in test names, so the index names the run and the plan's
// text appears in the failure messages.
INSTANTIATE_TEST_SUITE_P(Runs, RunStepsTest, ::testing::ValuesIn(kPlans),
                         [](const ::testing::TestParamInfo<RunPlan>& run) { return std::to_string(run.index); });

class GoToStepTest : public GameTest {};

TEST_F(GoToStepTest, TheRecordCountsAsTheSearchDoes)
{
    view.recording = false;
    view.DrawSquares({42, 11});
    const SearchRun run = cmdStart_Click(game);
    const SearchCounts& counts = game.record.run;
    EXPECT_EQ(counts.backtrackingSteps, run.backtrackingSteps);
    EXPECT_EQ(counts.backtrackingSteps, 67356);
    EXPECT_EQ(counts.twoLevelSteps, 1690);
    EXPECT_EQ(counts.eventProcessings, view.eventProcessings);
    EXPECT_EQ(counts.squaresTried, run.squaresTried);
    EXPECT_GT(counts.attackTests, counts.squaresTried) << "most tried squares are held against several queens";
    // The six are queens 2 to 7; the two drawn at the start are not counted. That makes 69052
    // placed, of which 67356 and 1690 were taken off again.
    EXPECT_EQ(counts.queensPlaced - counts.backtrackingSteps - counts.twoLevelSteps, 6)
        << "each level of a step takes a queen off; six queens come on besides";
    EXPECT_EQ(counts.solutions, 1);
    EXPECT_EQ(game.record.steps.size(), 67356u);
    EXPECT_EQ(game.record.line, SearchLine::Solved);
}

TEST_F(GoToStepTest, CountsSinceNeuAddUpTheRunsUntilNeu)
{
    view.recording = false;
    view.DrawSquares({2, 40});
    cmdStart_Click(game);
    view.DrawSquares({2, 40});
    cmdStart_Click(game);
    // The run's counts begin at zero with each search, while sinceNeu() adds the searches up.
    EXPECT_EQ(game.record.run.backtrackingSteps, 1);
    EXPECT_EQ(game.record.sinceNeu().backtrackingSteps, 2);
    EXPECT_EQ(game.record.sinceNeu().solutions, 2);
    cmdClear_Click(game);
    EXPECT_EQ(game.record.sinceNeu(), SearchCounts{});
}

TEST_F(GoToStepTest, IsRefusedWithoutARunWhileASearchRunsOnAChangedBoardAndOutsideTheRun)
{
    EXPECT_EQ(GoToStep(game, 1), StepChoice::NoRun);

    view.recording = false;
    view.DrawSquares({2, 40});
    StepChoice meanwhile = StepChoice::Done;
    view.AtProcessing(1, [&] { meanwhile = GoToStep(game, 1); });
    cmdStart_Click(game);
    EXPECT_EQ(meanwhile, StepChoice::SearchRunning);

    EXPECT_EQ(GoToStep(game, -1), StepChoice::NotAStep);
    EXPECT_EQ(GoToStep(game, 2), StepChoice::NotAStep) << "the run has one step";
    EXPECT_EQ(GoToStep(game, 1), StepChoice::Done);

    TakeBack(game);
    EXPECT_EQ(GoToStep(game, 1), StepChoice::BoardChanged);
    EXPECT_EQ(game.iAnzahl, 6) << "nothing changed";
}

TEST_F(GoToStepTest, GoingBackBeforeAQueenPlacedByHandTakesItBackAndTheStepFieldCanBringItAgain)
{
    view.recording = false;
    PlaceByHand({{5, 2}, {1, 3}});
    RunSearch(game, 284);
    cmdSetzen_Click(game);
    Feld_Click(game, FeldAt({7, 7}));
    // Step 284 left five queens fixed and queen 5 pending. The click fixed her and made queen 6 on
    // (7,7) pending.
    ASSERT_EQ(view.status, " Damen : 6");
    const std::vector<RowColumn> withItsQueen = Slots();

    SingleStep(game);
    const std::vector<RowColumn> itsStep285 = Slots();
    ASSERT_EQ(GoToStep(game, 284), StepChoice::Done);
    EXPECT_EQ(Slots(), withItsQueen) << "step 284 of the part that began with it";
    EXPECT_EQ(view.marker[6], MarkerOn({7, 7}));

    ASSERT_EQ(GoToStep(game, 283), StepChoice::Done);
    EXPECT_NE(view.marker[6], MarkerOn({7, 7})) << "taken back";
    ASSERT_EQ(GoToStep(game, 285), StepChoice::Done);
    EXPECT_EQ(Slots(), itsStep285) << "the step field goes the run's way again, the queen with it";

    ASSERT_EQ(GoToStep(game, 283), StepChoice::Done);
    // Unlike GoToStep, this searches on from step 283 without the queen on (7,7), and its own step
    // 284 takes the place of the one that began with her.
    SingleStep(game);
    EXPECT_EQ(game.iAnzahl, 5) << "the search goes its own way from step 283";
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(6, 5));
    ASSERT_EQ(GoToStep(game, 285), StepChoice::Done);
    EXPECT_NE(Slots(), itsStep285) << "and the queen's part is gone";
}

}  // namespace
}  // namespace velmar::testing
