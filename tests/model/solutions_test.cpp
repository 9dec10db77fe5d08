/*
 * Checks the solution table and the completion functions against slower, independent methods. The
 * table must match a list built by permutation, entry by entry. Completable and CompletingSquares
 * must agree with trying each square on random positions where no queen attacks another, and the
 * last test fixes the two ends, a full and an empty board.
 */
#include "solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "game_fixture.h"
#include "known_results.h"

namespace velmar::testing {
namespace {

std::vector<RowColumn> SquaresOf(const Lineup& lineup)
{
    std::vector<RowColumn> squares;
    // Entries from count on are not part of the position.
    for (int i = 0; i < lineup.count; ++i) {
        squares.emplace_back(lineup.squares.at(i).zeile, lineup.squares.at(i).spalte);
    }
    return squares;
}

Lineup LineupOf(const std::vector<RowColumn>& squares)
{
    Lineup lineup;
    for (const RowColumn& square : squares) {
        // The count is both the next free entry and the length; at() throws if more squares come
        // than a lineup can hold.
        lineup.squares.at(lineup.count++) = {static_cast<std::int16_t>(square.first),
                                             static_cast<std::int16_t>(square.second)};
    }
    return lineup;
}

// The smallest of a solution's eight images under rotation and reflection.
std::vector<RowColumn> Canonical(std::vector<RowColumn> board)
{
    std::vector<RowColumn> smallest;
    for (int turn = 0; turn < 8; ++turn) {
        for (RowColumn& square : board) {
            // The corner (0,0) goes to (0,7), (7,7), (7,0) and back, so after turn 3 the board is
            // as it came in.
            square = {square.second, 7 - square.first};  // a quarter turn
        }
        // Mirroring once is enough: turns 5 to 7 rotate the mirrored board through its other three
        // images.
        if (turn == 4) {
            for (RowColumn& square : board) {
                square.second = 7 - square.second;  // then the mirror images
            }
        }
        // Turning changes the order of the queens, so images are compared as sorted copies.
        std::vector<RowColumn> sorted = board;
        std::sort(sorted.begin(), sorted.end());
        if (smallest.empty() || sorted < smallest) {
            smallest = sorted;
        }
    }
    return smallest;
}

TEST(Solutions, AreTheNinetyTwoOfAnIndependentCountInRowMajorOrderAndTwelveUpToSymmetry)
{
    const auto& solutions = kSolutions;
    const auto expected = SolutionsByPermutation();
    ASSERT_EQ(solutions.size(), 92u);
    ASSERT_EQ(expected.size(), 92u);
    std::set<std::vector<RowColumn>> distinct;
    std::set<std::vector<RowColumn>> shapes;
    // Comparing by index tests the order as well; the sets then show that no solution occurs
    // twice.
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const auto squares = SquaresOf(solutions[i]);
        EXPECT_TRUE(IsSolution(squares)) << "solution " << i + 1;
        EXPECT_EQ(squares, expected[i]) << "solution " << i + 1;
        distinct.insert(squares);
        shapes.insert(Canonical(squares));
    }
    EXPECT_EQ(distinct.size(), 92u);
    // Eleven shapes have eight images and one symmetrical shape has four: 11 * 8 + 4 = 92.
    EXPECT_EQ(shapes.size(), 12u);
    EXPECT_EQ(SquaresOf(solutions.front()), kFirstSolution);
}

// The squares where one more queen can still be completed, found by trying each.
std::uint64_t CompletingByTrial(const std::vector<RowColumn>& queens, const std::vector<std::vector<RowColumn>>& all)
{
    std::uint64_t squares = 0;
    for (int i = 0; i < 64; ++i) {
        std::vector<RowColumn> more = queens;
        more.emplace_back(i / 8, i % 8);
        // An occupied square is left out, as no further queen can go there.
        if (std::find(queens.begin(), queens.end(), more.back()) == queens.end() && HeldBySome(all, more)) {
            squares |= std::uint64_t{1} << i;
        }
    }
    return squares;
}

TEST(Completion, AgreesWithTryingEverySquareForRandomPeacefulQueens)
{
    const auto all = SolutionsByPermutation();
    std::mt19937 random(20261215);
    int completable = 0;
    for (int position = 0; position < 400; ++position) {
        std::vector<RowColumn> queens;
        const int wanted = position % 7;
        // The limit on tries ends the loop when the queens placed so far leave no square free; the
        // position then has fewer queens than wanted.
        for (int tries = 0; tries < 200 && static_cast<int>(queens.size()) < wanted; ++tries) {
            const RowColumn square{static_cast<int>(random() % 8), static_cast<int>(random() % 8)};
            if (!Attacked(queens, square)) {
                queens.push_back(square);
            }
        }
        const std::uint64_t expected = CompletingByTrial(queens, all);
        EXPECT_EQ(CompletingSquares(LineupOf(queens)), expected) << "position " << position;
        // With at most six queens a completable position has a next square, so a non-empty mask
        // and Completable mean the same. On a full board they part, as the next test shows.
        EXPECT_EQ(Completable(LineupOf(queens)), expected != 0) << "position " << position;
        completable += expected != 0 ? 1 : 0;
    }
    EXPECT_GT(completable, 50) << "both answers were tried";
    EXPECT_LT(completable, 350);
}

TEST(Completion, OfAFullBoardIsTheBoardItselfWithNoSquareLeft)
{
    EXPECT_TRUE(Completable(LineupOf(kFirstSolution)));
    EXPECT_EQ(CompletingSquares(LineupOf(kFirstSolution)), 0u);
    EXPECT_TRUE(Completable(Lineup{})) << "an empty board";
    EXPECT_EQ(CompletingSquares(Lineup{}), ~std::uint64_t{0}) << "every square lies in some solution";
}

}  // namespace
}  // namespace velmar::testing
