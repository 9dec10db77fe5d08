#pragma once

#include <cstdint>
#include <optional>

namespace velmar {

struct Game;

// True when no queen in slots 0..iDame-1 shares the square's column or a
// diagonal. Rows are the callers' business.
bool CheckDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte);

// May the next queen (slot iAnzahl) stand on square iField? Refusals write
// "... besetztes Feld  ..." to the status line.
// vLast: slot iAnzahl-1 counts at the pending position for the span of the test.
// vStore: when given at all, whatever its value, a free square becomes slot iAnzahl.
bool CheckFeld(Game& game, std::int16_t iField, bool vLast = false, std::optional<bool> vStore = std::nullopt);

}  // namespace velmar
