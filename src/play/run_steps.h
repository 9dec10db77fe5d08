#pragma once

#include <cstdint>

namespace velmar {

struct Game;

// Why the game could not go to a step of its run.
enum class StepChoice {
    Done,
    SearchRunning,  // a search runs: stop it first
    NoRun,          // no run since the window was loaded or "Neu"
    BoardChanged,   // the board no longer stands as the run left it
    NotAStep,       // before the run's first step, or past its end
};

// The run's backtracking steps so far: the step the game stands at.
std::int64_t CurrentStep(const Game& game);

// "Schritt zurück" and the step field: the game exactly as the run stopped at
// its step n leaves it, queens, markers, buttons and "Weiter" alike; "Weiter"
// then goes on as the run would have. The run is run again from the start of
// its part that holds step n, with nothing shown. Going back before queens
// placed by hand into the stopped search takes them back, as Zurück does;
// going forward past that step again puts them back.
StepChoice GoToStep(Game& game, std::int64_t n);

}  // namespace velmar
