// velmar-replay random|pairs: one line for every start of the search, run
// through the real game with a view that draws nothing.
#include <cstdio>
#include <string_view>
#include <thread>

#include "replay.h"

int main(int argc, char* argv[])
{
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode != "random" && mode != "pairs") {
        std::fputs("usage: velmar-replay random|pairs\n", stderr);
        return 2;
    }
    const unsigned threads = std::thread::hardware_concurrency();
    const auto reports =
        mode == "random" ? velmar::replay::ReplayRandomStarts(threads) : velmar::replay::ReplayHandPairs(threads);
    for (const auto& report : reports) {
        std::printf("%s\n", velmar::replay::FormatLine(report).c_str());
    }
    return 0;
}
