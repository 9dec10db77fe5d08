#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "brett.h"
#include "control_ids.h"
#include "frm_info.h"
#include "history_window.h"
#include "layout.h"
#include "message_loop.h"
#include "screen_board_view.h"
#include "win32.h"

namespace velmar::win32 {

// The main window and its controls.
struct MainWindowControls {
    HWND window = nullptr;
    std::array<HWND, layout::kControls.size()> controls{};  // by Control

    HWND control(Control which) const { return controls.at(static_cast<std::size_t>(which)); }
};

// The board view on the main window's controls and its board.
class Win32BoardView final : public ui::ScreenBoardView {
public:
    // Posted to the main window when the markers have to catch up with the game.
    static constexpr UINT kShowBoardMessage = WM_APP + 1;

    // `showLanguage` shows every other text of every open window in the language of texts().
    Win32BoardView(const MainWindowControls& controls, Brett& brett, FrmInfo& info, HistoryWindow& history,
                   const InputRouting& routing, ui::PaceClock& clock, std::function<void()> showLanguage);

    CheckBoxValue ReadCheckBox() const override;
    void CloseWindow(Window window) override;

private:
    void ShowStatusText(std::string_view text) override;
    void ShowButtonEnabled(Control button, bool enabled) override;
    void ShowStartCaption(std::string_view caption) override;
    void ShowLanguage() override { showLanguage_(); }
    void ShowCheckButton(bool visible) override;
    void ScheduleShowBoard() override;
    void PaintBoardNow() override;
    void RunInfoDialog() override;
    void ShowHistoryWindow(bool open) override { history_.SetOpen(open); }
    void ShowHistoryPage(const ui::HistoryPage& page, bool announce) override { history_.Show(page, announce); }
    void ShowLessonView(const ui::LessonView& view, bool announce) override { history_.ShowLesson(view, announce); }
    void HandleEvents() override;

    const MainWindowControls& controls_;
    FrmInfo& info_;
    HistoryWindow& history_;
    const InputRouting& routing_;
    std::function<void()> showLanguage_;
};

}  // namespace velmar::win32
