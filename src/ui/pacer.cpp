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
    ShowBoardAtLeastOnceAFrame(LevelOf(tempo_).paintEveryStep);
    window_.HandleEvents();
    // After a pause, a new search's or a dialog's, the beat starts afresh: a whole step from now.
    if (clock_.Now() - lastStep_ > StepTime() + kFrame) {
        lastStep_ = clock_.Now();
    }
    TimePoint due = lastStep_ + StepTime();
    while (!window_.SearchInterrupted() && clock_.Now() < due) {
        clock_.WaitForEvents(due);
        due = lastStep_ + StepTime();  // the tempo may have changed meanwhile
    }
    lastStep_ = due;
}

}  // namespace velmar::ui
