#pragma once

namespace velmar {

struct Game;

// "Tipp": can the queens on the board, the pending one included, still be
// completed? Says "... lösbar ..." or "... nicht lösbar ..." and, when they
// can, paints the squares where the next queen keeps a completion possible.
// Changes no queen, slot, count or mode.
void ShowHint(Game& game);

// After the squares were repainted: the hint's squares again, as long as the
// queens stand as they did; otherwise the hint is forgotten.
void RepaintHint(Game& game);

// The board is about to change under a search: the hint's squares get their
// checkerboard colour back and the hint is forgotten.
void ForgetHint(Game& game);

}  // namespace velmar
