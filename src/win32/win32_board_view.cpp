#include "win32_board_view.h"

#include <utility>

#include "text.h"

namespace velmar::win32 {

Win32BoardView::Win32BoardView(const MainWindowControls& controls, Brett& brett, const Palette& palette, FrmInfo& info,
                               const InputRouting& routing, ui::PaceClock& clock,
                               std::function<bool()> searchInterrupted)
    : controls_(controls),
      brett_(brett),
      palette_(palette),
      info_(info),
      routing_(routing),
      searchInterrupted_(std::move(searchInterrupted)),
      pacer_(clock, *this)
{}

void Win32BoardView::SetSquareColour(std::int16_t iField, Colour colour)
{
    brett_.SetFeldColour(iField, palette_(colour));
    board_.SetSquareColour(iField, colour);
}

// Only a change reaches the window: the hover hint repeats itself at every mouse move.
void Win32BoardView::SetText(HWND control, std::wstring& shown, std::wstring text)
{
    if (shown != text) {
        shown = std::move(text);
        SetWindowTextW(control, shown.c_str());
    }
}

void Win32BoardView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    board_.MoveMarker(iDame, top, left);
    ScheduleMarkers();
}

void Win32BoardView::MarkerToFront(std::int16_t iDame)
{
    board_.MarkerToFront(iDame);
    ScheduleMarkers();
}

void Win32BoardView::ScheduleMarkers()
{
    if (!markersScheduled_) {
        markersScheduled_ = true;
        PostMessageW(controls_.window, kShowBoardMessage, 0, 0);
    }
}

// The moved markers, then one paint of the window.
void Win32BoardView::ShowBoard()
{
    board_.Show();
    markersScheduled_ = false;
    RedrawWindow(controls_.window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32BoardView::PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place)
{
    brett_.PlaceDame(iDame, top, left, place);
}

void Win32BoardView::RaiseMarker(std::int16_t iDame)
{
    brett_.RaiseDame(iDame);
}

void Win32BoardView::NameSquare(std::int16_t iField, const std::string& name)
{
    brett_.NameFeld(iField, name);
}

void Win32BoardView::SetStatusText(std::string_view text)
{
    SetText(controls_.control(Control::lblStatus), statusText_, Widen(text));
}

// A button that loses its enabled state gives the focus on, as dialogs do, so
// that the keyboard is never left on a dead control.
void Win32BoardView::SetButtonEnabled(Control button, bool enabled)
{
    HWND control = controls_.control(button);
    if (!enabled && GetFocus() == control) {
        SetFocus(GetNextDlgTabItem(controls_.window, control, FALSE));
    }
    EnableWindow(control, enabled ? TRUE : FALSE);
}

void Win32BoardView::SetStartCaption(std::string_view caption)
{
    SetWindowTextW(controls_.control(Control::cmdStart), Widen(caption).c_str());
}

bool Win32BoardView::IsCheckButtonVisible() const
{
    return (GetWindowLongPtrW(controls_.control(Control::cmdCheck), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32BoardView::SetCheckButtonVisible(bool visible)
{
    ShowWindow(controls_.control(Control::cmdCheck), visible ? SW_SHOWNA : SW_HIDE);
}

CheckBoxValue Win32BoardView::ReadCheckBox() const
{
    switch (SendMessageW(controls_.control(Control::chkColor), BM_GETCHECK, 0, 0)) {
    case BST_CHECKED:
        return CheckBoxValue::Checked;
    case BST_INDETERMINATE:
        return CheckBoxValue::Grayed;
    default:
        return CheckBoxValue::Unchecked;
    }
}

void Win32BoardView::ProcessPendingEvents()
{
    pacer_.Step();
}

void Win32BoardView::HandleEvents()
{
    PumpPendingMessages(routing_);
}

bool Win32BoardView::SearchInterrupted() const
{
    return searchInterrupted_();
}

void Win32BoardView::ShowInfoDialog()
{
    info_.ShowModal();
}

void Win32BoardView::CloseWindow(Window window)
{
    if (window == Window::frmVelmar) {
        SendMessageW(controls_.window, WM_CLOSE, 0, 0);
    } else {
        info_.Close();
    }
}

void Win32BoardView::SeedRandom()
{
    random_.Seed();
}

double Win32BoardView::NextRandom()
{
    return random_.Next();
}

}  // namespace velmar::win32
