/*
 * Drives clicks and hovers on the squares against a recording view and checks the queen table, the
 * markers and the status text. Ordinary placing adds a queen to the table and counts it in
 * iAnzahl. In resume mode, after a stopped search, one more queen is pending: iLastZeile and
 * iLastSpalte say where its marker stands, while its slot holds the square to go on from. A click
 * then fixes that queen at its marker and makes the clicked one pending. Clicks wait for bSetzen,
 * resume-mode hovers do not.
 */
#include "placement.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "known_results.h"

namespace velmar::testing {
namespace {

class PlacementTest : public GameTest {
protected:
    // Queen 0 fixed at (0,0); the search stopped with queen 1 pending: its
    // marker at (2,1), its slot holding the resume square.
    void EnterResumeMode(RowColumn resumeSquare)
    {
        InResumeMode({{0, 0}}, resumeSquare, {2, 1});
        // Drops what the setup logged, so that log checks see the test's own calls.
        view.log.clear();
    }
};

TEST_F(PlacementTest, ClicksBeforeSetzenPlaceNothingAndSayNothing)
{
    Feld_Click(game, 0);
    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(PlacementTest, EightClicksPlaceTheQueensOneByOneAndPraiseTheLast)
{
    cmdSetzen_Click(game);
    EXPECT_EQ(view.status, " ... Feld anklicken ...");
    for (std::size_t i = 0; i < kFirstSolution.size(); ++i) {
        Feld_Click(game, FeldAt(kFirstSolution[i]));
        EXPECT_EQ(game.iAnzahl, i + 1);
        EXPECT_EQ(Slot(static_cast<int>(i)), kFirstSolution[i]);
        EXPECT_EQ(view.marker.at(i), MarkerOn(kFirstSolution[i])) << "marker " << i;
        // The newest queen's marker must lie in front of the others.
        EXPECT_EQ(view.markersBackToFront.back(), static_cast<std::int16_t>(i));
        EXPECT_EQ(view.status, i + 1 < kFirstSolution.size() ? " Damen : " + std::to_string(i + 1) : " Sehr gut !");
    }
}

TEST_F(PlacementTest, AFullBoardIgnoresClicksAndHoversUntilSetzenClearsIt)
{
    cmdSetzen_Click(game);
    for (const RowColumn& square : kFirstSolution) {
        Feld_Click(game, FeldAt(square));
    }
    view.log.clear();

    Feld_Click(game, 0);
    Feld_MouseMove(game, 9);
    EXPECT_TRUE(view.log.empty());

    cmdSetzen_Click(game);
    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_EQ(view.marker[7], Parked(7));
    EXPECT_EQ(view.status, " ... Feld anklicken ...");
    EXPECT_TRUE(game.bSetzen);
}

TEST_F(PlacementTest, ARefusedSquareChangesNothingButTheStatusText)
{
    PlaceByHand({{0, 0}, {1, 2}});
    const auto slotsBefore = Slots(9);
    // The queen on (0,0) rules out (0,5) by row, (6,0) by column and (5,5) by diagonal; (1,2) is
    // taken itself and rules out (2,1) along the other diagonal.
    for (const RowColumn& square :
         {RowColumn{0, 5}, RowColumn{6, 0}, RowColumn{5, 5}, RowColumn{1, 2}, RowColumn{2, 1}}) {
        view.log.clear();
        Feld_Click(game, FeldAt(square));
        EXPECT_EQ(view.log, std::vector<std::string>{"status ... besetztes Feld  ..."})
            << square.first << "," << square.second;
        EXPECT_EQ(game.iAnzahl, 2);
        EXPECT_EQ(Slots(9), slotsBefore);
    }
}

TEST_F(PlacementTest, SetzenWithQueensOnTheBoardKeepsThem)
{
    PlaceByHand({{0, 0}, {1, 2}});
    // Clicks are ignored without bSetzen, so the third queen comes on only if placing is switched
    // on again with two already standing.
    game.bSetzen = false;
    PlaceByHand({{2, 4}});
    EXPECT_EQ(game.iAnzahl, 3);
    EXPECT_EQ(Slots(3), (std::vector<RowColumn>{{0, 0}, {1, 2}, {2, 4}}));
}

TEST_F(PlacementTest, WithTheBoxTickedThePlacementWritesItsTextAfterTheCount)
{
    view.checkBox = CheckBoxValue::Checked;
    PlaceByHand({{0, 0}});

    EXPECT_EQ(view.squareColour.at(FeldAt({7, 7})), kOccupiedSquareColour);
    const auto statuses = view.Ops("status");
    ASSERT_GE(statuses.size(), 2u);
    // A queen on (0,0) covers 8 squares of its row, 7 more of its column and 7 of its diagonal; 64
    // - 22 leaves 42. The queen count is written after it and is the text that stays.
    EXPECT_EQ(statuses[statuses.size() - 2], "status Frei :42");
    EXPECT_EQ(view.log.back(), "status  Damen : 1");
}

TEST_F(PlacementTest, HoverTellsWhetherAClickWouldPlaceTheNextQueen)
{
    Feld_MouseMove(game, 9);
    EXPECT_TRUE(view.log.empty()) << "an empty board gives no hint";

    PlaceByHand({{0, 0}});
    struct {
        RowColumn square;
        const char* status;
    } const cases[] = {
        {{2, 1}, "... freies Feld ..."},
        {{0, 0}, "... besetztes Feld  ..."},
        {{3, 3}, "... besetztes Feld  ..."},
        {{5, 0}, "... besetztes Feld  ..."},
    };
    for (const auto& c : cases) {
        Feld_MouseMove(game, FeldAt(c.square));
        EXPECT_EQ(view.status, c.status) << c.square.first << "," << c.square.second;
    }
    // Judging a square must leave no trace in the table. The ninth slot stands at (0,0), not at
    // (-1,-1).
    EXPECT_EQ(Slots(9), (std::vector<RowColumn>{
                            {0, 0}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 0}}));
    EXPECT_EQ(game.iAnzahl, 1);

    game.bBusy = true;
    view.log.clear();
    Feld_MouseMove(game, FeldAt({2, 1}));
    EXPECT_TRUE(view.log.empty()) << "no hint while a search runs";
}

TEST_F(PlacementTest, HoverInResumeModeJudgesThePendingQueenAtItsMarker)
{
    EnterResumeMode({2, 2});
    game.bSetzen = false;  // after a stop the hint works before "Setzen"
    struct {
        RowColumn square;
        bool free;
    } const cases[] = {{{1, 3}, true}, {{3, 2}, false}, {{2, 6}, false}, {{5, 1}, false}};
    // The slot's square (2,2) would rule out (1,3) and let (5,1) pass; the marker's square (2,1)
    // does the reverse. These two cases tell which one is used.
    for (const auto& c : cases) {
        // Emptied so that a hint left by the previous case cannot pass for this one.
        view.status.clear();
        Feld_MouseMove(game, FeldAt(c.square));
        EXPECT_EQ(view.status, c.free ? "... freies Feld ..." : "... besetztes Feld  ...")
            << c.square.first << "," << c.square.second;
        EXPECT_EQ(Slot(1), RowColumn(2, 2));
        EXPECT_EQ(game.iAnzahl, 1);
    }

    Feld_Click(game, FeldAt({1, 3}));
    EXPECT_EQ(game.iAnzahl, 1) << "clicks wait for \"Setzen\"";
}

TEST_F(PlacementTest, AResumeClickFixesThePendingQueenAndMakesTheNewOnePending)
{
    EnterResumeMode({3, 5});
    cmdSetzen_Click(game);
    view.log.clear();

    Feld_Click(game, FeldAt({3, 5}));  // the resume square is judged like any other

    EXPECT_EQ(game.iAnzahl, 2);
    // Slot 1 now holds the marker's square instead of the resume square, and slot 2 the clicked
    // square itself. iAnzahl counts the fixed queens, hence 2 with three markers on the board.
    EXPECT_EQ(Slots(3), (std::vector<RowColumn>{{0, 0}, {2, 1}, {3, 5}}));
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(3, 5));
    EXPECT_TRUE(game.bStop);
    EXPECT_EQ(view.marker[1], MarkerOn({2, 1}));
    EXPECT_EQ(view.marker[2], MarkerOn({3, 5}));
    EXPECT_TRUE(view.Ops("marker 1").empty());
    EXPECT_EQ(view.status, " Damen : 2");
}

TEST_F(PlacementTest, AResumeClickNearThePendingQueenIsRefused)
{
    EnterResumeMode({2, 2});
    cmdSetzen_Click(game);
    for (const RowColumn& square :
         {RowColumn{2, 1}, RowColumn{2, 5}, RowColumn{6, 1}, RowColumn{3, 2}, RowColumn{1, 0}}) {
        Feld_Click(game, FeldAt(square));
        EXPECT_EQ(view.status, "... besetztes Feld  ...");
        EXPECT_EQ(game.iAnzahl, 1);
        EXPECT_EQ(Slots(3), (std::vector<RowColumn>{{0, 0}, {2, 2}, {-1, -1}}));
        EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(2, 1));
    }
}

TEST_F(PlacementTest, ResumeModeWithSevenFixedQueensRefusesEveryClick)
{
    // Seven fixed queens and the pending one on (7,3) fill all eight rows, so a ninth finds no
    // square. The preset (5,5) in slot 8 shows that a refusal resets the slot to (-1,-1).
    SetQueens({{0, 0}, {1, 4}, {2, 7}, {3, 5}, {4, 2}, {5, 6}, {6, 1}, {7, 4}});
    game.iAnzahl = 7;
    game.bStop = true;
    game.bSetzen = true;
    game.iLastZeile = 7;
    game.iLastSpalte = 3;
    SetSlot(8, {5, 5});
    for (std::int16_t i = 0; i < kSquares; ++i) {
        Feld_Click(game, i);
        ASSERT_EQ(game.iAnzahl, 7);
    }
    EXPECT_EQ(Slot(8), RowColumn(-1, -1));
    EXPECT_EQ(Slot(7), RowColumn(7, 4));
    EXPECT_EQ(view.status, "... besetztes Feld  ...");
    EXPECT_TRUE(view.Ops("marker").empty());
}

}  // namespace
}  // namespace velmar::testing
