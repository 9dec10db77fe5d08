/*
 * Checks the count of free squares through what the view shows: the colour of each square and the
 * status text. The expected taken squares come from the helper Attacked, not from the game, so
 * painting and counting are held against a separate calculation. Further tests cover unticking, a
 * count with the box unticked, a pending queen in resume mode and the order of the status texts.
 */
#include "free_squares.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "known_results.h"

namespace velmar::testing {
namespace {

// Light where row plus column is even: square 0 gives 0 and is light, square 8 is (1,0), gives 1
// and is dark.
Colour Checkerboard(int i)
{
    return (i / 8 + i % 8) % 2 == 0 ? kLightSquareColour : kDarkSquareColour;
}

struct DisplayCase {
    std::vector<RowColumn> queens;
    int free;
    const char* status;

    // GoogleTest finds this by argument-dependent lookup and uses it to name a failing case;
    // without it the parameter would be printed as raw bytes.
    friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.queens.size() << " queens: " << c.status; }
};

class FreeSquareDisplay : public GameTest, public ::testing::WithParamInterface<DisplayCase> {};
using FreeSquaresTest = GameTest;

TEST_P(FreeSquareDisplay, TickingTheBoxMarksEveryTakenSquareAndCountsTheRest)
{
    const DisplayCase& c = GetParam();
    SetQueens(c.queens);
    if (game.iAnzahl == kQueens) {
        game.iLastZeile = static_cast<std::int16_t>(c.queens.back().first);  // as a search leaves it
        game.iLastSpalte = static_cast<std::int16_t>(c.queens.back().second);
    }
    // Gives the slot behind the eight queens a known content, so that a count that used it and did
    // not put it back would show in the comparison at the end.
    SetSlot(8, {3, 3});
    const std::vector<RowColumn> slotsBefore = Slots(9);

    TickCheckBox(true);

    int marked = 0;
    for (int i = 0; i < kSquares; ++i) {
        const bool taken = Attacked(c.queens, {i / 8, i % 8});
        marked += taken ? 1 : 0;
        EXPECT_EQ(view.squareColour.at(i), taken ? kOccupiedSquareColour : Checkerboard(i)) << "square " << i;
    }
    // For one queen on (0,0) the taken squares are its own, 7 in the row, 7 in the column and 7 on
    // the diagonal: 22, which leaves 42. On (3,3) the diagonals hold 13 others, so 28 are taken
    // and 36 are free.
    EXPECT_EQ(64 - marked, c.free);
    EXPECT_EQ(view.status, c.status);
    EXPECT_EQ(game.iAnzahl, c.queens.size());
    EXPECT_EQ(Slots(9), slotsBefore) << "the count leaves the table as it found it, slot 8 included";
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeSquareDisplay,
                         ::testing::Values(DisplayCase{{}, 64, "Frei :64"}, DisplayCase{{{0, 0}}, 42, "Frei :42"},
                                           DisplayCase{{{3, 3}}, 36, "Frei :36"},
                                           DisplayCase{{{0, 0}, {1, 2}}, 25, "Frei :25"},
                                           DisplayCase{kFirstSolution, 0, "Alles besetzt"}));

TEST_F(FreeSquaresTest, UntickingRestoresTheCheckerboardAndKeepsTheStatusText)
{
    SetQueens({{0, 0}});
    TickCheckBox(true);
    // Replaces the count's own text, so that unticking would be caught if it wrote a status again.
    view.SetStatusText(" Damen : 1");

    TickCheckBox(false);

    for (int i = 0; i < kSquares; ++i) {
        EXPECT_EQ(view.squareColour.at(i), Checkerboard(i)) << "square " << i;
    }
    EXPECT_EQ(view.status, " Damen : 1");
}

TEST_F(FreeSquaresTest, CheckWithTheBoxUntickedCountsButPaintsNoTakenSquare)
{
    SetQueens({{0, 0}});
    // With every square in the taken colour beforehand, the loop below fails if a free square is
    // not repainted, or if a taken one gets its checkerboard colour back.
    view.squareColour.fill(kOccupiedSquareColour);  // left from an earlier count

    cmdCheck_Click(game);

    for (int i = 0; i < kSquares; ++i) {
        const bool taken = Attacked({{0, 0}}, {i / 8, i % 8});
        EXPECT_EQ(view.squareColour.at(i), taken ? kOccupiedSquareColour : Checkerboard(i)) << "square " << i;
    }
    EXPECT_EQ(view.status, "Frei :42");
}

// Queen 0 at (0,0) is counted; the pending queen 1 stands at (1,2) while its
// slot holds the resume square (1,3).
TEST_F(FreeSquaresTest, PendingQueenIsCountedWhereItsMarkerStands)
{
    InResumeMode({{0, 0}}, {1, 3}, {1, 2});

    TickCheckBox(true);

    // The same number as for queens on (0,0) and (1,2) in the cases above; the pending queen
    // counts although iAnzahl stays 1.
    EXPECT_EQ(view.status, "Frei :25");
    EXPECT_EQ(view.squareColour.at(FeldAt({1, 2})), kOccupiedSquareColour);
    EXPECT_EQ(view.squareColour.at(FeldAt({2, 4})), Checkerboard(FeldAt({2, 4})))
        << "free: on a diagonal of the resume square only";
    EXPECT_EQ(Slot(1), RowColumn(1, 3));
    EXPECT_EQ(game.iAnzahl, 1);
}

TEST_F(FreeSquaresTest, CountWritesItsTextAfterEveryRefusalAndNothingInBetween)
{
    SetQueens({{0, 0}});
    TickCheckBox(true);
    const auto statuses = view.Ops("status");
    // Queen 0 takes 22 squares, each refused with one text, and the final count adds one more. The
    // assertion also keeps front() and back() off an empty list.
    ASSERT_EQ(statuses.size(), 23u);
    EXPECT_EQ(statuses.front(), "status ... besetztes Feld  ...");
    EXPECT_EQ(statuses.back(), "status Frei :42");
    EXPECT_EQ(view.log.back(), "status Frei :42");
}

}  // namespace
}  // namespace velmar::testing
