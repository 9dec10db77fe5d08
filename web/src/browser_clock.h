#pragma once

#include <functional>

#include "pacer.h"

namespace velmar::web {

// The browser's clock, and waiting by yielding to the browser in short sleeps:
// the page paints and queues input meanwhile, and the core takes that input
// as soon as it has come.
class BrowserClock final : public ui::PaceClock {
public:
    // `handleInput` runs the queued input and tells whether there was any.
    explicit BrowserClock(std::function<bool()> handleInput) : handleInput_(std::move(handleInput)) {}

    TimePoint Now() const override;
    void WaitForEvents(TimePoint deadline) override;

private:
    std::function<bool()> handleInput_;
};

// Lets the browser run its queued tasks, input and painting, and comes back.
void YieldToBrowser(int milliseconds = 0);

}  // namespace velmar::web
