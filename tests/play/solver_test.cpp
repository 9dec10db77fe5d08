/*
 * Runs whole searches through the button handlers and checks how they end: solved, stopped, at the
 * limit, unloaded or ignored. RandomStart queues two squares as random numbers and starts; the
 * search then tries squares in order and takes a backtracking step when a queen finds none. Those
 * steps process events, once per level, and AtProcessing hooks in there to press buttons in the
 * middle of a search. A stop leaves the game in resume mode, from which cmdStart_Click goes on and
 * SingleStep goes one step further. The expected counts pin the course of the search, so a changed
 * order of tries shows up here.
 */
#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "commands.h"
#include "free_squares.h"
#include "game_fixture.h"
#include "known_results.h"
#include "layout.h"
#include "placement.h"

namespace velmar::testing {
namespace {

using Slots8 = std::vector<RowColumn>;

class SolverTest : public GameTest {
protected:
    // Queues the squares of queens 0 and 1 and presses the start button. Square n is row n / 8 and
    // column n % 8, so 42 is (5,2). The game must not be in resume mode, where the same button
    // goes on with the old search.
    SearchRun RandomStart(std::int16_t first, std::int16_t second)
    {
        view.DrawSquares({first, second});
        return cmdStart_Click(game);
    }

    // The markers stand where the table says: on their queens' squares, or parked.
    void ExpectMarkersMatchTheTable()
    {
        // Holds while no queen is pending; a pending queen's slot is already ahead of her marker.
        for (int i = 0; i < kQueens; ++i) {
            const RowColumn slot = Slot(i);
            EXPECT_EQ(view.marker.at(i), slot == RowColumn(-1, -1) ? Parked(i) : MarkerOn(slot)) << "marker " << i;
        }
    }

    void ExpectIdleButtons()
    {
        for (const Control button : {Control::cmdClear, Control::cmdSetzen, Control::cmdStart, Control::cmdExit}) {
            EXPECT_TRUE(view.enabled[button]) << layout::LayoutOf(button).name;
        }
        EXPECT_FALSE(view.enabled[Control::cmdStop]);
        EXPECT_FALSE(game.bBusy);
    }

    // A stopped search with queens 0..5 of the first solution fixed and queen 6
    // pending on (6,1); the player then places queen 7 by hand on (7,3).
    void PlaceQueenSevenInResumeMode()
    {
        for (int i = 0; i < 6; ++i) {
            SetSlot(i, kFirstSolution.at(i));
        }
        game.iAnzahl = 6;
        game.bStop = true;
        game.iLastZeile = 6;
        game.iLastSpalte = 1;
        SetSlot(6, {6, 2});  // its resume square
        // The click fixes queen 6 on (6,1) and makes queen 7 pending with (7,3) in her slot, so
        // iAnzahl becomes 7.
        cmdSetzen_Click(game);
        Feld_Click(game, FeldAt({7, 3}));
    }

    // Processing numbers at which a two-level backtracking step processes its inner level.
    std::vector<long> InnerLevels()
    {
        std::vector<long> inner;
        long processings = 0;
        for (std::size_t i = 0; i < view.log.size(); ++i) {
            if (view.log[i] == "events") {
                ++processings;
                // Two event entries with nothing between them belong to one step, and the first is
                // its inner level. The entries events, marker, events, events count up to 3 and
                // yield 2. This reads the log, so recording must be on during the search.
                if (i + 1 < view.log.size() && view.log[i + 1] == "events") {
                    inner.push_back(processings);
                }
            }
        }
        return inner;
    }
};

TEST_F(SolverTest, RandomStartTwoAndFortyTakesOneBacktrackingStep)
{
    // In mid-step the table is already one square ahead of the marker. A stop here therefore keeps
    // both where the queen stands and where to go on.
    view.AtProcessing(1, [this] {
        EXPECT_EQ(Slot(6), RowColumn(6, 4)) << "queen 6 advanced one square";
        EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(6, 3))
            << "its marker still on the square it left";
        EXPECT_EQ(view.marker[6], MarkerOn({6, 3}));
        EXPECT_EQ(view.marker[7], Parked(7));
    });

