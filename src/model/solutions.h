#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "board_state.h"

namespace velmar {

inline constexpr std::size_t kSolutionCount = 92;

namespace detail {

// Row by row, each row's columns in ascending order: the solutions come out sorted.
constexpr void PlaceFrom(std::int16_t zeile, Lineup& board, std::array<Lineup, kSolutionCount>& solutions,
                         std::size_t& found)
{
    if (zeile == kBoardSize) {
        solutions.at(found++) = board;
        return;
    }
    for (std::int16_t spalte = 0; spalte < kBoardSize; ++spalte) {
        const bool attacked = std::any_of(board.squares.begin(), board.squares.begin() + zeile, [&](Square queen) {
            return queen.spalte == spalte || queen.zeile - queen.spalte == zeile - spalte ||
                   queen.zeile + queen.spalte == zeile + spalte;
        });
        if (!attacked) {
            board.squares[static_cast<std::size_t>(zeile)] = {zeile, spalte};
            board.count = static_cast<std::int16_t>(zeile + 1);
            PlaceFrom(static_cast<std::int16_t>(zeile + 1), board, solutions, found);
        }
    }
    board.squares[static_cast<std::size_t>(zeile)] = {};
    board.count = zeile;
}

constexpr std::array<Lineup, kSolutionCount> EverySolution()
{
    std::array<Lineup, kSolutionCount> solutions{};
    Lineup board;
    std::size_t found = 0;
    PlaceFrom(0, board, solutions, found);
    return solutions;
}

}  // namespace detail

// The 92 solutions: eight queens, one in each row, none attacking another;
// each as its squares row by row, all in row-major lexicographic order.
// Worked out by the compiler, once.
inline constexpr std::array<Lineup, kSolutionCount> kSolutions = detail::EverySolution();

// Whether some solution holds every queen of `queens`.
bool Completable(const Lineup& queens);

// The squares where one more queen still leaves `queens` completable, one bit
// for each square index; none when the queens cannot be completed or fill the board.
std::uint64_t CompletingSquares(const Lineup& queens);

}  // namespace velmar
