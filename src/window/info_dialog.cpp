#include "window/info_dialog.h"

#include "model/board_state.h"

namespace velmar {

void cmdClear_Click(Game& game)
{
    if (game.bBusy) {
        return;  // enabled again by a Stop click before the search has left its loop
    }
    const bool setzen = game.bSetzen;
    ClearBoard(game);
    game.bSetzen = setzen;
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