    const SearchRun run = RandomStart(2, 40);

    EXPECT_EQ(run.end, SearchEnd::Solved);
    // Placing queens 2 to 6 takes 6, 2, 5, 8 and 4 tries, and row 7 is tried in vain with 8. Queen
    // 6 then needs 3 more from (6,4) on, and queen 7 finds (7,3) with 4. Rows that already hold a
    // queen cost no tries.
    EXPECT_EQ(run.squaresTried, 40);
    EXPECT_EQ(run.backtrackingSteps, 1);
    EXPECT_EQ(view.eventProcessings, 1);
    EXPECT_EQ(Slots(), (Slots8{{0, 2}, {5, 0}, {1, 5}, {2, 1}, {3, 4}, {4, 7}, {6, 6}, {7, 3}}));
    std::vector<std::string> moves;
    for (const std::string& line : view.log) {
        if (line.starts_with("marker") || line == "events") {
            moves.push_back(line);
        }
    }
    const auto on = [](int dame, RowColumn square) {
        const MarkerPlace place = MarkerOn(square);
        return "marker " + std::to_string(dame) + " " + std::to_string(place.top) + " " + std::to_string(place.left);
    };
    // The square (7,-2) is the parking place of marker 7, two columns left of the board.
    EXPECT_EQ(moves, (std::vector<std::string>{on(0, {0, 2}), on(1, {5, 0}), on(2, {1, 5}), on(3, {2, 1}),
                                               on(4, {3, 4}), on(5, {4, 7}), on(6, {6, 3}), on(7, {7, -2}), "events",
                                               on(6, {6, 6}), on(7, {7, 3})}));
}

TEST_F(SolverTest, RandomStartNineAndThirtyNeedsNoBacktrackingAndProcessesNoEvents)
{
    const SearchRun run = RandomStart(9, 30);
    EXPECT_EQ(run.end, SearchEnd::Solved);
    // Queens 2 to 7 end in columns 4, 3, 2, 7, 5 and 0 of the rows left free: 5 + 4 + 3 + 8 + 6 +
    // 1 = 27 tries.
    EXPECT_EQ(run.squaresTried, 27);
    EXPECT_EQ(game.record.run.attackTests, 74) << "each tried square against the queens up to its first attacker";
    EXPECT_EQ(view.eventProcessings, 0);
    EXPECT_EQ(Slots(), (Slots8{{1, 1}, {3, 6}, {0, 4}, {2, 3}, {4, 2}, {5, 7}, {6, 5}, {7, 0}}));
}

TEST_F(SolverTest, RandomStartFortyTwoAndElevenIsTheLongestSearch)
{
    const SearchRun run = RandomStart(42, 11);
    const std::size_t twoLevelSteps = InnerLevels().size();

    EXPECT_EQ(run.backtrackingSteps, 67356);
    EXPECT_EQ(run.squaresTried, 1023413);
    EXPECT_EQ(game.record.run.attackTests, 2728311);
    EXPECT_EQ(twoLevelSteps, 1690u);
    // One processing for each step and one more for each second level: 67356 + 1690.
    EXPECT_EQ(view.eventProcessings, 69046);
    // Square 11 is (1,3), but queen 1 ends on (2,3): the second random queen can be moved by
    // backtracking, while queen 0 keeps her square.
    EXPECT_EQ(Slots(), (Slots8{{5, 2}, {2, 3}, {0, 4}, {1, 1}, {3, 5}, {4, 7}, {6, 0}, {7, 6}}));
}

TEST_F(SolverTest, EndsWithEightQueensAsSolved)
{
    RandomStart(2, 40);
    EXPECT_EQ(game.iAnzahl, 8);
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(7, 3)) << "the square of queen 7";
    EXPECT_FALSE(game.bStop || game.bSetzen);
    EXPECT_EQ(view.status, "... Velmar !! ...");
    EXPECT_EQ(view.startCaption, "Lösung");
    ExpectIdleButtons();
    ExpectMarkersMatchTheTable();
}

