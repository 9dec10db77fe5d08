#include "pacer.h"

namespace velmar::ui {

void Pacer::ShowBoardAtLeastOnceAFrame(bool everyStep)
{
    const TimePoint now = clock_.Now();
    if (everyStep || now - lastFrame_ >= kFrame) {
        window_.ShowBoard();
        lastFrame_ = now;
    }
}

void Pacer::Step()
{
    // A stopped search only winds down to its end: input waits for that end,
    // since a handler run meanwhile would find the search still running.
    if (window_.SearchInterrupted()) {
        return;
    }
    if (tempo_ == Tempo::Sofort) {
        // Painting is the whole cost of the animation: handle input and paint once a frame.
        if (clock_.Now() - lastFrame_ < kFrame) {
            return;
        }
        window_.ShowBoard();
        window_.HandleEvents();
        lastFrame_ = clock_.Now();  // a dialog may have been open meanwhile
        return;
    }
    // A new search's beat starts afresh: between two processings of one search
    // lies only the search's own work, never a frame.
    const bool newSearch = clock_.Now() - lastReturn_ > kFrame;
    ShowBoardAtLeastOnceAFrame(LevelOf(tempo_).paintEveryStep);
    window_.HandleEvents();
    // So does the beat after a pause, a dialog's; a step held up less, by a slow frame, is caught up.
    if (newSearch || clock_.Now() - lastStep_ > StepTime() + kLongestCatchUp) {
        lastStep_ = clock_.Now();
    }
    TimePoint due = lastStep_ + StepTime();
    while (!window_.SearchInterrupted() && clock_.Now() < due) {
        clock_.WaitForEvents(due);
        due = lastStep_ + StepTime();  // the tempo may have changed meanwhile
    }
    lastStep_ = due;
    lastReturn_ = clock_.Now();
}

}  // namespace velmar::ui
