#pragma once

#include <cstdint>
#include <vector>

#include "board_state.h"

namespace velmar {

// The 92 solutions: eight queens, one in each row, none attacking another;
// each as its squares row by row, all in row-major lexicographic order.
std::vector<Lineup> AllSolutions();

// Whether some solution holds every queen of `queens`.
bool Completable(const Lineup& queens);

// The squares where one more queen still leaves `queens` completable, one bit
// for each square index; none when the queens cannot be completed or fill the board.
std::uint64_t CompletingSquares(const Lineup& queens);

}  // namespace velmar
