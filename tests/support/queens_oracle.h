#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

// The rules, written apart from the game's, to check the game by.
namespace velmar::testing {

using Square = std::pair<int, int>;  // row, column

inline bool OnBoard(Square square)
{
    return square.first >= 0 && square.first < 8 && square.second >= 0 && square.second < 8;
}

// The queen shares the square's row, column or a diagonal, or stands on it.
inline bool Attacks(Square queen, Square square)
{
    return queen.first == square.first || queen.second == square.second ||
           std::abs(queen.first - square.first) == std::abs(queen.second - square.second);
}

inline bool Attacked(const std::vector<Square>& queens, Square square)
{
    return std::any_of(queens.begin(), queens.end(), [square](Square queen) { return Attacks(queen, square); });
}

inline bool Peaceful(const std::vector<Square>& queens)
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

inline bool IsSolution(const std::vector<Square>& queens)
{
    return queens.size() == 8 && std::all_of(queens.begin(), queens.end(), OnBoard) && Peaceful(queens);
}

}  // namespace velmar::testing
