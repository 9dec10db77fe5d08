/*
 * Tests the two levels of the rules: CheckDame, which looks at columns and diagonals among the
 * first iDame slots, and CheckFeld, which takes a square number, adds the row test, reports a
 * refusal and can store the queen. CheckDame is compared with a separately written diagonal walk
 * on random tables and then with hand-picked cases. CheckFeld is checked through counts of free
 * squares, its status text, its storing, and its handling of a pending queen whose marker and slot
 * disagree.
 */
#include "rules.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game_fixture.h"
#include "known_results.h"

namespace velmar::testing {
namespace {

class RulesTest : public GameTest {
protected:
    // Asks CheckFeld about each square without storing, so the slots and the count are the same
    // afterwards.
    int FreeSquares(LastSlot vLast = LastSlot::AsStored)
    {
        int free = 0;
        for (std::int16_t i = 0; i < kSquares; ++i) {
            free += CheckFeld(game, i, vLast) ? 1 : 0;
        }
        return free;
    }
};

// The attack test as a walk along both diagonals from their upper ends,
// written independently of the game's closed form.
bool WalkedCheckDame(const Game& game, int iDame, int zeile, int spalte)
{
    // An empty slot has column -1 and can never match a column from 0 to 7.
    for (int i = 0; i < iDame; ++i) {
        if (game.DameSpalte[i] == spalte) {
            return false;
        }
    }
    // The walks below stay within 0 to 7, so an empty slot at (-1, -1) is never met on them
    // either.
    const auto attackedAt = [&](int r, int c) {
        for (int i = 0; i < iDame; ++i) {
            if (game.DameZeile[i] == r && game.DameSpalte[i] == c) {
                return true;
            }
        }
        return false;
    };
    int r = zeile;
    int c = spalte;
    // Climbs to the upper left end of the falling diagonal: from (3,5) by way of (2,4) and (1,3)
    // to (0,2).
    while (r > 0 && c > 0) {
        --r;
        --c;
    }
    for (; r < 8 && c < 8; ++r, ++c) {
        if (attackedAt(r, c)) {
            return false;
        }
    }
    // The first walk has moved r and c off the board, so the rising diagonal starts from the
    // square again.
    r = zeile;
    c = spalte;
    // Climbs to the upper right end, which may lie on the right edge: from (3,5) the walk stops at
    // (1,7).
    while (r > 0 && c < 7) {
        --r;
        ++c;
    }
    for (; r < 8 && c >= 0; ++r, --c) {
        if (attackedAt(r, c)) {
            return false;
        }
    }
    return true;
}

TEST_F(RulesTest, AttackTestAgreesWithTheDiagonalWalkForAnyTable)
{
    // A fixed seed gives the same tables on each run, so a failing table number can be found
    // again.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> cell(0, 7);
    std::bernoulli_distribution empty(0.25);
    for (int table = 0; table < 2000; ++table) {
        for (int slot = 0; slot <= kQueens; ++slot) {
            // Empty slots (-1, -1) must never attack along a diagonal through the corner.
            SetSlot(slot, empty(random) ? RowColumn{-1, -1} : RowColumn{cell(random), cell(random)});
        }
        // Runs from 0, where no slot is tested, to 9, where slot 8 counts too.
        const auto iDame = static_cast<std::int16_t>(table % (kQueens + 2));
        for (std::int16_t i = 0; i < kSquares; ++i) {
            ASSERT_EQ(CheckDame(game, iDame, ZeileOf(i), SpalteOf(i)),
                      WalkedCheckDame(game, iDame, ZeileOf(i), SpalteOf(i)))
                << "table " << table << ", iDame " << iDame << ", square " << i;
        }
    }
}

// One position for CheckDame: the slots are filled from slot 0 on, and iDame says how many of them
// are tested, which may be fewer than are given.
struct AttackCase {
    const char* what;
    std::vector<RowColumn> slots;
    int iDame;
    RowColumn square;
    bool free;

    // GoogleTest finds this by argument-dependent lookup and prints the description instead of the
    // raw bytes.
    friend void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.what; }
};

class AttackTest : public RulesTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackTest, JudgesColumnsAndDiagonalsOnly)
{
    const AttackCase& c = GetParam();
    for (std::size_t slot = 0; slot < c.slots.size(); ++slot) {
        SetSlot(static_cast<int>(slot), c.slots[slot]);
    }
    EXPECT_EQ(CheckDame(game, static_cast<std::int16_t>(c.iDame), static_cast<std::int16_t>(c.square.first),
                        static_cast<std::int16_t>(c.square.second)),
              c.free)
        << c.what;
}