struct HandCase {
    std::vector<RowColumn> queens;
    long backtrackingSteps;
    Slots8 result;

    // GoogleTest finds this through the type of its argument and uses it to print the parameter.
    friend void PrintTo(const HandCase& c, std::ostream* os) { *os << c.queens.size() << " queens by hand"; }
};

class SearchFromHandPlacedQueens : public SolverTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(SearchFromHandPlacedQueens, CompletesTheBoardWithoutMovingQueenZero)
{
    const HandCase& c = GetParam();
    cmdSetzen_Click(game);
    for (const RowColumn& queen : c.queens) {
        Feld_Click(game, FeldAt(queen));
    }
    view.recording = false;
    // A failed ASSERT leaves this callback but not the search, which runs on to its end.
    view.onEveryProcessing = [this, &c] {
        ASSERT_EQ(Slot(0), c.queens[0]);
        if (c.queens.size() == 2) {
            ASSERT_EQ(Slot(1), c.queens[1]) << "queen 1 is never moved here";
        }
    };

    const SearchRun run = cmdStart_Click(game);

    EXPECT_EQ(run.end, SearchEnd::Solved);
    EXPECT_EQ(run.backtrackingSteps, c.backtrackingSteps);
    EXPECT_EQ(view.eventProcessings, c.backtrackingSteps) << "every step one level deep";
    EXPECT_EQ(Slots(), c.result);
    EXPECT_EQ(view.randomNumbers.size(), 0u);
    EXPECT_EQ(view.seeds, 0) << "no random start";
}

// From (0,0) alone the search needs 25935 steps to the first solution. Given (1,4) as well, where
// that solution has queen 1, it needs 1342.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFromHandPlacedQueens,
    ::testing::Values(HandCase{{{0, 0}}, 25935, kFirstSolution},
                      HandCase{{{3, 3}}, 59, {{3, 3}, {0, 1}, {1, 4}, {2, 6}, {4, 0}, {5, 7}, {6, 5}, {7, 2}}},
                      HandCase{{{0, 0}, {1, 4}}, 1342, kFirstSolution}));

struct LimitCase {
    std::int16_t first;
    std::int16_t second;
    long eventProcessings;

    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.first << "/" << c.second; }
};

class SearchLimit : public SolverTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SearchLimit, EndsTheRunWithTheStartingQueensBackAndTheButtonsIdle)
{
    const LimitCase& c = GetParam();
    view.recording = false;
    // With the box ticked the squares are coloured, which lets the test see that the display
    // follows the queens put back.
    view.checkBox = CheckBoxValue::Checked;

    const SearchRun run = RandomStart(c.first, c.second);

    EXPECT_EQ(run.end, SearchEnd::Limit);
    EXPECT_EQ(run.backtrackingSteps, c.eventProcessings + 1) << "the last step processes no events";
    EXPECT_EQ(view.eventProcessings, c.eventProcessings);
    const RowColumn second{c.second / 8, c.second % 8};
    // The search works in this same table, so the starting squares have to be remembered elsewhere
    // to be put back.
    EXPECT_EQ(Slots(),
              (Slots8{{c.first / 8, c.first % 8}, second, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}));
    EXPECT_EQ(game.iAnzahl, 2);
    EXPECT_FALSE(game.bStop || game.bSetzen);
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(-1, -1));
    ExpectMarkersMatchTheTable();
    ExpectIdleButtons();
    EXPECT_EQ(view.startCaption, "Lösung");
    EXPECT_EQ(view.status, "... keine Lösung ...");
    EXPECT_EQ(view.squareColour.at(FeldAt(second)), kOccupiedSquareColour) << "the free-square display was refreshed";
}

