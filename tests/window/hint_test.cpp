/*
 * Checks the hint by the status text and by the set of squares painted in the hint colour, held
 * against CompletingSquares for the same lineup. The first tests ask for a hint on a given
 * position; the later ones follow how long it stays on the board, through the check box, refused
 * clicks, a new queen and a search.
 */
#include "hint.h"

#include <gtest/gtest.h>

#include "free_squares.h"
#include "game_fixture.h"
#include "placement.h"
#include "solutions.h"
#include "solver.h"

namespace velmar::testing {
namespace {

class HintTest : public GameTest {
protected:
    // The squares painted in the hint colour, one bit each.
    std::uint64_t Painted() const
    {
        std::uint64_t squares = 0;
        for (int i = 0; i < kSquares; ++i) {
            // Bit i stands for square i, so square 23, which is (2,7), gives 1 << 23. The one
            // being shifted must be 64 bits wide, as i runs up to 63.
            squares |= view.squareColour.at(i) == kHintSquareColour ? std::uint64_t{1} << i : 0;
        }
        return squares;
    }
};

TEST_F(HintTest, ACompletablePositionIsLoesbarAndItsNextSquaresArePainted)
{
    PlaceByHand({{0, 0}, {1, 4}});
    const std::vector<RowColumn> before = Slots(9);

    ShowHint(game);

    EXPECT_EQ(view.status, "... lösbar ...");
    // Comparing whole sets catches a square too many as well as one missing.
    EXPECT_EQ(Painted(), CompletingSquares(QueensOnBoard(game)));
    EXPECT_TRUE(Painted() & (std::uint64_t{1} << FeldAt({2, 7}))) << "the first solution goes on there";
    EXPECT_FALSE(Painted() & (std::uint64_t{1} << FeldAt({2, 1}))) << "free, but no solution holds it";
    EXPECT_EQ(Slots(9), before);
    EXPECT_EQ(game.iAnzahl, 2);
    EXPECT_TRUE(game.bSetzen);
}

TEST_F(HintTest, APositionThatCannotBeCompletedIsNichtLoesbarAndPaintsNothing)
{
    PlaceByHand({{0, 0}, {1, 2}});  // no solution has queens on both
    ShowHint(game);
    EXPECT_EQ(view.status, "... nicht lösbar ...");
    EXPECT_EQ(Painted(), 0u);
    EXPECT_FALSE(game.hint);
}

TEST_F(HintTest, InResumeModeThePendingQueenStaysWhereItsMarkerStands)
{
    // The resume square (2,2) lies on the diagonal of (0,0), so no solution holds both. A hint
    // worked out from the slot instead of the marker would come out as not solvable.
    InResumeMode({{0, 0}}, {2, 2}, {1, 4});

    ShowHint(game);

    EXPECT_EQ(view.status, "... lösbar ...");
    Lineup atTheMarkers;
    atTheMarkers.squares[0] = {0, 0};
    atTheMarkers.squares[1] = {1, 4};
    atTheMarkers.count = 2;
    EXPECT_EQ(Painted(), CompletingSquares(atTheMarkers)) << "not at its resume square (2,2)";
    EXPECT_EQ(Slot(1), RowColumn(2, 2));
    EXPECT_TRUE(game.bStop);
}

TEST_F(HintTest, ShowsWithTheTakenSquaresAndLastsUntilTheBoardChanges)
{
    PlaceByHand({{0, 0}});
    ShowHint(game);
    const std::uint64_t hint = Painted();
    // Without this, the comparisons below would also hold if no hint had been painted at all.
    ASSERT_NE(hint, 0u);

    TickCheckBox(true);
    EXPECT_EQ(Painted(), hint) << "the box's marks and the hint together";
    EXPECT_EQ(view.squareColour.at(FeldAt({7, 7})), kOccupiedSquareColour);
    TickCheckBox(false);
    EXPECT_EQ(Painted(), hint);

    Feld_MouseMove(game, FeldAt({2, 1}));
    // (0,5) is in the row of the queen on (0,0).
    Feld_Click(game, FeldAt({0, 5}));  // refused: nothing changes
    EXPECT_EQ(Painted(), hint);

    Feld_Click(game, FeldAt({1, 4}));
    EXPECT_EQ(Painted(), 0u) << "a queen more: the board changed";
    EXPECT_FALSE(game.hint);
}

TEST_F(HintTest, ASearchTakesTheHintAwayAsItStarts)
{
    PlaceByHand({{0, 0}});
    ShowHint(game);
    // The check runs at the first event processing, while the search is still under way; the one
    // after cmdStart_Click alone could not tell when the hint went.
    view.AtProcessing(1, [this] { EXPECT_EQ(Painted(), 0u); });
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
    EXPECT_EQ(Painted(), 0u);
}

TEST_F(HintTest, DoesNothingWhileASearchRuns)
{
    view.AtProcessing(1, [this] {
        // Written straight into the view, so that a text from ShowHint would overwrite it and be
        // noticed.
        view.status = "unchanged";
        ShowHint(game);
        EXPECT_EQ(view.status, "unchanged");
    });
    // Squares 2 and 40 are (0,2) and (5,0), which do not attack each other, so both can serve as
    // the start.
    view.DrawSquares({2, 40});
    EXPECT_EQ(cmdStart_Click(game).end, SearchEnd::Solved);
}

}  // namespace
}  // namespace velmar::testing
