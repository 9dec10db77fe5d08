#pragma once

#include <cstdint>

// Board coordinates, shared by every layer: row 0 is the top row, column 0
// the left column, and square index = row * 8 + column.
namespace velmar {

inline constexpr std::int16_t kBoardSize = 8;
inline constexpr std::int16_t kQueens = kBoardSize;
inline constexpr std::int16_t kSquares = kBoardSize * kBoardSize;
inline constexpr std::int16_t kLastRow = kBoardSize - 1;
inline constexpr std::int16_t kLastColumn = kBoardSize - 1;
inline constexpr std::int16_t kNone = -1;           // an empty slot, or no pending position
inline constexpr std::int16_t kParkingColumn = -2;  // left of the board, where unused markers wait

constexpr std::int16_t ZeileOf(std::int16_t iField)
{
    return static_cast<std::int16_t>(iField / kBoardSize);
}
constexpr std::int16_t SpalteOf(std::int16_t iField)
{
    return static_cast<std::int16_t>(iField % kBoardSize);
}
constexpr std::int16_t FeldOf(std::int16_t iZeile, std::int16_t iSpalte)
{
    return static_cast<std::int16_t>(iZeile * kBoardSize + iSpalte);
}
constexpr bool OnBoard(std::int16_t iZeile, std::int16_t iSpalte)
{
    return iZeile >= 0 && iZeile < kBoardSize && iSpalte >= 0 && iSpalte < kBoardSize;
}

}  // namespace velmar
