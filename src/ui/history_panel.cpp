#include "history_panel.h"

#include "run_steps.h"

namespace velmar::ui {

void HistoryPanel::SetOpen(bool open)
{
    open_ = open;
    port_.ShowHistoryWindow(open);
    Refresh();
}

void HistoryPanel::Refresh()
{
    if (!open_) {
        return;
    }
    if (lesson_.Active()) {
        ShowLesson();
        return;
    }
    if (!game_.bBusy && !game_.record.parts.empty() && RunIsCurrent(game_)) {
        LastStep(game_);  // for the slider over the whole run
    }
    const HistoryPage page = DescribeHistory(game_, texts_, notice_, subStep_);
    const bool announce = AnnouncesTheReason(pacer_.tempo(), game_.bBusy) && page.heard != heard_;
    if (announce) {
        heard_ = page.heard;
    }
    port_.ShowHistoryPage(page, announce);
}

void HistoryPanel::ShowLesson()
{
    const LessonView view = lesson_.View();
    const bool announce = (pacer_.tempo() == Tempo::Langsam || !view.playing) && view.heard != heard_;
    if (announce) {
        heard_ = view.heard;
    }
    port_.ShowLessonView(view, announce);
}

bool HistoryPanel::TickLesson()
{
    if (lesson_.Tick()) {
        Refresh();
    }
    return lesson_.playing();
}

void HistoryPanel::FollowBoard()
{
    if (lesson_.Active()) {
        return;  // the textbook search is shown instead, and Velmar's does not touch it
    }
    const PaceClock::TimePoint now = clock_.Now();
    const bool frameDue = !game_.bBusy || LevelOf(pacer_.tempo()).paintEveryStep || now - shownAt_ >= kFrame;
    if (FollowsTheSearch(pacer_.tempo(), game_.bBusy) && frameDue) {
        shownAt_ = now;
        Refresh();
    }
}

}  // namespace velmar::ui
