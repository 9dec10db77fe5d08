#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "solver.h"

// Runs the real game on a view that draws nothing, for every start the
// search can be given, and reports what each run did.
namespace velmar::replay {

struct RunReport {
    std::int16_t first = 0;   // square of queen 0
    std::int16_t second = 0;  // square of queen 1
    SearchRun run;
    long eventProcessings = 0;
    std::array<std::pair<int, int>, 8> table{};  // row, column of each slot
};

// Every random start: queen 0 drawn on 0..62, queen 1 on any square 0..62 the square test accepts.
std::vector<RunReport> ReplayRandomStarts(unsigned threads);
// Every placement of two queens by hand: queen 0 on 0..63, queen 1 on any square the square test accepts.
std::vector<RunReport> ReplayHandPairs(unsigned threads);
// One of them.
RunReport ReplayHandPair(std::int16_t first, std::int16_t second);

// first, second, solution|limit, steps, processings, squares tried, eight slots as row,col; tab-separated.
std::string FormatLine(const RunReport& report);

}  // namespace velmar::replay
