#pragma once

#include <cstdint>

#include "search_record.h"

namespace velmar {

struct Game;

// Why the game could not go to a step of its run.
enum class StepChoice {
    Done,
    SearchRunning,  // a search runs: stop it first
    NoRun,          // no run since the window was loaded or "Neu"
    BoardChanged,   // the board no longer stands as the run left it
    NotAStep,       // before the run's first step, or past its end
    PastTheEnd,     // the game stands at the run's end: there is nothing after it
};

// The run's backtracking steps so far: the step the game stands at.
std::int64_t CurrentStep(const Game& game);

// The game stands as the run ended, with eight queens or at the search's limit.
bool AtRunEnd(const Game& game);

// The run's last step at which it can stop: worked out unseen, once, and
// kept in the record while the run's course stays as it is.
std::int64_t LastStep(Game& game);

// "Schritt zurück" and the step field: the game exactly as the run stopped at
// its step n leaves it, queens, markers, buttons and "Weiter" alike; "Weiter"
// then goes on as the run would have. The run is run again from the start of
// its part that holds step n, with nothing shown. Going back before queens
// placed by hand into the stopped search takes them back, as Zurück does;
// going forward past that step again puts them back.
// Step 0 is the board as the run found it, before its first test: the
// queens it began with, a random start's two as if placed by hand, so that
// "Lösung" runs the same course again.
StepChoice GoToStep(Game& game, std::int64_t n);

// The game as the run ends: its last step, and on from there, which takes no
// event processing.
StepChoice GoToRunEnd(Game& game);

// "Lösung" from the queens on the board, run unseen to its end, while the
// game stays as it stands, at the run's step 0: GoToStep and GoToRunEnd then
// take it anywhere in that run. Needs a queen on the board: a random start
// would not be that of a link.
void StartRunUnseen(Game& game);

}  // namespace velmar
