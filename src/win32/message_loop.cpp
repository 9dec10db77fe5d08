#include "message_loop.h"

#include <chrono>

namespace velmar::win32 {

void RouteMessage(MSG& message, const InputRouting& routing)
{
    // The top-level window the message is for: the command table's keys run
    // in the main window, even when pressed in the Suchverlauf.
    HWND window = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    const bool gameKeys = window != nullptr && (window == routing.mainWindow || window == routing.historyWindow);
    if (gameKeys && routing.paneKeys && routing.paneKeys(message)) {
        return;
    }
    if (gameKeys && routing.keys != nullptr && TranslateAcceleratorW(routing.mainWindow, routing.keys, &message) != 0) {
        return;
    }
    HWND dialog = routing.modalDialog != nullptr ? routing.modalDialog : window;
    if (dialog != nullptr && IsDialogMessageW(dialog, &message) != 0) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void PumpPendingMessages(const InputRouting& routing)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (message.message == WM_QUIT) {
            // The peek has already removed WM_QUIT, so it is posted again with its exit code.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        RouteMessage(message, routing);
    }
}

MessageClock::TimePoint MessageClock::Now() const
{
    return std::chrono::steady_clock::now();
}

void MessageClock::WaitForEvents(TimePoint deadline)
{
    // Rounded up, since truncation would turn 0.3 ms into 0 and return before the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
    if (left.count() <= 0) {
        return;
    }
    // Any message ends the wait, so it can return before the deadline.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left.count()), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    PumpPendingMessages(routing_);
}

}  // namespace velmar::win32
