#pragma once

#include <cstdint>

namespace velmar {

struct Game;

// Placing mode on; a full board is cleared first.
void cmdSetzen_Click(Game& game);

// In placing mode, places the next queen on square iField if the square test
// allows it. In resume mode the pending queen is fixed where its marker stands
// and the new queen becomes the pending one.
void Feld_Click(Game& game, std::int16_t iField);

// The hover hint: "... freies Feld ..." where a click would place the next queen.
void Feld_MouseMove(Game& game, std::int16_t iField);

}  // namespace velmar
