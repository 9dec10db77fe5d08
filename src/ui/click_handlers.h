#pragma once

#include "board_view.h"

namespace velmar {
struct Game;
}

namespace velmar::ui {

// Runs the Click handler of a control of the main window, the same in every
// front end; the status line has none.
void ClickControl(Game& game, Control control);

}  // namespace velmar::ui
