#pragma once

#include <cstdint>
#include <cstdlib>

#include "board_state.h"
#include "search_record.h"

namespace velmar {

// The squares of row iZeile that the queen in slot iDame attacks along its
// column or a diagonal: bit s for column s. An empty slot attacks none.
// Inline: the search asks it for every queen in every row it scans.
inline unsigned RowAttacks(const Game& game, std::int16_t iDame, std::int16_t iZeile)
{
    const auto column = [](int spalte) { return spalte >= 0 && spalte < kBoardSize ? 1U << spalte : 0U; };
    const std::int16_t zeile = game.DameZeile[iDame];
    const std::int16_t spalte = game.DameSpalte[iDame];
    unsigned attacked = column(spalte);
    // An empty slot (-1, -1) lies on no diagonal of the board.
    if (zeile != kNone) {
        const int distance = std::abs(zeile - iZeile);
        attacked |= column(spalte - distance) | column(spalte + distance);
    }
    return attacked;
}

// The first queen in slots 0..iDame-1, in slot order, that shares the
// square's column or a diagonal; kNone when none does. Rows are the callers' business.
std::int16_t FirstAttackingDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte);

// That queen, and the line along which it attacks.
Attack FirstAttacker(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte);

// True when no queen in slots 0..iDame-1 shares the square's column or a diagonal.
inline bool CheckDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    return FirstAttackingDame(game, iDame, iZeile, iSpalte) == kNone;
}

// Why a square is taken for the next queen: the first of `queens` that shares
// its row, its column or a diagonal.
Attack AttackOn(const Lineup& queens, std::int16_t iField);

// Where the last counted slot, iAnzahl-1, counts during a square test.
enum class LastSlot {
    AsStored,
    AtPendingPosition,  // the pending queen counts where its marker stands, not at its resume square
};

// Whether a free square becomes the next queen's entry, slot iAnzahl.
enum class Store { No, IntoNextSlot };

// May the next queen (slot iAnzahl) stand on square iField? Refusals write
// "... besetztes Feld  ..." to the status line.
bool CheckFeld(Game& game, std::int16_t iField, LastSlot vLast = LastSlot::AsStored, Store vStore = Store::No);

}  // namespace velmar
