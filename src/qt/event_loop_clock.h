#pragma once

#include "pacer.h"

namespace velmar::qt {

// The steady clock, and waiting in the window's event loop: input is handled
// and the window painted all the while, and nothing ever sleeps.
class EventLoopClock final : public ui::PaceClock {
public:
    TimePoint Now() const override;
    void WaitForEvents(TimePoint deadline) override;
};

}  // namespace velmar::qt
