#pragma once

#include <array>
#include <utility>
#include <vector>

#include "queens_oracle.h"

// Results of the search worked out once, that several tests check against.
namespace velmar::testing {

// The first solution in row-major order, the one a search from a queen on (0,0) finds.
inline const std::vector<RowColumn> kFirstSolution = {{0, 0}, {1, 4}, {2, 7}, {3, 5}, {4, 2}, {5, 6}, {6, 1}, {7, 3}};

// The random starts, first and second square, whose search reaches the limit.
inline constexpr std::array<std::pair<int, int>, 11> kLimitStarts = {
    {{0, 61}, {0, 62}, {1, 61}, {1, 62}, {2, 62}, {7, 62}, {12, 62}, {18, 62}, {21, 62}, {27, 62}, {56, 55}}};

}  // namespace velmar::testing
