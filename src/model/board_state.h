#pragma once

#include <array>
#include <cstdint>

namespace velmar {

class BoardView;

inline constexpr std::int16_t kQueens = 8;
inline constexpr std::int16_t kSquares = 64;
inline constexpr std::int16_t kNone = -1;
inline constexpr std::int16_t kParkingColumn = -2;

constexpr std::int16_t ZeileOf(std::int16_t iField) { return static_cast<std::int16_t>(iField / 8); }
constexpr std::int16_t SpalteOf(std::int16_t iField) { return static_cast<std::int16_t>(iField % 8); }
constexpr std::int16_t FeldOf(std::int16_t iZeile, std::int16_t iSpalte)
{
    return static_cast<std::int16_t>(iZeile * 8 + iSpalte);
}

// The one game of the main window: its state and the window it is shown in.
// Everything is zero at creation; the Load handler then resets it.
struct Game {
    explicit Game(BoardView& boardView) : view(boardView) {}

    BoardView& view;

    // Slot i (0..7) holds queen i. Slot 8 takes the pending position while a
    // test runs one slot past a full board.
    std::array<std::int16_t, kQueens + 1> DameZeile{};
    std::array<std::int16_t, kQueens + 1> DameSpalte{};
    std::int16_t iAnzahl = 0;  // fixed queens, and the slot of the next one
    bool bSetzen = false;      // a click on a square places the next queen
    bool bStop = false;        // a stopped search waits to be resumed
    bool bBusy = false;        // a search runs
    std::int16_t iLastZeile = 0;  // pending position: where the pending queen's marker stands
    std::int16_t iLastSpalte = 0;
    bool bUnloaded = false;  // the window is closing; a running search ends at its next step
};

// Empty board, markers parked, status cleared, placing and resume mode off.
void ClearBoard(Game& game);

// Writes the parking values into slot iDame, moves its marker there and empties the slot.
void ParkDame(Game& game, std::int16_t iDame);

void Form_Load(Game& game);
// The window is closing, by "Ende" or its close box.
void Form_Unload(Game& game);

}  // namespace velmar
