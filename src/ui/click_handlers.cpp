/*
 * Leads a control to its Click handler, so front ends need just the control's identifier and share
 * one mapping.
 */
#include "click_handlers.h"

#include "commands.h"
#include "free_squares.h"
#include "placement.h"
#include "solver.h"

namespace velmar::ui {

void ClickControl(Game& game, Control control)
{
    // There is no default case, so a compiler that checks enum switches can warn when a new
    // control lacks one.
    switch (control) {
    case Control::cmdInfo:
        cmdInfo_Click(game);
        break;
    case Control::cmdClear:
        cmdClear_Click(game);
        break;
    case Control::cmdSetzen:
        cmdSetzen_Click(game);
        break;
    case Control::cmdStart:
        cmdStart_Click(game);
        break;
    case Control::cmdStop:
        cmdStop_Click(game);
        break;
    case Control::cmdExit:
        cmdExit_Click(game);
        break;
    case Control::cmdCheck:
        cmdCheck_Click(game);
        break;
    case Control::chkColor:
        chkColor_Click(game);
        break;
    // A click here is accepted and changes nothing.
    case Control::lblStatus:
        break;
    }
}

}  // namespace velmar::ui
