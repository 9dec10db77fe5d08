/*
 * Presses the window's command buttons by calling their handlers directly, then checks both the
 * game's fields and what the view was told. A state such as a stopped search is built up through
 * the same handlers, so the tests also cover what one command leaves behind for the next.
 */
#include "commands.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "placement.h"
#include "solver.h"

namespace velmar::testing {
namespace {

using CommandsTest = GameTest;

TEST_F(CommandsTest, NeuWhilePlacingEmptiesTheBoardAndTheNextClickPlacesQueenZero)
{
    PlaceByHand({{0, 0}, {1, 2}});
    cmdClear_Click(game);

    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_TRUE(game.bSetzen);
    EXPECT_EQ(view.status, "") << "the prompt of \"Setzen\" does not come back";
    EXPECT_EQ(view.marker[1], Parked(1));

    Feld_Click(game, FeldAt({4, 4}));
    EXPECT_EQ(Slot(0), RowColumn(4, 4));
    EXPECT_EQ(view.status, " Damen : 1");
}

TEST_F(CommandsTest, NeuWhenNotPlacingLeavesPlacingModeOff)
{
    cmdClear_Click(game);
    Feld_Click(game, 0);
    EXPECT_FALSE(game.bSetzen);
    EXPECT_EQ(game.iAnzahl, 0);
}

TEST_F(CommandsTest, NeuAfterAStoppedSearchStartsTheNextSearchAfresh)
{
    PlaceByHand({{0, 0}});
    // cmdStart_Click returns only when the search has ended, so the stop is arranged beforehand
    // and pressed from inside the search, at the third event processing.
    view.AtProcessing(3, [this] { cmdStop_Click(game); });
    ASSERT_EQ(cmdStart_Click(game).end, SearchEnd::Stopped);

    cmdClear_Click(game);

    EXPECT_FALSE(game.bStop);
    EXPECT_EQ(view.startCaption, "Lösung");
    EXPECT_FALSE(view.enabled[Control::cmdStop]);
    view.DrawSquares({9, 30});
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
    EXPECT_EQ(view.seeds, 1) << "a random start, not a resume";
}

TEST_F(CommandsTest, NeuWithTheBoxTickedShowsTheCheckerboard)
{
    PlaceByHand({{0, 0}});
    TickCheckBox(true);
    ASSERT_EQ(view.squareColour.at(63), kOccupiedSquareColour);

    cmdClear_Click(game);

    // Square 63 is (7,7), on the diagonal of (0,0), hence taken before. Its row and column add up
    // to 14, an even sum and so light; square 1 adds up to 1 and is dark.
    EXPECT_EQ(view.squareColour.at(63), kLightSquareColour);
    EXPECT_EQ(view.squareColour.at(1), kDarkSquareColour);
}

TEST_F(CommandsTest, EndeClosesTheMainWindow)
{
    cmdExit_Click(game);
    EXPECT_EQ(view.log, std::vector<std::string>{"close frmVelmar"});
}

TEST_F(CommandsTest, DoubleClicksOnTheInfoTextToggleCheckWhichOutlivesDialogAndNeu)
{
    // The hook runs while the dialog is open and stays set, so each of the two cmdInfo_Click calls
    // below double-clicks once and closes the dialog again.
    view.whileInfoOpen = [this] {
        Label1_DblClick(game);
        EXPECT_TRUE(view.infoOpen) << "the dialog stays open";
        Command1_Click(game);
    };

    cmdInfo_Click(game);
    cmdClear_Click(game);
    EXPECT_TRUE(view.checkButtonVisible);

    cmdInfo_Click(game);
    EXPECT_FALSE(view.checkButtonVisible) << "the second double-click hides it again";
    EXPECT_EQ(view.Ops("info").size(), 2u);
}

}  // namespace
}  // namespace velmar::testing
