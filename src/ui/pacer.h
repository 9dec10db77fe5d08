#pragma once

#include <chrono>

#include "tempo.h"

namespace velmar::ui {

// Time, and waiting for input until a moment in time. The real one waits in
// the window's event loop; a test's can let time jump.
class PaceClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PaceClock() = default;
    virtual TimePoint Now() const = 0;
    // Handles input and paints until `deadline`, or until some input has been handled.
    virtual void WaitForEvents(TimePoint deadline) = 0;
};

// What the pacer asks of the window.
class PacedWindow {
public:
    virtual ~PacedWindow() = default;
    // The board on screen catches up with the game.
    virtual void ShowBoard() = 0;
    // Handles the input that has queued up and paints, without waiting.
    virtual void HandleEvents() = 0;
    // A handler has stopped the search or closed the window: no more waiting.
    virtual bool SearchInterrupted() const = 0;
};

// Paces a search's event processings to its tempo. At every paced tempo each
// step handles input, the board is shown at least once a frame (every step
// from "Mittel" on), and the step returns at its due time; a change of tempo
// applies at once. "Sofort" does not wait and handles input once a frame.
class Pacer {
public:
    Pacer(PaceClock& clock, PacedWindow& window) : clock_(clock), window_(window) {}

    Tempo tempo() const { return tempo_; }
    void SetTempo(Tempo tempo) { tempo_ = tempo; }

    // One event processing of the search.
    void Step();

private:
    using TimePoint = PaceClock::TimePoint;

    void ShowBoardAtLeastOnceAFrame(bool everyStep);
    std::chrono::microseconds StepTime() const { return LevelOf(tempo_).step; }

    PaceClock& clock_;
    PacedWindow& window_;
    Tempo tempo_ = kStartTempo;
    TimePoint lastStep_{};    // when the last step was due
    TimePoint lastReturn_{};  // when it returned to the search
    TimePoint lastFrame_{};
};

// No screen shows more frames than this.
inline constexpr std::chrono::milliseconds kFrame(16);

// A step held up longer than this, as by a dialog, starts the beat afresh.
inline constexpr std::chrono::milliseconds kLongestCatchUp(100);

}  // namespace velmar::ui
