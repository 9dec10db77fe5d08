#pragma once

#include <functional>

#include "pacer.h"

namespace velmar::web {

// The browser's clock, and waiting by yielding to the browser in short sleeps:
// the page paints and queues input meanwhile, and the core takes that input
// as soon as it has come. Reading the browser's clock costs more than a step
// of the search at "Sofort", which reads it at every step: between two
// yields it is read only at every kReadsPerLook-th time, and the time seen
// last stands in for it otherwise.
class BrowserClock final : public ui::PaceClock {
public:
    static constexpr int kReadsPerLook = 64;

    // `handleInput` runs the queued input and tells whether there was any.
    explicit BrowserClock(std::function<bool()> handleInput) : handleInput_(std::move(handleInput)) {}

    TimePoint Now() const override;
    void WaitForEvents(TimePoint deadline) override;
    // Lets the browser run its queued tasks, input and painting, and comes back.
    void YieldToBrowser(int milliseconds = 0);

private:
    std::function<bool()> handleInput_;
    mutable TimePoint seen_{};
    mutable int readsLeft_ = 0;
};

}  // namespace velmar::web
