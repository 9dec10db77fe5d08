#include "event_loop_clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmar::qt {

ui::PaceClock::TimePoint EventLoopClock::Now() const
{
    return std::chrono::steady_clock::now();
}

void EventLoopClock::WaitForEvents(TimePoint deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
    if (left.count() <= 0) {
        return;
    }
    QTimer wakeUp;  // an event at the deadline, should no input come first
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.start(left);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace velmar::qt
