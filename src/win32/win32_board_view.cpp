#include "win32_board_view.h"

#include <utility>

#include "text.h"

namespace velmar::win32 {

Win32BoardView::Win32BoardView(const MainWindowControls& controls, Brett& brett, FrmInfo& info, HistoryWindow& history,
                               const InputRouting& routing, ui::PaceClock& clock, std::function<void()> showLanguage)
    : ScreenBoardView(clock, brett),
      controls_(controls),
      info_(info),
      history_(history),
      routing_(routing),
      showLanguage_(std::move(showLanguage))
{}

// The board follows the markers when the pacer shows it, or when the running handler returns.
void Win32BoardView::ScheduleShowBoard()
{
    PostMessageW(controls_.window, kShowBoardMessage, 0, 0);
}

// One paint of the window, now: a search at "Sofort" gives the message loop no time for it.
void Win32BoardView::PaintBoardNow()
{
    RedrawWindow(controls_.window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32BoardView::ShowStatusText(std::string_view text)
{
    SetWindowTextW(controls_.control(Control::lblStatus), Widen(text).c_str());
}

// A button that loses its enabled state gives the focus on, as dialogs do, so
// that the keyboard is never left on a dead control.
void Win32BoardView::ShowButtonEnabled(Control button, bool enabled)
{
    HWND control = controls_.control(button);
    if (!enabled && GetFocus() == control) {
        SetFocus(GetNextDlgTabItem(controls_.window, control, FALSE));
    }
    EnableWindow(control, enabled ? TRUE : FALSE);
}

void Win32BoardView::ShowStartCaption(std::string_view caption)
{
    SetWindowTextW(controls_.control(Control::cmdStart), Widen(caption).c_str());
}

void Win32BoardView::ShowCheckButton(bool visible)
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

void Win32BoardView::HandleEvents()
{
    PumpPendingMessages(routing_);
}

void Win32BoardView::RunInfoDialog()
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

}  // namespace velmar::win32
