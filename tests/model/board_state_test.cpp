/*
 * Pins down the two starting states of a game: the zeros of bare construction and the parked,
 * empty board that ClearBoard leaves. The fixture's game has been reset before a test body runs,
 * so the ResetTest cases either look at that state directly or disturb it and call ClearBoard
 * again. The recording view's log shows which calls were made and in what order.
 */
#include "board_state.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace velmar::testing {
namespace {

TEST(GameCreation, EveryStateVariableStartsAtZero)
{
    RecordingView view;
    const Game game(view);
    // Up to and including kQueens, since the tables have nine slots for eight queens.
    for (int slot = 0; slot <= kQueens; ++slot) {
        EXPECT_EQ(game.DameZeile.at(slot), 0);
        EXPECT_EQ(game.DameSpalte.at(slot), 0);
    }
    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_FALSE(game.bSetzen || game.bStop || game.bBusy);
    EXPECT_EQ(game.iLastZeile, 0);
    EXPECT_EQ(game.iLastSpalte, 0);
    EXPECT_TRUE(view.log.empty());
}

using ResetTest = GameTest;

TEST_F(ResetTest, LoadShowsAnEmptyBoardWithEveryMarkerParked)
{
    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_FALSE(game.bSetzen || game.bStop || game.bBusy);
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(-1, -1));
    EXPECT_EQ(Slots(), std::vector<RowColumn>(8, {-1, -1}));
    // Still the zeros from construction, where the other slots now hold (-1, -1).
    EXPECT_EQ(Slot(8), RowColumn(0, 0)) << "the reset never touches slot 8";
    for (int i = 0; i < kQueens; ++i) {
        // Parked markers stand 500 apart: marker 3 is at 375 + 1500 = 1875.
        EXPECT_EQ(view.marker.at(i), (MarkerPlace{static_cast<std::int16_t>(375 + 500 * i), 340})) << "marker " << i;
    }
    // Squares whose row and column add up to an even number are light: 0 and 63 are, 1 and 8 are
    // not.
    EXPECT_EQ(view.squareColour.at(0), kLightSquareColour);
    EXPECT_EQ(view.squareColour.at(1), kDarkSquareColour);
    EXPECT_EQ(view.squareColour.at(8), kDarkSquareColour);
    EXPECT_EQ(view.squareColour.at(63), kLightSquareColour);
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.startCaption, "Lösung");
}

TEST_F(ResetTest, RepaintsThenParksEachMarkerThenWritesTheTexts)
{
    ClearBoard(game);
    std::vector<std::string> expected;
    for (int i = 0; i < 64; ++i) {
        // The entry is copied from the log itself, so only its square number and its place in the
        // order are tested here, not the colour.
        expected.push_back(view.log.at(static_cast<std::size_t>(i)));
        ASSERT_TRUE(expected.back().starts_with("colour " + std::to_string(i) + " ")) << expected.back();
    }
    for (int i = 0; i < kQueens; ++i) {
        expected.push_back("marker " + std::to_string(i) + " " + std::to_string(375 + 500 * i) + " 340");
        expected.push_back("front " + std::to_string(i));
    }
    // The empty status text leaves the blank after the word.
    expected.push_back("status ");
    expected.push_back("caption Lösung");
    EXPECT_EQ(view.log, expected);
}

TEST_F(ResetTest, EndsResumeModeAndForgetsTheSearch)
{
    // Three slots are filled but two queens counted, with bStop set: a stopped search whose third
    // queen is pending.
    SetQueens({{0, 0}, {1, 2}, {2, 5}});
    game.iAnzahl = 2;
    game.bStop = true;
    game.bSetzen = true;
    game.iLastZeile = 1;
    game.iLastSpalte = 2;
    view.startCaption = "Weiter";

    ClearBoard(game);

    EXPECT_FALSE(game.bStop || game.bSetzen);
    EXPECT_EQ(game.iAnzahl, 0);
    EXPECT_EQ(Slots(), std::vector<RowColumn>(8, {-1, -1}));
    EXPECT_EQ(RowColumn(game.iLastZeile, game.iLastSpalte), RowColumn(-1, -1));
    EXPECT_EQ(view.startCaption, "Lösung");
}

TEST_F(ResetTest, LeavesBusyFlagSlotEightButtonsAndCheckButtonAlone)
{
    game.bBusy = true;
    SetSlot(8, {4, 4});
    view.checkButtonVisible = true;

    ClearBoard(game);

    EXPECT_TRUE(game.bBusy);
    EXPECT_EQ(Slot(8), RowColumn(4, 4));
    EXPECT_TRUE(view.Ops("enable").empty());
    EXPECT_TRUE(view.Ops("disable").empty());
    EXPECT_TRUE(view.Ops("show").empty());
    EXPECT_TRUE(view.Ops("hide").empty());
}

}  // namespace
}  // namespace velmar::testing