// The limit is no fixed number of steps: these starts give up at steps 24594, 9616 and 39100.
INSTANTIATE_TEST_SUITE_P(Cases, SearchLimit,
                         ::testing::Values(LimitCase{0, 61, 24593}, LimitCase{56, 55, 9615}, LimitCase{1, 61, 39099}));

TEST_F(SolverTest, SearchLimitAfterAStopPutsBackTheQueensTheRunBeganWithAsWithoutTheStop)
{
    view.recording = false;
    view.AtProcessing(100, [this] { cmdStop_Click(game); });
    ASSERT_EQ(RandomStart(0, 61).end, SearchEnd::Stopped);

    // The start of the run must be remembered across the stop. If Weiter took the stopped board
    // for a new beginning, the limit would put back the wrong queens.
    ASSERT_EQ(cmdStart_Click(game).end, SearchEnd::Limit);

    EXPECT_EQ(game.iAnzahl, 2);
    EXPECT_EQ(Slots(2), (Slots8{{0, 0}, {7, 5}}));
    ExpectMarkersMatchTheTable();
    EXPECT_FALSE(game.bStop);
}

TEST_F(SolverTest, StopAndWeiterAtAnyStepEndLikeTheUninterruptedSearch)
{
    RandomStart(42, 11);
    const std::vector<long> inner = InnerLevels();
    ASSERT_FALSE(inner.empty());
    const Slots8 result = Slots();

    // The first two processings, one far into the search, the first and last inner level, and the
    // last but one of all 69046.
    for (const long stopAt : {1L, 2L, 5000L, inner.front(), inner.back(), 69045L}) {
        // Each stop gets a fresh game; the fixture's game only supplied the inner levels and the
        // expected board.
        RecordingView stepView;
        Game stepped(stepView);
        Form_Load(stepped);
        stepView.recording = false;
        stepView.DrawSquares({42, 11});
        stepView.AtProcessing(stopAt, [&] { cmdStop_Click(stepped); });

        const SearchRun first = cmdStart_Click(stepped);
        ASSERT_EQ(first.end, SearchEnd::Stopped) << "stop at " << stopAt;
        const bool innerLevel = std::find(inner.begin(), inner.end(), stopAt) != inner.end();
        EXPECT_EQ(stepView.eventProcessings, stopAt + (innerLevel ? 1 : 0))
            << "an inner-level stop processes events once more in the outer level";
        const SearchRun second = cmdStart_Click(stepped);

        EXPECT_EQ(second.end, SearchEnd::Solved) << "stop at " << stopAt;
        // No step may be lost or counted twice between the two parts.
        EXPECT_EQ(first.backtrackingSteps + second.backtrackingSteps, 67356) << "stop at " << stopAt;
        EXPECT_EQ(SlotsOf(stepped, kQueens), result) << "stop at " << stopAt;
    }
}

TEST_F(SolverTest, AStoppedSearchWaitsInResumeMode)
{
    view.AtProcessing(3, [this] {
        cmdStop_Click(game);
        // The click switches its own button off at once, while the search is still inside its
        // step.
        EXPECT_EQ(view.log.back(), "disable cmdStop");
    });
    RandomStart(42, 11);

    EXPECT_TRUE(game.bStop);
    EXPECT_FALSE(game.bSetzen);
    EXPECT_GE(game.iAnzahl, 1);
    // A step begins with a queen that found no square, queen 7 at the latest. The queen before her
    // becomes pending, so at most six are fixed.
    EXPECT_LE(game.iAnzahl, 6);
    const int pending = game.iAnzahl;
    EXPECT_EQ(view.marker.at(pending), MarkerOn({game.iLastZeile, game.iLastSpalte}));
    // Squares are counted through, so the end of a row leads into the next: a marker on (6,3) is
    // 51 and gives 52, which is (6,4); one on (6,7) gives 56, which is (7,0).
    const int after = FeldAt({game.iLastZeile, game.iLastSpalte}) + 1;
    EXPECT_EQ(Slot(pending), RowColumn(after / 8, after % 8)) << "its slot holds the square after the marker's";
    for (int i = pending + 1; i < kQueens; ++i) {
        EXPECT_EQ(view.marker.at(i), Parked(i));
    }
    EXPECT_EQ(view.status, "... Unterbrechung ...");
    EXPECT_EQ(view.startCaption, "Weiter");
    ExpectIdleButtons();
}

