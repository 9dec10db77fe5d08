#pragma once

namespace velmar {

struct Game;

// "Zurück": takes back the last queen. In resume mode it gives up the pending
// queen and the stopped search and keeps the fixed queens. Placing mode stays
// as it was; while a search runs it does nothing.
void TakeBack(Game& game);

// "Lösungen": shows the next (step 1) or previous (step -1) of the 92
// solutions, wrapping around, as if placed by hand; "Lösung k von 92". From a
// board that is none of them, the first or the last.
void ShowSolution(Game& game, int step);

}  // namespace velmar
