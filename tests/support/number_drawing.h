#pragma once

#include <cstdint>

#include "solver.h"

namespace velmar::testing {

// The random number in the middle of those that draw `square` in a random start.
constexpr double NumberDrawing(std::int16_t square)
{
    return (square + 0.5) / kDrawableSquares;
}

}  // namespace velmar::testing
