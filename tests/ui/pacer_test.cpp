/*
 * Checks how the pacer spaces the steps of a search, without any real waiting. One scripted object
 * serves as both clock and window: its time moves on when the pacer waits, and queued inputs run
 * once their moment is reached. Each test therefore knows to the millisecond when a step returns,
 * and can count how often the board was shown and events were handled.
 */
#include "pacer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace velmar::ui {
namespace {

using std::chrono::milliseconds;
using TimePoint = PaceClock::TimePoint;

// Time that moves only when the pacer waits, and input that arrives at set moments.
class ScriptedWindow final : public PaceClock, public PacedWindow {
public:
    TimePoint Now() const override { return now; }
    void WaitForEvents(TimePoint deadline) override
    {
        ++waits;
        const auto next = inputs.begin();
        // Jumps to the next input or to the deadline, whichever is earlier. A wait can thus end
        // early, and the pacer has to wait again for the rest of its step.
        now = next != inputs.end() && next->first < deadline ? next->first : deadline;
        HandleEvents();
    }
    void ShowBoard() override { ++boardsShown; }
    void HandleEvents() override
    {
        ++eventsHandled;
        while (!inputs.empty() && inputs.begin()->first <= now) {
            // The input is taken out of the queue before it runs, so it can queue others or move
            // the time without being run twice.
            const auto input = inputs.begin()->second;
            inputs.erase(inputs.begin());
            input();
        }
    }
    bool SearchInterrupted() const override { return stopped; }

    // Moments are given relative to kStart, like the values of Elapsed.
    void At(milliseconds when, std::function<void()> input) { inputs.emplace(kStart + when, std::move(input)); }
    milliseconds Elapsed() const { return std::chrono::duration_cast<milliseconds>(now - kStart); }

    static constexpr TimePoint kStart{std::chrono::hours(1)};  // the machine has been up a while
    TimePoint now = kStart;
    std::multimap<TimePoint, std::function<void()>> inputs;
    bool stopped = false;
    int waits = 0;
    int boardsShown = 0;
    int eventsHandled = 0;
};

class PacerTest : public ::testing::Test {
protected:
    // The moments at which `steps` event processings of a search return.
    std::vector<milliseconds> Steps(int steps)
    {
        std::vector<milliseconds> returned;
        for (int i = 0; i < steps; ++i) {
            pacer.Step();
            returned.push_back(window.Elapsed());
        }
        return returned;
    }

