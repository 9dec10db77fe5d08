#pragma once

#include <cstdint>

namespace velmar {

struct Game;

// A random square is the random number times 63, rounded down: never square 63.
inline constexpr std::int16_t kDrawableSquares = 63;

enum class SearchEnd {
    Ignored,   // a search was already running
    Solved,    // eight queens stand
    Stopped,   // "Stop": the board waits in resume mode
    Limit,     // only moving queen 0 could go on; the run's first queens are back
    Unloaded,  // the window closed during the search
};

// What one click's search did: the backtracking steps it took and the squares
// it tried, each with one attack test.
struct SearchRun {
    SearchEnd end = SearchEnd::Ignored;
    std::int64_t backtrackingSteps = 0;
    std::int64_t squaresTried = 0;
};

// "Lösung"/"Weiter": completes the board by a depth-first search in row-major
// order, from the queens on the board, from the resume square of a stopped
// search, or from two random queens on an empty board.
SearchRun cmdStart_Click(Game& game);

// cmdStart_Click, with a Stop that arrives at the event processing of the
// search's `stepsBeforeStop`th backtracking step from now (0: none).
SearchRun RunSearch(Game& game, std::int64_t stepsBeforeStop);

// Interrupts the running search at its current backtracking step.
void cmdStop_Click(Game& game);

// "Einzelschritt": "Weiter" followed by a Stop that arrives at the next event
// processing, so the search goes exactly one backtracking step further.
SearchRun SingleStep(Game& game);

}  // namespace velmar
