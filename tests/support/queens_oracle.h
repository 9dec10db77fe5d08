#pragma once

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

// The rules, written apart from the game's, to check the game by.
namespace velmar::testing {

using RowColumn = std::pair<int, int>;  // row, column

inline bool OnBoard(RowColumn square)
{
    return square.first >= 0 && square.first < 8 && square.second >= 0 && square.second < 8;
}

// The queen shares the square's row, column or a diagonal, or stands on it.
inline bool Attacks(RowColumn queen, RowColumn square)
{
    return queen.first == square.first || queen.second == square.second ||
           std::abs(queen.first - square.first) == std::abs(queen.second - square.second);
}

inline bool Attacked(const std::vector<RowColumn>& queens, RowColumn square)
{
    return std::any_of(queens.begin(), queens.end(), [square](RowColumn queen) { return Attacks(queen, square); });
}

inline bool Peaceful(const std::vector<RowColumn>& queens)
{
    for (std::size_t i = 0; i < queens.size(); ++i) {
        for (std::size_t j = i + 1; j < queens.size(); ++j) {
            if (Attacks(queens[i], queens[j])) {
                return false;
            }
        }
    }
    return true;
}

inline bool IsSolution(const std::vector<RowColumn>& queens)
{
    return queens.size() == 8 && std::all_of(queens.begin(), queens.end(), OnBoard) && Peaceful(queens);
}

// Every permutation of the columns that the rules accept, in row-major order:
// the 92 solutions, found another way than the game finds them.
inline std::vector<std::vector<RowColumn>> SolutionsByPermutation()
{
    std::vector<int> columns(8);
    std::iota(columns.begin(), columns.end(), 0);
    std::vector<std::vector<RowColumn>> solutions;
    do {
        std::vector<RowColumn> board;
        for (int zeile = 0; zeile < 8; ++zeile) {
            board.emplace_back(zeile, columns[zeile]);
        }
        if (IsSolution(board)) {
            solutions.push_back(board);
        }
    } while (std::next_permutation(columns.begin(), columns.end()));
    return solutions;
}

// Some solution holds every one of the queens.
inline bool HeldBySome(const std::vector<std::vector<RowColumn>>& solutions, const std::vector<RowColumn>& queens)
{
    return std::any_of(solutions.begin(), solutions.end(), [&queens](const std::vector<RowColumn>& solution) {
        return std::all_of(queens.begin(), queens.end(), [&solution](RowColumn queen) {
            return std::find(solution.begin(), solution.end(), queen) != solution.end();
        });
    });
}

}  // namespace velmar::testing