TEST_F(SolverTest, ButtonsWaitInTheirSearchStateWhileTheSearchRuns)
{
    view.AtProcessing(1, [this] {
        EXPECT_TRUE(game.bBusy);
        for (const Control button : {Control::cmdClear, Control::cmdSetzen, Control::cmdStart, Control::cmdExit}) {
            EXPECT_FALSE(view.enabled[button]) << layout::LayoutOf(button).name;
        }
        EXPECT_TRUE(view.enabled[Control::cmdStop]);
        EXPECT_TRUE(view.enabled[Control::cmdInfo]);
        EXPECT_EQ(view.startCaption, "Weiter");
        EXPECT_EQ(view.status, "... Ich denke ...");
    });
    RandomStart(2, 40);
    // Makes sure that the checks in the callback ran.
    EXPECT_EQ(view.eventProcessings, 1);
}

TEST_F(SolverTest, HandPlacedQueensInResumeModeAreTakenOverByWeiter)
{
    view.recording = false;
    view.AtProcessing(6, [this] { cmdStop_Click(game); });  // leaves three free squares
    RandomStart(42, 11);
    const int fixed = game.iAnzahl;
    const RowColumn pending{game.iLastZeile, game.iLastSpalte};
    cmdSetzen_Click(game);
    std::int16_t clicked = 0;
    // Clicks the squares from 0 on until one is accepted; refused clicks leave iAnzahl alone. The
    // assertion keeps the loop from running past the board.
    while (game.iAnzahl == fixed) {
        ASSERT_LT(clicked, kSquares) << "no free square to place a queen on";
        Feld_Click(game, clicked++);
    }
    const RowColumn placed = Slot(fixed + 1);
    EXPECT_EQ(Slot(fixed), pending) << "the pending queen was fixed where its marker stood";
    view.recording = true;
    view.log.clear();

    const SearchRun run = cmdStart_Click(game);

    const auto moves = view.Ops("marker");
    ASSERT_FALSE(moves.empty());
    const MarkerPlace at = MarkerOn(placed);
    EXPECT_EQ(moves.front(),
              "marker " + std::to_string(fixed + 1) + " " + std::to_string(at.top) + " " + std::to_string(at.left))
        << "the clicked queen is placed first, at once";
    EXPECT_EQ(run.end, SearchEnd::Solved);
    // The added queen may change the course of the search, so no exact board is expected, just a
    // solution that keeps queen 0 on the drawn square 42.
    EXPECT_TRUE(IsSolution(Slots()));
    EXPECT_EQ(Slot(0), RowColumn(5, 2));
}

TEST_F(SolverTest, WeiterPlacesAQueenSevenSetByHandAtOnce)
{
    PlaceQueenSevenInResumeMode();
    ASSERT_EQ(game.iAnzahl, 7);

    const SearchRun run = cmdStart_Click(game);

    EXPECT_EQ(run.end, SearchEnd::Solved);
    EXPECT_EQ(run.backtrackingSteps, 0);
    // Her slot already holds (7,3), so the first try fits.
    EXPECT_EQ(run.squaresTried, 1);
    EXPECT_EQ(Slots(), kFirstSolution);
}

TEST_F(SolverTest, EveryRunThatEndsWithEightQueensIsASolutionAroundQueenZero)
{
    view.recording = false;
    for (const auto& [first, second] :
         {std::pair<std::int16_t, std::int16_t>{2, 40}, {9, 30}, {0, 10}, {62, 0}, {33, 4}}) {
        RandomStart(first, second);
        EXPECT_TRUE(IsSolution(Slots())) << first << "/" << second;
        // Queen 1 is not compared with her draw, since backtracking may have moved her.
        EXPECT_EQ(Slot(0), RowColumn(first / 8, first % 8));
        ExpectMarkersMatchTheTable();
    }
}

