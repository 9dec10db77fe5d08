#pragma once

namespace velmar {

struct Game;

// Ticked: marks every square the next queen may not take and counts the free
// ones. Unticked: back to the checkerboard.
void chkColor_Click(Game& game);

// Counts the free squares ("Frei :n" or "Alles besetzt"), giving free squares
// their checkerboard colour and, while the box is ticked, taken ones the
// occupied-square colour.
void cmdCheck_Click(Game& game);

}  // namespace velmar
