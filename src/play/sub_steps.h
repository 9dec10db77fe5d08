#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board.h"
#include "search_record.h"

namespace velmar {

struct Game;

// What the search does between two event processings, one thing at a time:
// its Teilschritte, for those who follow it square by square.
enum class SubStepKind : std::uint8_t {
    Pass,        // the queen looks for a square, from `square` on
    RowTaken,    // `other` holds the row of `square`: the row is skipped whole
    Test,        // the attack test of `square` begins
    Compare,     // `square` held against the earlier queen `other`; `attack` says whether it attacks
    Place,       // the queen goes onto the free `square`
    NextRow,     // no square of the row was free: on to the row of `square`
    Fail,        // the queen found no square after the last row: its marker goes beside the board
    LastSquare,  // the queen before stood on the last square: it goes beside the board too
    Advance,     // the queen moves on from `square`, where its marker stays, by one square
    Limit,       // only queen 0 could move: the run ends without a solution
    Events,      // the backtracking step processes events
    Solved,      // eight queens stand
};

struct SubStep {
    SubStepKind kind = SubStepKind::Pass;
    std::int16_t dame = kNone;
    std::int16_t square = kNone;
    std::int16_t other = kNone;
    Attack attack;
    // Where each marker stands after it, kNone when beside the board.
    std::array<std::int8_t, kQueens> markers{};
    SearchCounts counts;  // of the run, after it
};

// The Teilschritte from the game as it stands, stopped after a backtracking
// step or before a run's first one, up to the next backtracking step's last
// event processing, or to the run's end. The game is left alone: they are
// worked out square by square, as the search tests them.
std::vector<SubStep> SubStepsFrom(const Game& game);

// Every Teilschritt of the run the game stands in, from its step 0 up to the
// game's step, or to the run's end when the game stands there; worked out
// unseen, the game left alone. `visit` gets the step each belongs to.
void WalkRun(const Game& game, const std::function<void(std::int64_t step, const SubStep&)>& visit);

}  // namespace velmar
