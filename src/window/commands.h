#pragma once

namespace velmar {

struct Game;

// "Neu": an empty board; placing mode stays as it was.
void cmdClear_Click(Game& game);
// "Ende": closes the main window, which ends the program.
void cmdExit_Click(Game& game);
// "Info": shows the info dialog and returns when it has been closed.
void cmdInfo_Click(Game& game);
// The dialog's "OK".
void Command1_Click(Game& game);
// A double-click on the dialog's text shows or hides "Check".
void Label1_DblClick(Game& game);

}  // namespace velmar
