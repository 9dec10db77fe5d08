#pragma once

#include <cstdint>

namespace velmar {

struct Game;

// True when no queen in slots 0..iDame-1 shares the square's column or a
// diagonal. Rows are the callers' business.
bool CheckDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte);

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