    ScriptedWindow window;
    // The same object is passed twice, once as the clock and once as the window to paint.
    Pacer pacer{window, window};
};

TEST_F(PacerTest, EachStepReturnsAtItsDueTimeShowingTheBoardAndHandlingInput)
{
    // A step takes 10 ms at "Mittel" and 100 ms at "Langsam". The beat carries over the change:
    // the last step returned at 30, so the next ones follow at 130 and 230.
    pacer.SetTempo(Tempo::Mittel);
    EXPECT_EQ(Steps(3), (std::vector<milliseconds>{milliseconds(10), milliseconds(20), milliseconds(30)}));
    EXPECT_EQ(window.boardsShown, 3) << "from \"Mittel\" on every step is painted";

    pacer.SetTempo(Tempo::Langsam);
    EXPECT_EQ(Steps(2), (std::vector<milliseconds>{milliseconds(130), milliseconds(230)}));
}

TEST_F(PacerTest, InputIsHandledWhileTheStepWaits)
{
    pacer.SetTempo(Tempo::Langsam);
    milliseconds handledAt(-1);
    window.At(milliseconds(40), [&] { handledAt = window.Elapsed(); });

    // The input at 40 ms interrupts the wait but must not shorten the step.
    EXPECT_EQ(Steps(1), std::vector<milliseconds>{milliseconds(100)});
    EXPECT_EQ(handledAt, milliseconds(40));
}

TEST_F(PacerTest, AStopDuringTheWaitEndsTheStepAtOnce)
{
    pacer.SetTempo(Tempo::Langsam);
    window.At(milliseconds(130), [&] { window.stopped = true; });

    // The second step was due at 200 but returns at 130 with the stop; the third finds the search
    // stopped already and takes no time.
    EXPECT_EQ(Steps(3), (std::vector<milliseconds>{milliseconds(100), milliseconds(130), milliseconds(130)}))
        << "the stopped search's last processings do not wait either";
}

TEST_F(PacerTest, AStoppedSearchLeavesInputQueuedForItsEnd)
{
    for (const Tempo tempo : {Tempo::Langsam, Tempo::Sofort}) {
        pacer.SetTempo(tempo);
        window.stopped = true;
        // Moves on by a frame, so that "Sofort", which handles input once a frame, would otherwise
        // be due to do so.
        window.now += kFrame;
        bool handled = false;
        window.At(window.Elapsed(), [&] { handled = true; });  // "Einzelschritt" again, pressed at once
        const int eventsHandled = window.eventsHandled;

        Steps(2);  // the processings of a two-level step's last levels
        EXPECT_FALSE(handled) << "at " << static_cast<int>(tempo);
        EXPECT_EQ(window.eventsHandled, eventsHandled);
        // The input was rightly left in the queue; it must not reach the next round.
        window.inputs.clear();
    }
}

TEST_F(PacerTest, AChangeOfTempoAppliesToTheStepThatWaits)
{
    pacer.SetTempo(Tempo::Langsam);
    window.At(milliseconds(130), [&] { pacer.SetTempo(Tempo::Mittel); });
    window.At(milliseconds(155), [&] { pacer.SetTempo(Tempo::Sofort); });

    // The second step was due at 100 + 100 = 200. The new tempo is counted from the step before,
    // 100 + 10 = 110, which has passed, so the step returns at once.
    EXPECT_EQ(Steps(2), (std::vector<milliseconds>{milliseconds(100), milliseconds(130)}))
        << "at \"Mittel\" the waiting step was due at 110 already";
    // The next four steps are due at 120, 130, 140 and 150. The beat runs on from 110 rather than
    // from 130, so the first two do not wait.
    EXPECT_EQ(Steps(4).back(), milliseconds(150)) << "then 100 steps a second, keeping the beat";
    const int waits = window.waits;
    EXPECT_EQ(Steps(1), std::vector<milliseconds>{milliseconds(155)});
    EXPECT_EQ(Steps(50).back(), milliseconds(155)) << "\"Sofort\" never waits";
    // That step was due at 160; its single wait ended at 155 with the input that changed the
    // tempo.
    EXPECT_EQ(window.waits, waits + 1) << "only the step that was waiting when the tempo became \"Sofort\"";
}

TEST_F(PacerTest, SofortHandlesInputAndPaintsOnceAFrameAndNeverWaits)
{
    pacer.SetTempo(Tempo::Sofort);
    Steps(100);
    EXPECT_EQ(window.waits, 0);
    // Time does not move during these steps, so they all fall into one frame and only the first
    // handles events.
    EXPECT_EQ(window.eventsHandled, 1);
    window.now += kFrame;
    Steps(100);
    EXPECT_EQ(window.eventsHandled, 2);
    EXPECT_EQ(window.boardsShown, 2);
}

TEST_F(PacerTest, SchnellHandlesInputAtEveryStepAndShowsTheBoardOnceAFrame)
{
    pacer.SetTempo(Tempo::Schnell);
    const std::vector<milliseconds> returned = Steps(48);
    EXPECT_EQ(returned.back(), milliseconds(48));
    // A lower bound, because waiting handles events as well and adds to the count.
    EXPECT_GE(window.eventsHandled, 48);
    // The 48 steps begin at 0 to 47 ms, so the frame at 48 is not reached any more.
    EXPECT_EQ(window.boardsShown, 3) << "at 0, 16 and 32 ms";
}

TEST_F(PacerTest, ANewSearchStartsTheBeatAfreshAWholeStepLater)
{
    pacer.SetTempo(Tempo::Mittel);
    EXPECT_EQ(Steps(1), std::vector<milliseconds>{milliseconds(10)}) << "a search's first step waits too";
    window.now += milliseconds(50);  // the search ended, and the next one starts
    // By the old beat the next steps were due at 20, 30 and 40, all past at 60. Counting starts
    // again at 60 instead, which gives 70, 80 and 90.
    EXPECT_EQ(Steps(3), (std::vector<milliseconds>{milliseconds(70), milliseconds(80), milliseconds(90)}))
        << "no burst of steps to catch up";
}

TEST(PacerHeldUpTest, AStepHeldUpByASlowFrameIsCaughtUpAndOneHeldUpByADialogIsNot)
{
    struct Case {
        milliseconds heldUp;
        milliseconds eleventhStep;  // the one held up
        milliseconds fiftiethStep;
    };
    // After 40 ms the beat is kept: the steps due up to 50 return at once, and the fiftieth is on
    // time. After 500 ms it starts again at 510, so the eleventh step returns at 511 and the
    // fiftieth 39 steps later at 550. The point between the two at which catching up ends is not
    // fixed here.
    for (const Case& held : {Case{milliseconds(40), milliseconds(50), milliseconds(50)},
                             Case{milliseconds(500), milliseconds(511), milliseconds(550)}}) {
        ScriptedWindow window;
        Pacer pacer{window, window};
        pacer.SetTempo(Tempo::Schnell);
        // Moves the clock on from within an input, as a slow handler or a modal dialog would.
        window.At(milliseconds(10), [&] { window.now += held.heldUp; });  // inside the eleventh step's input
        std::vector<milliseconds> returned;
        for (int i = 0; i < 50; ++i) {
            pacer.Step();
            returned.push_back(window.Elapsed());
        }
        EXPECT_EQ(returned[10], held.eleventhStep) << "held up " << held.heldUp.count() << " ms";
        EXPECT_EQ(returned.back(), held.fiftiethStep) << "held up " << held.heldUp.count() << " ms";
    }
}

}  // namespace
}  // namespace velmar::ui