TEST_F(SolverTest, LoesungOnAFullBoardStartsAfreshFromTwoRandomQueens)
{
    RandomStart(2, 40);
    view.log.clear();
    RandomStart(9, 30);
    EXPECT_EQ(view.seeds, 2);
    EXPECT_EQ(Slots(), (Slots8{{1, 1}, {3, 6}, {0, 4}, {2, 3}, {4, 2}, {5, 7}, {6, 5}, {7, 0}}));
    // A missing caption entry would make reset the end of the log, and the comparison would fail
    // as well.
    const auto reset = std::find(view.log.begin(), view.log.end(), "caption Lösung");
    EXPECT_LT(reset, std::find(view.log.begin(), view.log.end(), "seed")) << "the reset ran before the random start";
}

TEST_F(SolverTest, RandomSquaresAreNeverSixtyThreeAndRefusedOnesAreDrawnAgain)
{
    // Queen 0 gets 62, which is (7,6). The next draw, 55, is (6,7) on her diagonal and is refused,
    // so queen 1 takes square 0.
    view.randomNumbers = {0.9999999};  // the largest draw still gives square 62
    view.DrawSquares({55, 0});         // 55 shares row 6 with queen 0
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
    EXPECT_EQ(Slot(0), RowColumn(7, 6));
    EXPECT_TRUE(view.randomNumbers.empty());
    EXPECT_EQ(view.status, "... Velmar !! ...") << "the refusals' texts were overwritten";

    // With queen 0 on (0,0), square 9 is (1,1) on her diagonal and square 1 is (0,1) in her row;
    // both are refused. Queen 1 takes 62, and 40 stays in the queue.
    view.DrawSquares({0, 9, 1, 62, 40});
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Limit) << "0 and 62 is one of the starts that reach the limit";
    EXPECT_EQ(Slots(2), (Slots8{{0, 0}, {7, 6}}));
    EXPECT_EQ(view.randomNumbers.size(), 1u);
}

TEST_F(SolverTest, AfterARunClicksOnSquaresPlaceNothingUntilSetzen)
{
    PlaceByHand({{0, 0}});
    view.AtProcessing(7, [this] { cmdStop_Click(game); });  // leaves three free squares
    cmdStart_Click(game);
    const int queens = game.iAnzahl;

    for (std::int16_t i = 0; i < kSquares; ++i) {
        Feld_Click(game, i);
    }
    EXPECT_EQ(game.iAnzahl, queens);

    cmdSetzen_Click(game);
    // The same clicks succeed after "Setzen", which shows that there were free squares and that
    // the mode alone held the clicks back.
    for (std::int16_t i = 0; i < kSquares && game.iAnzahl == queens; ++i) {
        Feld_Click(game, i);
    }
    EXPECT_EQ(game.iAnzahl, queens + 1);
}

TEST_F(SolverTest, StopThenNeuSetzenAndLoesungInTheSameStepDoNothing)
{
    SearchRun nested;
    // The search stays busy until this callback returns, even after the stop. The three buttons
    // pressed next therefore meet a running search and are ignored.
    view.AtProcessing(10, [&] {
        cmdStop_Click(game);
        cmdClear_Click(game);
        cmdSetzen_Click(game);
        nested = cmdStart_Click(game);
    });
    const SearchRun run = RandomStart(42, 11);

    EXPECT_EQ(nested.end, SearchEnd::Ignored);
    EXPECT_EQ(run.end, SearchEnd::Stopped);
    EXPECT_TRUE(game.bStop);
    EXPECT_FALSE(game.bSetzen);
    EXPECT_EQ(view.startCaption, "Weiter");
    EXPECT_EQ(view.eventProcessings, 10);
    ExpectIdleButtons();
}

