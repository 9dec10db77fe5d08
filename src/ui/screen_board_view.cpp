#include "screen_board_view.h"

#include <utility>

namespace velmar::ui {

ScreenBoardView::ScreenBoardView(PaceClock& clock, BoardPainter& painter)
    : clock_(clock), pacer_(clock, *this), record_(painter, texts_)
{
    for (const layout::ControlLayout& control : layout::kControls) {
        enabled_.at(static_cast<std::size_t>(control.control)) = control.enabled;
        if (control.control == Control::cmdCheck) {
            checkButtonVisible_ = control.visible;
        }
    }
}

void ScreenBoardView::ShowBoard()
{
    record_.Show();
    showScheduled_ = false;
    PaintBoardNow();
    history_.FollowBoard();
}

bool ScreenBoardView::ShowScheduledBoard()
{
    // During a search the flag stays set: the show is still owed, and further marker moves
    // schedule no second one.
    if (!showScheduled_ || game_.bBusy) {
        return false;
    }
    ShowBoard();
    return true;
}

void ScreenBoardView::SetSquareColour(std::int16_t iField, Colour colour)
{
    record_.SetSquareColour(iField, colour);
}

void ScreenBoardView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    record_.MoveMarker(iDame, top, left);
    ScheduleOnce();
}

void ScreenBoardView::MarkerToFront(std::int16_t iDame)
{
    record_.MarkerToFront(iDame);
    ScheduleOnce();
}

void ScreenBoardView::ScheduleOnce()
{
    if (!std::exchange(showScheduled_, true)) {
        ScheduleShowBoard();
    }
}

// The hover hint repeats its text at every move of the mouse; a screen reader hears only a change.
void ScreenBoardView::SetStatusText(std::string_view text)
{
    if (statusText_ != text) {
        statusText_ = text;
        ShowStatusText(texts_.Written(text));
    }
}

void ScreenBoardView::SetStartCaption(std::string_view caption)
{
    startCaption_ = caption;
    ShowStartCaption(texts_(caption));
}

void ScreenBoardView::SetLanguage(Language language)
{
    texts_.SetLanguage(language);
    ShowStatusText(texts_.Written(statusText_));
    ShowStartCaption(texts_(startCaption_));
    record_.Rename();
    ShowLanguage();
    history_.Refresh();
}

void ScreenBoardView::SetButtonEnabled(Control button, bool enabled)
{
    // The first comparison is with the layout's state from the constructor, so a front end must
    // build its buttons in that state.
    if (std::exchange(enabled_.at(static_cast<std::size_t>(button)), enabled) != enabled) {
        ShowButtonEnabled(button, enabled);
    }
}

void ScreenBoardView::SetCheckButtonVisible(bool visible)
{
    checkButtonVisible_ = visible;
    ShowCheckButton(visible);
}

void ScreenBoardView::ProcessPendingEvents()
{
    pacer_.Step();
}

void ScreenBoardView::ShowInfoDialog()
{
    infoOpen_ = true;
    RunInfoDialog();
    infoOpen_ = false;
}

}  // namespace velmar::ui
