/*
 * Click handlers that hand over to the view, apart from clearing, which changes the game itself
 * and is refused while a search runs.
 */
#include "commands.h"

#include "board_state.h"
#include "board_view.h"

namespace velmar {

void cmdClear_Click(Game& game)
{
    if (SearchStillRunning(game)) {
        return;
    }
    // ClearBoard switches placing mode off, so the mode is carried across it.
    const bool setzen = game.bSetzen;
    ClearBoard(game);
    game.bSetzen = setzen;
    game.record = {};  // the counts start again
}

void cmdExit_Click(Game& game)
{
    game.view.CloseWindow(Window::frmVelmar);
}

void cmdInfo_Click(Game& game)
{
    game.view.ShowInfoDialog();
}

void Command1_Click(Game& game)
{
    game.view.CloseWindow(Window::frmInfo);
}

void Label1_DblClick(Game& game)
{
    game.view.SetCheckButtonVisible(!game.view.IsCheckButtonVisible());
}

}  // namespace velmar