// The empty-slot cases use the corners (0,0) and (7,7) because row minus column is 0 there, just
// as for (-1, -1); a test that compares differences alone would see an attack. The same-row case
// is free because CheckFeld, not CheckDame, looks at rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackTest,
    ::testing::Values(AttackCase{"no queens tested", {{3, 3}}, 0, {3, 3}, true},
                      AttackCase{"same row is not its business", {{3, 0}}, 1, {3, 5}, true},
                      AttackCase{"queen on the square", {{4, 4}}, 1, {4, 4}, false},
                      AttackCase{"same column, far away", {{0, 6}}, 1, {7, 6}, false},
                      AttackCase{"falling diagonal above", {{0, 2}}, 1, {3, 5}, false},
                      AttackCase{"falling diagonal below", {{5, 7}}, 1, {3, 5}, false},
                      AttackCase{"rising diagonal above", {{1, 7}}, 1, {3, 5}, false},
                      AttackCase{"rising diagonal below", {{7, 1}}, 1, {3, 5}, false},
                      AttackCase{"slots from iDame on are ignored", {{0, 0}, {3, 5}}, 1, {3, 5}, true},
                      AttackCase{"an empty slot is no queen", {{-1, -1}}, 1, {0, 0}, true},
                      AttackCase{"an empty slot is no queen at the far corner", {{-1, -1}}, 1, {7, 7}, true},
                      AttackCase{
                          "slot 8 counts with iDame 9",
                          {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {2, 2}},
                          9,
                          {5, 5},
                          false},
                      AttackCase{"corner (0,7): long rising diagonal", {{7, 0}}, 1, {0, 7}, false},
                      AttackCase{"corner (7,0): one-cell falling diagonal", {{6, 1}}, 1, {7, 0}, false},
                      AttackCase{"corner (0,0): long falling diagonal", {{7, 7}}, 1, {0, 0}, false},
                      AttackCase{"corner (0,0): next to the corner is free", {{1, 2}}, 1, {0, 0}, true}));

// Queens to place in order from slot 0, and the number of squares that must then be free.
struct CountCase {
    std::vector<RowColumn> queens;
    int free;

    friend void PrintTo(const CountCase& c, std::ostream* os)
    {
        *os << c.queens.size() << " queens, " << c.free << " free";
    }
};

class FreeSquareCount : public RulesTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(FreeSquareCount, CountsSquaresOutsideEveryRowColumnAndDiagonal)
{
    int slot = 0;
    for (const RowColumn& queen : GetParam().queens) {
        SetSlot(slot++, queen);
    }
    // CheckFeld tests as many slots as iAnzahl says, so the count has to follow the slots set by
    // hand.
    game.iAnzahl = static_cast<std::int16_t>(slot);
    EXPECT_EQ(FreeSquares(), GetParam().free);
}

// A queen at (0,0) takes its own square, 14 more in its row and column and 7 on its diagonal,
// which leaves 64 - 22 = 42. At (3,3) the two diagonals take 13, which leaves 36.
INSTANTIATE_TEST_SUITE_P(Cases, FreeSquareCount,
                         ::testing::Values(CountCase{{}, 64}, CountCase{{{0, 0}}, 42}, CountCase{{{3, 3}}, 36},
                                           CountCase{{{2, 5}}, 38}, CountCase{{{0, 0}, {1, 2}}, 25},
                                           CountCase{kFirstSolution, 0}));

TEST_F(RulesTest, SquareTestRefusesByRowColumnAndDiagonalAndSaysSo)
{
    SetQueens({{2, 5}});
    struct {
        std::int16_t feld;
        // With the queen at (2,5), 16 is in her row, 5 in her column, 28 at (3,4) on the rising
        // and 30 at (3,6) on the falling diagonal; 32 at (4,0) is clear of her.
        bool free;
    } const cases[] = {{16, false}, {5, false}, {28, false}, {30, false}, {32, true}};
    for (const auto& c : cases) {
        // Set anew for each case, so that a free square is seen to write no text.
        view.status = "unchanged";
        EXPECT_EQ(CheckFeld(game, c.feld), c.free) << "square " << c.feld;
        EXPECT_EQ(view.status, c.free ? "unchanged" : "... besetztes Feld  ...") << "square " << c.feld;
    }
}

