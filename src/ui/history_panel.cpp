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

void HistoryPanel::FollowBoard()
{
    const PaceClock::TimePoint now = clock_.Now();
    const bool frameDue = !game_.bBusy || LevelOf(pacer_.tempo()).paintEveryStep || now - shownAt_ >= kFrame;
    if (FollowsTheSearch(pacer_.tempo(), game_.bBusy) && frameDue) {
        shownAt_ = now;
        Refresh();
    }
}

}  // namespace velmar::ui
