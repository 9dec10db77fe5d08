#pragma once

#include <QTest>
#include <QWidget>

namespace velmar::qt {

// How long a test waits for its window to be shown or to take the focus. Only
// a guard against hanging: on a busy machine the window system may answer late.
inline constexpr int kWindowWaitMs = 20'000;

inline bool WaitUntilExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, kWindowWaitMs);
}

inline bool WaitUntilActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, kWindowWaitMs);
}

}  // namespace velmar::qt
