#pragma once

#include <array>
#include <cstdint>

#include "board.h"

namespace velmar {

struct Square {
    std::int16_t zeile = 0;
    std::int16_t spalte = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

// Queens on the board, in slot order.
struct Lineup {
    std::array<Square, kQueens> squares{};
    std::int16_t count = 0;
    friend bool operator==(const Lineup&, const Lineup&) = default;
};

}  // namespace velmar
