/*
 * Loads a game onto a silent view, clicks two squares and runs the search from there for the given
 * steps.
 */
#include "rehearsal.h"

#include "board_state.h"
#include "commands.h"
#include "placement.h"
#include "silent_view.h"
#include "solver.h"

namespace velmar::ui {

void RehearseTheSearch(std::int64_t steps)
{
    SilentView view;
    Game game{view};
    Form_Load(game);
    cmdSetzen_Click(game);
    Feld_Click(game, FeldOf(5, 2));
    Feld_Click(game, FeldOf(1, 3));
    RunSearch(game, steps);
}

}  // namespace velmar::ui
