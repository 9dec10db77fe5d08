// "Sofort" for a textbook search, as every platform runs it: the run of all
// solutions of N = 12 with its record, beside the plain solver that is its
// limit, the median of several runs in milliseconds, and the record's bytes
// a placement. Plain C++ without a benchmark library, so that the same code
// runs natively, as velmar.exe's code under wine and as the page's WebAssembly
// in node (bench/textbook_sofort.sh builds and runs all three).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "textbook_search.h"

namespace {

using velmar::textbook::Goal;
using velmar::textbook::Problem;
using velmar::textbook::Strategy;

constexpr int kRuns = 7;

double MedianMilliseconds(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

void Measure(const char* name, Strategy strategy)
{
    const Problem problem{velmar::textbook::kMaxSize, strategy, Goal::All};
    long long placements = 0;
    double bytes = 0;
    const double recorded = MedianMilliseconds([&] {
        const velmar::textbook::TextbookRun run(problem);
        placements = run.lastStep();
        bytes = static_cast<double>(run.recordBytes()) / static_cast<double>(run.lastStep());
    });
    const double plain = MedianMilliseconds([&] { velmar::textbook::Solve(problem); });
    std::printf("%-20s %9lld placements  with its record %7.1f ms  plain %7.1f ms  record %.2f bytes a placement\n",
                name, placements, recorded, plain, bytes);
}

}  // namespace

int main()
{
    Measure("Eine Dame je Zeile", Strategy::Rows);
    Measure("Mit Vorausschau", Strategy::ForwardChecking);
    return 0;
}