TEST_F(SolverTest, ClosingTheWindowEndsTheSearchAtItsNextStep)
{
    // The window closes in the middle of a step. The search has to notice this after the events
    // and end without processing any more.
    view.AtProcessing(7, [this] { view.CloseWindow(Window::frmVelmar); });
    const SearchRun run = RandomStart(42, 11);
    EXPECT_EQ(run.end, SearchEnd::Unloaded);
    EXPECT_EQ(view.eventProcessings, 7);
    // The busy flag must be cleared on this way out too.
    EXPECT_FALSE(game.bBusy);
    EXPECT_FALSE(view.mainWindowOpen);
}

TEST_F(SolverTest, EndeAfterStopInTheSameStepClosesTheWindow)
{
    view.AtProcessing(4, [this] {
        cmdStop_Click(game);
        cmdExit_Click(game);
    });
    // Closing the window outranks the stop asked for just before, so the result is not Stopped.
    EXPECT_EQ(RandomStart(42, 11).end, SearchEnd::Unloaded);
    EXPECT_FALSE(view.mainWindowOpen);
}

TEST_F(SolverTest, InfoDuringTheSearchOpensTheDialogWhileTheSearchWaits)
{
    // Stays -1 if the dialog does not open, which the check below would report.
    long processingsInDialog = -1;
    view.whileInfoOpen = [&] {
        processingsInDialog = view.eventProcessings;
        Label1_DblClick(game);
        Command1_Click(game);
    };
    view.AtProcessing(20, [this] { cmdInfo_Click(game); });
    view.recording = false;

    const SearchRun run = RandomStart(42, 11);

    EXPECT_EQ(processingsInDialog, 20) << "the search stood still while the dialog was open";
    EXPECT_TRUE(view.checkButtonVisible);
    EXPECT_EQ(run.end, SearchEnd::Solved);
    EXPECT_EQ(view.eventProcessings, 69046);
}

TEST_F(SolverTest, TickingTheBoxOrCheckDuringTheSearchLeavesItsCourseAlone)
{
    view.recording = false;
    view.AtProcessing(50, [this] { TickCheckBox(true); });
    view.AtProcessing(60, [this] {
        // Nine slots, so that a write behind the last queen would show too.
        const Slots8 before = Slots(9);
        const auto anzahl = game.iAnzahl;
        cmdCheck_Click(game);
        EXPECT_EQ(Slots(9), before);
        EXPECT_EQ(game.iAnzahl, anzahl);
    });
    const SearchRun run = RandomStart(42, 11);
    // The same steps and the same board as in the undisturbed search.
    EXPECT_EQ(run.backtrackingSteps, 67356);
    EXPECT_EQ(Slots(), (Slots8{{5, 2}, {2, 3}, {0, 4}, {1, 1}, {3, 5}, {4, 7}, {6, 0}, {7, 6}}));
    EXPECT_EQ(view.status, "... Velmar !! ...");
    EXPECT_EQ(view.squareColour.at(0), kOccupiedSquareColour);
}

// A search from the worst start, stopped at processing `stopAt`: the state to compare with.
struct Stopped {
    Slots8 slots;
    RowColumn pending;
    int anzahl;
    // Compared too: a single step must process events as often as the running search does over the
    // same stretch.
    long eventProcessings;
    friend bool operator==(const Stopped&, const Stopped&) = default;
};

// Plays in a game of its own up to processing stopAt and, if asked, one single step further.
// ASSERT needs a function returning void, so the checks here use EXPECT.
Stopped StoppedAt(long stopAt, bool thenSingleStep)
{
    RecordingView view;
    Game game(view);
    Form_Load(game);
    view.recording = false;
    view.DrawSquares({42, 11});
    view.AtProcessing(stopAt, [&] { cmdStop_Click(game); });
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Stopped);
    if (thenSingleStep) {
        const SearchRun step = SingleStep(game);
        EXPECT_EQ(step.end, SearchEnd::Stopped);
        // The counts of a SearchRun cover this call alone, not the steps made before the stop.
        EXPECT_EQ(step.backtrackingSteps, 1) << "exactly one backtracking step";
        EXPECT_TRUE(game.bStop && !game.bBusy);
        EXPECT_EQ(view.status, "... Unterbrechung ...");
        EXPECT_EQ(view.startCaption, "Weiter");
    }
    return {SlotsOf(game, kQueens), {game.iLastZeile, game.iLastSpalte}, game.iAnzahl, view.eventProcessings};
}

