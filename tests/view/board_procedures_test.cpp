/*
 * Runs the board's drawing procedures against a view that writes down each call, so that the tests
 * can compare both the calls and their order. Other tests check the layout's arithmetic in twips,
 * from a square to its marker's place and back. The fixture makes a new view for each test, so no
 * log carries over.
 */
#include "board_procedures.h"

#include <gtest/gtest.h>

#include "layout.h"
#include "recording_view.h"

namespace velmar::testing {
namespace {

class BoardProceduresTest : public ::testing::Test {
protected:
    RecordingView view;
};

struct DameCase {
    std::int16_t zeile;
    std::int16_t spalte;
    MarkerPlace place;
};

TEST_F(BoardProceduresTest, SetDameMovesTopThenLeftAndBringsTheMarkerToTheFront)
{
    // A row or column is 500 twips: row 3 gives 375 + 3 * 500 = 1875, column 5 gives 1340 + 5 *
    // 500 = 3840. Column -2 gives 340, left of the board.
    const DameCase cases[] = {
        {0, 0, {375, 1340}}, {7, 7, {3875, 4840}}, {3, 5, {1875, 3840}}, {0, -2, {375, 340}}, {7, -2, {3875, 340}},
    };
    for (const DameCase& c : cases) {
        // Emptied for each case, because the comparison below is with the whole log and an extra
        // call has to fail it.
        view.log.clear();
        SetDame(view, 7, c.zeile, c.spalte);
        EXPECT_EQ(view.log,
                  (std::vector<std::string>{
                      "marker 7 " + std::to_string(c.place.top) + " " + std::to_string(c.place.left), "front 7"}));
        EXPECT_EQ(view.markersBackToFront.back(), 7);
    }
}

TEST_F(BoardProceduresTest, EveryMarkerBoxLiesInsideItsSquare)
{
    for (std::int16_t i = 0; i < kSquares; ++i) {
        const layout::Rect feld = layout::FeldRect(i);
        const int top = layout::DameTop(ZeileOf(i));
        const int left = layout::DameLeft(SpalteOf(i));
        EXPECT_GE(left, feld.left) << i;
        EXPECT_GE(top, feld.top) << i;
        EXPECT_LE(left + layout::kDameWidth, feld.left + feld.width) << i;
        EXPECT_LE(top + layout::kDameHeight, feld.top + feld.height) << i;
    }
}

TEST_F(BoardProceduresTest, AMarkersPlaceNamesItsSquareOrNoneBesideTheBoard)
{
    for (std::int16_t i = 0; i < kSquares; ++i) {
        // A round trip over the 64 squares shows that no two of them share a marker place.
        EXPECT_EQ(layout::FeldOfDame(layout::DameTop(ZeileOf(i)), layout::DameLeft(SpalteOf(i))), i);
    }
    for (int i = 0; i < kQueens; ++i) {
        EXPECT_EQ(layout::FeldOfDame(layout::DameTop(i), layout::DameLeft(kParkingColumn)), kNone) << "parked " << i;
    }
    // One twip off is enough for no square: the place has to match exactly.
    EXPECT_EQ(layout::FeldOfDame(layout::DameTop(2) + 1, layout::DameLeft(3)), kNone) << "between the squares";
}

TEST_F(BoardProceduresTest, ClearColorRestoresTheCheckerboardOverAnyColours)
{
    // Starts from a colour that is on neither kind of square, so a square left out would be
    // noticed.
    view.squareColour.fill(kOccupiedSquareColour);
    ClearColor(view);
    for (int i = 0; i < kSquares; ++i) {
        const bool light = (i / 8 + i % 8) % 2 == 0;
        EXPECT_EQ(view.squareColour.at(i), light ? kLightSquareColour : kDarkSquareColour) << "square " << i;
    }
}

TEST_F(BoardProceduresTest, EnableButtonRestoresTheIdleButtonsAndNothingElse)
{
    // A caption other than the usual one shows that enabling the buttons leaves it alone.
    view.startCaption = "Weiter";
    EnableButton(view);
    EXPECT_EQ(view.log, (std::vector<std::string>{"enable cmdClear", "enable cmdSetzen", "enable cmdStart",
                                                  "enable cmdExit", "disable cmdStop"}));
    EXPECT_EQ(view.startCaption, "Weiter");
}

TEST_F(BoardProceduresTest, ASearchLocksTheSameButtonsInTheSameOrderAndEnablesStop)
{
    LockButtonsForSearch(view);
    EXPECT_EQ(view.log, (std::vector<std::string>{"disable cmdClear", "disable cmdSetzen", "disable cmdStart",
                                                  "disable cmdExit", "enable cmdStop"}));
}

}  // namespace
}  // namespace velmar::testing
