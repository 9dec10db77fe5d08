#include "solutions.h"

#include <algorithm>

namespace velmar {
namespace {

constexpr std::uint64_t Bit(std::int16_t iField) { return std::uint64_t{1} << iField; }

// Row by row, each row's columns in ascending order: the solutions come out sorted.
void PlaceFrom(std::int16_t zeile, Lineup& board, std::vector<Lineup>& solutions)
{
    if (zeile == kBoardSize) {
        solutions.push_back(board);
        return;
    }
    for (std::int16_t spalte = 0; spalte < kBoardSize; ++spalte) {
        const bool attacked = std::any_of(board.squares.begin(), board.squares.begin() + zeile, [&](Square queen) {
            return queen.spalte == spalte || queen.zeile - queen.spalte == zeile - spalte ||
                   queen.zeile + queen.spalte == zeile + spalte;
        });
        if (!attacked) {
            board.squares[zeile] = {zeile, spalte};
            board.count = static_cast<std::int16_t>(zeile + 1);
            PlaceFrom(static_cast<std::int16_t>(zeile + 1), board, solutions);
        }
    }
    board.squares[zeile] = {};
    board.count = zeile;
}

std::uint64_t SquaresOf(const Lineup& lineup)
{
    std::uint64_t squares = 0;
    for (std::int16_t i = 0; i < lineup.count; ++i) {
        squares |= Bit(FeldOf(lineup.squares[i].zeile, lineup.squares[i].spalte));
    }
    return squares;
}

// The squares of every solution that holds all of `queens`.
std::vector<std::uint64_t> Completions(const Lineup& queens)
{
    const std::uint64_t placed = SquaresOf(queens);
    std::vector<std::uint64_t> completions;
    for (const Lineup& solution : AllSolutions()) {
        const std::uint64_t squares = SquaresOf(solution);
        if ((squares & placed) == placed) {
            completions.push_back(squares);
        }
    }
    return completions;
}

}  // namespace

std::vector<Lineup> AllSolutions()
{
    std::vector<Lineup> solutions;
    Lineup board;
    PlaceFrom(0, board, solutions);
    return solutions;
}

bool Completable(const Lineup& queens)
{
    return !Completions(queens).empty();
}

std::uint64_t CompletingSquares(const Lineup& queens)
{
    std::uint64_t covered = 0;
    for (const std::uint64_t squares : Completions(queens)) {
        covered |= squares;
    }
    return covered & ~SquaresOf(queens);
}

}  // namespace velmar
