#pragma once

#include <functional>

#include "pacer.h"
#include "win32.h"

namespace velmar::win32 {

// What every message loop of the program needs to hand a message on: in the
// main window and in the Suchverlauf the command table's keys first, then the
// dialog keys (Tab, Enter, Escape, Alt with a letter) of the open modal dialog
// or of the window the message is for.
struct InputRouting {
    HWND mainWindow = nullptr;
    HACCEL keys = nullptr;
    HWND modalDialog = nullptr;
    // Where the learner watches the search: its keys are the main window's.
    HWND historyWindow = nullptr;
    // Keys of a pane of its own that go before the command table's; true when taken.
    std::function<bool(const MSG&)> paneKeys;
};

void RouteMessage(MSG& message, const InputRouting& routing);

// Handles the messages that have queued up and paints, without waiting. A
// WM_QUIT is left for the outermost loop.
void PumpPendingMessages(const InputRouting& routing);

// The steady clock, and waiting in the message queue: it never sleeps past input.
class MessageClock final : public ui::PaceClock {
public:
    explicit MessageClock(const InputRouting& routing) : routing_(routing) {}

    TimePoint Now() const override;
    void WaitForEvents(TimePoint deadline) override;

private:
    const InputRouting& routing_;
};

}  // namespace velmar::win32
