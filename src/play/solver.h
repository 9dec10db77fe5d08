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

// What one run did: the backtracking steps the search loop took and the
// attack tests it made.
struct SearchRun {
    SearchEnd end = SearchEnd::Ignored;
    std::int64_t backtrackingSteps = 0;
    std::int64_t attackTests = 0;
};

// "Lösung"/"Weiter": completes the board by a depth-first search in row-major
// order, from the queens on the board, from the resume square of a stopped
// search, or from two random queens on an empty board.
SearchRun cmdStart_Click(Game& game);

// Interrupts the running search at its current backtracking step.
void cmdStop_Click(Game& game);

// "Einzelschritt": "Weiter" followed by a Stop that arrives at the next event
// processing, so the search goes exactly one backtracking step further.
SearchRun SingleStep(Game& game);

}  // namespace velmar
