/*
 * Tests taking queens back and paging through the solutions, with the game driven by the same
 * handlers as the buttons. Both are tried on boards placed by hand, on solved boards and during a
 * search. The cases during a search hook into the view's event processing, so their code runs
 * inside cmdStart_Click, as a click would.
 */
#include "extras.h"

#include <gtest/gtest.h>

#include "commands.h"
#include "game_fixture.h"
#include "known_results.h"
#include "placement.h"
#include "solutions.h"
#include "solver.h"

namespace velmar::testing {
namespace {

using TakeBackTest = GameTest;

TEST_F(TakeBackTest, TakesTheLastQueenBackOneAtATimeUntilTheBoardIsEmpty)
{
    PlaceByHand({{0, 0}, {1, 2}, {2, 4}});
    // With the box ticked the squares show what is taken, so taking a queen back has to recolour
    // them.
    view.checkBox = CheckBoxValue::Checked;

    TakeBack(game);
    EXPECT_EQ(game.iAnzahl, 2);
    EXPECT_EQ(Slot(2), RowColumn(-1, -1));
    EXPECT_EQ(view.marker[2], Parked(2));
    EXPECT_EQ(view.status, " Damen : 2");
    // Row 2 plus column 4 is even, hence light; without queen 2 nothing attacks the square.
    EXPECT_EQ(view.squareColour.at(FeldAt({2, 4})), kLightSquareColour) << "the display was refreshed";
    EXPECT_TRUE(game.bSetzen) << "placing mode stays";

    TakeBack(game);
    TakeBack(game);
    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_EQ(view.status, "");
    // Emptied so that a fourth call on the empty board must leave no trace in the view.
    view.log.clear();
    TakeBack(game);
    EXPECT_TRUE(view.log.empty()) << "nothing left to take back";

    Feld_Click(game, FeldAt({5, 5}));
    EXPECT_EQ(Slot(0), RowColumn(5, 5)) << "placing goes on with queen 0";
}

TEST_F(TakeBackTest, OnASolvedBoardTakesBackQueenSeven)
{
    view.DrawSquares({2, 40});
    ASSERT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);

    TakeBack(game);

    EXPECT_EQ(game.iAnzahl, 7);
    EXPECT_EQ(Slot(7), RowColumn(-1, -1));
    EXPECT_EQ(view.marker[7], Parked(7));
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(-1, -1)) << "no pending position below eight";
    EXPECT_EQ(view.status, " Damen : 7");
}

TEST_F(TakeBackTest, InResumeModeGivesUpThePendingQueenAndTheStoppedSearch)
{
    PlaceByHand({{0, 0}});
    // The Stop click comes during the seventh event processing, while the search is still under
    // way.
    view.AtProcessing(7, [this] { cmdStop_Click(game); });
    ASSERT_EQ(cmdStart_Click(game).end, SearchEnd::Stopped);
    // Read after the stop, because the search may have fixed more queens than the one placed by
    // hand.
    const int fixed = game.iAnzahl;
    const auto fixedQueens = Slots(fixed);

    TakeBack(game);

    EXPECT_FALSE(game.bStop);
    EXPECT_EQ(view.startCaption, "Lösung");
    // The pending queen is not counted, so giving her up leaves the count as it was, unlike an
    // ordinary take-back.
    EXPECT_EQ(game.iAnzahl, fixed);
    EXPECT_EQ(Slots(fixed), fixedQueens) << "the fixed queens stay";
    EXPECT_EQ(Slot(fixed), RowColumn(-1, -1));
    EXPECT_EQ(view.marker.at(fixed), Parked(fixed));
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(-1, -1));
    EXPECT_EQ(view.status, " Damen : " + std::to_string(fixed));

    // The very next event processing is the first one of the new search, before it can have fixed
    // another queen.
    view.AtProcessing(view.eventProcessings + 1, [this, fixed] {
        EXPECT_EQ(game.iAnzahl, fixed) << "Lösung starts afresh from the fixed queens";
    });
    ASSERT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
    EXPECT_EQ(Slot(0), fixedQueens.front());
}

TEST_F(TakeBackTest, DoesNothingWhileASearchRuns)
{
    view.AtProcessing(1, [this] {
        // Compared inside the hook, since the search goes on to change the slots once the hook
        // returns; nine slots include slot 8.
        const auto before = Slots(9);
        TakeBack(game);
        EXPECT_EQ(Slots(9), before);
    });
    view.DrawSquares({2, 40});
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
}

using SolutionsTest = GameTest;

TEST_F(SolutionsTest, PageDownThroughAllNinetyTwoAndRoundAgainAsIfPlacedByHand)
{
    const auto& solutions = kSolutions;
    // This test reads the view's state and not its log.
    view.recording = false;
    // The 93rd page is (93 - 1) % 92 = 0, the first solution again.
    for (int k = 1; k <= 93; ++k) {
        ShowSolution(game, 1);
        const Lineup& expected = solutions.at(static_cast<std::size_t>((k - 1) % 92));
        ASSERT_EQ(view.status, "Lösung " + std::to_string((k - 1) % 92 + 1) + " von 92");
        ASSERT_EQ(game.iAnzahl, 8);
        for (int i = 0; i < kQueens; ++i) {
            ASSERT_EQ(Slot(i), RowColumn(expected.squares.at(i).zeile, expected.squares.at(i).spalte)) << k;
            ASSERT_EQ(view.marker.at(i), MarkerOn(Slot(i))) << k;
        }
        ASSERT_FALSE(game.bStop);
        ASSERT_TRUE(game.bSetzen) << "as placed by hand";
    }
}

TEST_F(SolutionsTest, PageUpGoesBackAndWrapsToTheLast)
{
    // From a board that shows no solution, a step back begins at the end of the list.
    ShowSolution(game, -1);
    EXPECT_EQ(view.status, "Lösung 92 von 92");
    ShowSolution(game, -1);
    EXPECT_EQ(view.status, "Lösung 91 von 92");
    ShowSolution(game, 1);
    // The first step leads from 91 to 92, the second wraps to 1.
    ShowSolution(game, 1);
    EXPECT_EQ(view.status, "Lösung 1 von 92");
    EXPECT_EQ(Slots(), kFirstSolution);
}

TEST_F(SolutionsTest, ASolvedBoardCountsAsItsSolutionAndNeuAndSetzenTreatItAsAnyFullBoard)
{
    PlaceByHand(std::initializer_list<RowColumn>{});
    // Placed click by click, so the board is recognised by where its queens stand and not by how
    // they got there.
    for (const RowColumn& square : kFirstSolution) {
        Feld_Click(game, FeldAt(square));
    }
    ShowSolution(game, 1);
    EXPECT_EQ(view.status, "Lösung 2 von 92") << "the board by hand was solution 1";

    cmdSetzen_Click(game);
    EXPECT_EQ(game.iAnzahl, 0) << "Setzen clears a full board";
    ShowSolution(game, 1);
    cmdClear_Click(game);
    EXPECT_EQ(game.iAnzahl, 0);
    // Showing a solution leaves placing mode on, and clearing keeps it.
    EXPECT_TRUE(game.bSetzen);
}

TEST_F(SolutionsTest, NotAvailableWhileASearchRuns)
{
    // As with taking back, the slots must be the same before and after the call within one event
    // processing, and the search must still reach its solution.
    view.AtProcessing(1, [this] {
        const auto before = Slots(9);
        ShowSolution(game, 1);
        EXPECT_EQ(Slots(9), before);
    });
    view.DrawSquares({2, 40});
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
}

}  // namespace
}  // namespace velmar::testing
