#include "browser_clock.h"

#include <algorithm>

#include <emscripten/emscripten.h>

// The page's yield: a timer for a wait, and for none a message, which no
// browser holds back as it holds back timers set from timers.
// clang-format off
EM_ASYNC_JS(void, velmar_js_yield, (int milliseconds), {
    await Module.page.yieldToBrowser(milliseconds);
});
// clang-format on

namespace velmar::web {
namespace {

// Short enough that input waits no longer than a frame, long enough to leave the browser its time.
constexpr std::chrono::milliseconds kLongestSleep(4);

}  // namespace

ui::PaceClock::TimePoint BrowserClock::Now() const
{
    if (readsLeft_-- <= 0) {
        seen_ = std::chrono::steady_clock::now();
        readsLeft_ = kReadsPerLook - 1;
    }
    return seen_;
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

// Time passes in the browser meanwhile: the next reading of the clock looks.
void BrowserClock::YieldToBrowser(int milliseconds)
{
    velmar_js_yield(milliseconds);
    readsLeft_ = 0;
}

}  // namespace velmar::web