TEST_F(RulesTest, StoreWritesAFreeSquareIntoTheNextSlotAndARefusalNothing)
{
    SetQueens({{2, 5}});
    SetSlot(1, {-1, -1});
    ASSERT_TRUE(CheckFeld(game, 32));
    EXPECT_EQ(Slot(1), RowColumn(-1, -1)) << "without vStore nothing is stored";

    ASSERT_TRUE(CheckFeld(game, 32, LastSlot::AsStored, Store::IntoNextSlot));
    EXPECT_EQ(Slot(1), RowColumn(4, 0));

    // A value that neither an empty slot nor square 16 has, so that any write by the refused call
    // would show.
    SetSlot(1, {6, 6});
    ASSERT_FALSE(CheckFeld(game, 16, LastSlot::AsStored, Store::IntoNextSlot));
    EXPECT_EQ(Slot(1), RowColumn(6, 6)) << "a refusal stores nothing";
    // Storing fills the slot but leaves the count to the caller.
    EXPECT_EQ(game.iAnzahl, 1);
}

TEST_F(RulesTest, EmptyBoardStoresAnySquareAsQueenZero)
{
    // The count stays 0, so each square overwrites slot 0.
    for (std::int16_t i = 0; i < kSquares; ++i) {
        ASSERT_TRUE(CheckFeld(game, i, LastSlot::AsStored, Store::IntoNextSlot));
        EXPECT_EQ(Slot(0), RowColumn(ZeileOf(i), SpalteOf(i)));
    }
}

// Queen 0 at (0,0); the pending queen 1 has its marker at (2,1) and its
// resume square (2,2) in its slot; the caller has raised iAnzahl to 2.
TEST_F(RulesTest, PendingQueenCountsWhereItsMarkerStandsNotAtItsResumeSquare)
{
    SetQueens({{0, 0}, {2, 2}});
    game.iLastZeile = 2;
    game.iLastSpalte = 1;

    struct {
        std::int16_t feld;
        // Square 11 at (1,3) tells the two positions apart: it is on a diagonal of the resume
        // square (2,2) but clear of the marker at (2,1). Square 18 is the resume square itself,
        // refused because it shares row 2 with the marker.
        bool free;
    } const cases[] = {{17, false}, {26, false}, {11, true}, {18, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CheckFeld(game, c.feld, LastSlot::AtPendingPosition), c.free) << "square " << c.feld;
        EXPECT_EQ(Slot(1), RowColumn(2, 2)) << "the resume square is back after the test";
    }
    // The queens at (0,0) and (2,1) are the mirror image of (0,0) and (1,2), so the number is the
    // same 25 as in the count cases.
    EXPECT_EQ(FreeSquares(LastSlot::AtPendingPosition), 25);
    EXPECT_EQ(game.iAnzahl, 2);
}

TEST_F(RulesTest, NoPendingPositionChangesNothing)
{
    SetQueens({{0, 0}, {1, 2}, {-1, -1}});
    game.iAnzahl = 3;  // a caller raised it past the two queens
    for (std::int16_t i = 0; i < kSquares; ++i) {
        // With no last position recorded, the counted but empty slot 2 must stay empty during the
        // test, so both modes give the same answer.
        EXPECT_EQ(CheckFeld(game, i, LastSlot::AtPendingPosition), CheckFeld(game, i)) << "square " << i;
    }
    EXPECT_EQ(Slot(2), RowColumn(-1, -1));
}

TEST_F(RulesTest, FullBoardWithSlotEightInUseRefusesEverySquare)
{
    SetQueens(kFirstSolution);
    SetSlot(8, {5, 5});
    game.iLastZeile = 7;
    game.iLastSpalte = 3;
    // Nine counted slots make slot 8 the pending one: (7,3) stands in for its (5,5) during a test,
    // and (5,5) must be back afterwards.
    game.iAnzahl = 9;
    EXPECT_EQ(FreeSquares(LastSlot::AtPendingPosition), 0);
    EXPECT_EQ(Slot(8), RowColumn(5, 5));
}

}  // namespace
}  // namespace velmar::testing
