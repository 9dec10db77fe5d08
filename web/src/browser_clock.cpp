#include "browser_clock.h"

#include <algorithm>

#include <emscripten/emscripten.h>

namespace velmar::web {
namespace {

// Short enough that input waits no longer than a frame, long enough to leave the browser its time.
constexpr std::chrono::milliseconds kLongestSleep(4);

}  // namespace

ui::PaceClock::TimePoint BrowserClock::Now() const
{
    return std::chrono::steady_clock::now();
}

void BrowserClock::WaitForEvents(TimePoint deadline)
{
    while (Now() < deadline) {
        const auto left = std::chrono::floor<std::chrono::milliseconds>(deadline - Now());
        YieldToBrowser(static_cast<int>(std::clamp(left, std::chrono::milliseconds(0), kLongestSleep).count()));
        if (handleInput_()) {
            return;
        }
    }
}

void YieldToBrowser(int milliseconds)
{
    emscripten_sleep(static_cast<unsigned>(milliseconds));
}

}  // namespace velmar::web
