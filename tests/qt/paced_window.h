#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include <QAction>
#include <QTest>

#include "frm_velmar.h"
#include "placement.h"
#include "window_wait.h"

namespace velmar::qt {

using std::chrono::milliseconds;

// Time jumps to each deadline the pacer waits for, after the window has handled
// its events; a scripted input can arrive on the way.
class JumpingClock final : public ui::PaceClock {
public:
    TimePoint Now() const override { return now; }
    void WaitForEvents(TimePoint deadline) override
    {
        QCoreApplication::processEvents();
        if (input && inputAt <= deadline) {
            now = inputAt;
            std::exchange(input, nullptr)();
            return;
        }
        now = deadline;
    }

    milliseconds Elapsed() const { return std::chrono::duration_cast<milliseconds>(now - kStart); }

    static constexpr TimePoint kStart{std::chrono::hours(1)};
    TimePoint now = kStart;
    TimePoint inputAt;
    std::function<void()> input;
};

// The main window with a clock that jumps, at a tempo of the test's choice.
class PacedWindowTest : public ::testing::Test {
protected:
    void Open(ui::Tempo tempo)
    {
        window.emplace(tempo, &clock);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(WaitUntilActive(&*window));
    }
    void PlaceByHand(std::int16_t first, std::int16_t second)
    {
        cmdSetzen_Click(window->game());
        Feld_Click(window->game(), first);
        Feld_Click(window->game(), second);
    }
    QAction* Item(const QString& text) const
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == text) {  // the key follows a tab
                return action;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    QAbstractButton* Button(Control control) const { return window->controls().button(control); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&*window, static_cast<Qt::Key>(key), modifiers);
    }

    JumpingClock clock;
    std::optional<FrmVelmar> window;
};

}  // namespace velmar::qt
