#include "sub_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "known_results.h"
#include "number_drawing.h"
#include "placement.h"
#include "run_steps.h"
#include "solver.h"

namespace velmar::testing {
namespace {

MarkerPlace MarkerAt(std::int8_t square, int iDame)
{
    return square < 0 ? Parked(iDame) : MarkerOn({square / kBoardSize, square % kBoardSize});
}

struct Start {
    const char* name;
    std::vector<std::int16_t> draws;
    std::vector<RowColumn> byHand;
    SearchLine end;
};

class SubStepsTest : public GameTest, public ::testing::WithParamInterface<Start> {
protected:
    SubStepsTest()
    {
        view.recording = false;
        for (const std::int16_t square : GetParam().draws) {
            view.randomNumbers.push_back(NumberDrawing(square));
        }
        if (!GetParam().byHand.empty()) {
            cmdSetzen_Click(game);
            for (const RowColumn& square : GetParam().byHand) {
                Feld_Click(game, FeldAt(square));
            }
        }
    }
};

// The Teilschritte from each step lead to the next step, or to the end, with
// the counts and markers the search itself leaves there.
TEST_P(SubStepsTest, FromEveryStepTheyReachTheNextStepAsTheSearchDoes)
{
    cmdStart_Click(game);
    const SearchCounts total = game.record.run;
    ASSERT_EQ(game.record.line, GetParam().end);
    ASSERT_EQ(GoToStep(game, 0), StepChoice::Done);
    SearchCounts traced;
    std::int64_t walked = 0;
    for (;; ++walked) {
        const std::int64_t step = CurrentStep(game);
        const std::vector<SubStep> subSteps = SubStepsFrom(game);
        ASSERT_FALSE(subSteps.empty());
        const SubStep& last = subSteps.back();
        traced = last.counts;
        if (last.kind != SubStepKind::Events) {
            EXPECT_EQ(last.kind, GetParam().end == SearchLine::Solved ? SubStepKind::Solved : SubStepKind::Limit);
            break;
        }
        SingleStep(game);
        ASSERT_EQ(CurrentStep(game), step + 1) << GetParam().name;
        ASSERT_EQ(last.counts, game.record.run) << GetParam().name << ", step " << step + 1;
        for (int i = 0; i < kQueens; ++i) {
            ASSERT_EQ(MarkerAt(last.markers[i], i), view.marker[i]) << "marker " << i << ", step " << step + 1;
        }
    }
    EXPECT_EQ(walked, GetParam().end == SearchLine::Solved ? total.backtrackingSteps : total.backtrackingSteps - 1);
    EXPECT_EQ(traced.squaresTried, total.squaresTried);
    EXPECT_EQ(traced.attackTests, total.attackTests);
    EXPECT_EQ(traced.queensPlaced, total.queensPlaced);
    EXPECT_EQ(traced.backtrackingSteps, total.backtrackingSteps);
    EXPECT_EQ(traced.twoLevelSteps, total.twoLevelSteps);
    EXPECT_EQ(traced.eventProcessings, total.eventProcessings);
    EXPECT_EQ(traced.solutions, total.solutions);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SubStepsTest,
    ::testing::Values(Start{"(0,0) and (1,4) by hand", {}, {{0, 0}, {1, 4}}, SearchLine::Solved},
                      Start{"the random start (2,40)", {2, 40}, {}, SearchLine::Solved},
                      Start{"the random start (9,30), no step at all", {9, 30}, {}, SearchLine::Solved},
                      Start{"the random start (56,55), at the limit", {56, 55}, {}, SearchLine::Limit},
                      Start{"(3,3) by hand", {}, {{3, 3}}, SearchLine::Solved}),
    [](const ::testing::TestParamInfo<Start>& start) { return std::to_string(start.index); });

TEST_F(GameTest, TheFirstTeilschritteOfTheHandStartTestRowTwoSquareBySquare)
{
    view.recording = false;
    PlaceByHand({{0, 0}, {1, 4}});
    const std::vector<SubStep> subSteps = SubStepsFrom(game);
    ASSERT_GE(subSteps.size(), 9u);
    EXPECT_EQ(subSteps[0].kind, SubStepKind::Pass);
    EXPECT_EQ(subSteps[0].dame, 2);
    EXPECT_EQ(subSteps[1].kind, SubStepKind::RowTaken) << "queen 0 holds row 0";
    EXPECT_EQ(subSteps[1].other, 0);
    EXPECT_EQ(subSteps[2].kind, SubStepKind::RowTaken);
    EXPECT_EQ(subSteps[2].other, 1);
    // (2,0): queen 0 on (0,0) shares its column, and the test stops there.
    EXPECT_EQ(subSteps[3].kind, SubStepKind::Test);
    EXPECT_EQ(subSteps[3].square, FeldAt({2, 0}));
    EXPECT_EQ(subSteps[4].kind, SubStepKind::Compare);
    EXPECT_EQ(subSteps[4].attack, (Attack{0, AttackLine::Spalte, FeldAt({0, 0})}));
    // (2,1) meets both queens, neither attacks it, and queen 2 goes there.
    EXPECT_EQ(subSteps[5].square, FeldAt({2, 1}));
    EXPECT_EQ(subSteps[6].other, 0);
    EXPECT_EQ(subSteps[7].other, 1);
    EXPECT_EQ(subSteps[7].attack, Attack{});
    EXPECT_EQ(subSteps[8].kind, SubStepKind::Place);
    EXPECT_EQ(subSteps[8].square, FeldAt({2, 1}));
    EXPECT_EQ(subSteps[8].counts.squaresTried, 2);
    EXPECT_EQ(subSteps[8].counts.attackTests, 3);
    EXPECT_EQ(subSteps[8].markers[2], FeldAt({2, 1}));
}

TEST_F(GameTest, StepZeroIsTheBoardTheRunFoundAndTheEndIsTheRunsEnd)
{
    view.recording = false;
    PlaceByHand({{0, 0}, {1, 4}});
    cmdStart_Click(game);
    const std::vector<RowColumn> solution = Slots();
    ASSERT_EQ(solution, kFirstSolution);
    ASSERT_EQ(CurrentStep(game), 1342);

    ASSERT_EQ(GoToStep(game, 0), StepChoice::Done);
    EXPECT_EQ(Slots(2), (std::vector<RowColumn>{{0, 0}, {1, 4}}));
    EXPECT_EQ(game.iAnzahl, 2);
    EXPECT_FALSE(game.bStop);
    EXPECT_EQ(view.startCaption, "Lösung");
    EXPECT_EQ(view.status, " Damen : 2");
    EXPECT_EQ(CurrentStep(game), 0);

    ASSERT_EQ(GoToStep(game, 1), StepChoice::Done) << "forward from step 0";
    EXPECT_TRUE(game.bStop);
    EXPECT_EQ(LastStep(game), 1342);

    ASSERT_EQ(GoToRunEnd(game), StepChoice::Done);
    EXPECT_EQ(Slots(), solution);
    EXPECT_EQ(view.status, "... Velmar !! ...");
    EXPECT_EQ(view.startCaption, "Lösung");
    EXPECT_TRUE(AtRunEnd(game));
    EXPECT_EQ(CurrentStep(game), 1342);

    ASSERT_EQ(GoToStep(game, 0), StepChoice::Done);
    cmdStart_Click(game);
    EXPECT_EQ(Slots(), solution) << "Lösung from step 0 runs the same course";
    EXPECT_EQ(CurrentStep(game), 1342);
}

TEST_F(GameTest, TheEndOfARunAtTheLimitLiesOneStepAfterItsLastStopAndPutsItsQueensBack)
{
    view.recording = false;
    view.DrawSquares({56, 55});
    cmdStart_Click(game);
    ASSERT_EQ(view.status, "... keine Lösung ...");
    const std::int64_t limitStep = CurrentStep(game);
    ASSERT_EQ(GoToStep(game, 5), StepChoice::Done);
    EXPECT_EQ(LastStep(game), limitStep - 1) << "the step at the limit processes no events, where a Stop could come";
    ASSERT_EQ(GoToRunEnd(game), StepChoice::Done);
    EXPECT_EQ(view.status, "... keine Lösung ...");
    EXPECT_EQ(Slots(2), (std::vector<RowColumn>{{7, 0}, {6, 7}}));
    EXPECT_TRUE(AtRunEnd(game));
}

}  // namespace
}  // namespace velmar::testing