TEST_F(SolverTest, EinzelschrittGoesOneBacktrackingStepFurtherAndStopsAgain)
{
    RandomStart(42, 11);
    const std::vector<long> inner = InnerLevels();
    // A one-level step, and steps whose next step goes two levels deep.
    for (const long stopAt : {40L, inner.front() - 1, inner.back() - 1}) {
        const bool twoLevels = std::find(inner.begin(), inner.end(), stopAt + 1) != inner.end();
        const Stopped stepped = StoppedAt(stopAt, true);
        // A single step from stopAt must equal a search stopped one processing later. Where that
        // processing is an inner level, both also pass the outer level and arrive at stopAt + 2.
        EXPECT_EQ(stepped, StoppedAt(stopAt + 1, false)) << "stop at " << stopAt;
        EXPECT_EQ(stepped.eventProcessings, stopAt + (twoLevels ? 2 : 1)) << "stop at " << stopAt;
    }
}

TEST_F(SolverTest, EinzelschrittOnABoardNotInResumeModeStartsASearchAndStopsAtItsFirstStep)
{
    view.DrawSquares({2, 40});
    const SearchRun run = SingleStep(game);

    EXPECT_EQ(run.end, SearchEnd::Stopped);
    EXPECT_EQ(view.eventProcessings, 1);
    EXPECT_EQ(view.seeds, 1) << "a random start, as \"Lösung\" makes";
    // The same position as in the first step of the uninterrupted search.
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(6, 3));
    EXPECT_EQ(game.iAnzahl, 6);
    EXPECT_EQ(Slot(6), RowColumn(6, 4)) << "the resume square";

    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
    EXPECT_EQ(Slots(), (Slots8{{0, 2}, {5, 0}, {1, 5}, {2, 1}, {3, 4}, {4, 7}, {6, 6}, {7, 3}}));
}

TEST_F(SolverTest, ASearchThatEndsWithinTheStepEndsNormallyAndLeavesNoStopBehind)
{
    // One try is left and it fits, so the search is over before a backtracking step could stop it.
    PlaceQueenSevenInResumeMode();

    EXPECT_EQ(SingleStep(game).end, SearchEnd::Solved);
    EXPECT_EQ(Slots(), kFirstSolution);
    EXPECT_EQ(view.status, "... Velmar !! ...");

    view.recording = false;
    view.DrawSquares({0, 61});
    view.AtProcessing(24593, [this] { cmdStop_Click(game); });  // the last processing before the limit
    ASSERT_EQ(cmdStart_Click(game).end, SearchEnd::Stopped);
    EXPECT_EQ(SingleStep(game).end, SearchEnd::Limit) << "the limit came before any processing";
    // Both single steps ended without reaching their stop. If that stop were still waiting, the
    // next search would halt early instead of making its 67356 steps.
    cmdClear_Click(game);
    view.DrawSquares({42, 11});
    EXPECT_EQ(cmdStart_Click(game).backtrackingSteps, 67356) << "the next search runs through";
}

TEST_F(SolverTest, EinzelschrittDoesNothingWhileASearchRuns)
{
    SearchRun nested;
    // Asked for from inside a running search, the step must neither begin a second search nor stop
    // this one.
    view.AtProcessing(1, [&] { nested = SingleStep(game); });
    EXPECT_EQ(RandomStart(2, 40).end, SearchEnd::Solved);
    EXPECT_EQ(nested.end, SearchEnd::Ignored);
}

}  // namespace
}  // namespace velmar::testing
