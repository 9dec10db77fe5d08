#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "gdi_objects.h"
#include "input_path.h"
#include "message_loop.h"
#include "search_history.h"
#include "textbook_pane.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// What the window asks of the game.
struct HistoryHandlers {
    std::function<void(ui::Input)> deliver;
    // The run's log at the current tempo, with or without the Teilschritte.
    std::function<std::string(bool subSteps)> log;
    // A notice on the page until the next input.
    std::function<void(std::string_view)> notice;
    LessonHandlers lesson;
};

// The Suchverlauf: a window of its own beside the main window, not modal,
// shown without taking the activation. It shows what the search does and
// why, and takes the player back to any step. Made at its first opening;
// the system destroys it with its owner, the main window.
class HistoryWindow {
public:
    // `pictured` is the main window, saved in one picture with this one;
    // `routing` learns the window, whose keys are the main window's.
    HistoryWindow(HINSTANCE instance, HWND pictured, InputRouting& routing, const GdiObjects& gdi, const Scale& scale,
                  const Palette& palette, HistoryHandlers handlers);
    HistoryWindow(const HistoryWindow&) = delete;
    HistoryWindow& operator=(const HistoryWindow&) = delete;

    // Opens beside the main window or closes; while the main window is not
    // yet on the screen, the opening waits for OwnerShown.
    void SetOpen(bool open);
    void OwnerShown();
    // The page reaches the controls a moment later, once the main window's
    // board is on the screen: only what differs from the page shown before.
    void Show(const ui::HistoryPage& page, bool announce);
    // A textbook search chosen: its pane instead of Velmar's, at once.
    void ShowLesson(const ui::LessonView& view, bool announce);
    // A key for the textbook pane, while it shows; true when it took it.
    bool TakeKey(const MSG& message) { return pane_ && pane_->TakeKey(message); }
    // Its words in the language of `texts`, at once if it is made, and its
    // parts laid out again around them.
    void ShowLanguage(const ui::Texts& texts);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SmallBoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Create();
    void BuildControls();
    void ShowTexts() const;
    void LayOut();
    int LayOutCounters(int width);
    int CountersWidth() const;
    void Place();
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    void OnCommand(int id);
    void Toggle();
    void ChooseStep();
    void SliderMoved();
    void CopyLog() const;
    void SaveLog() const;
    bool WithSubSteps() const;
    void SavePicture();
    void ShowWaiting();
    void ShowNow(const ui::HistoryPage& page, bool announce);
    void ShowStep(const ui::HistoryPage& page);
    void ShowSlider(const ui::HistoryPage& page);
    void ShowCounters(const ui::HistoryPage& page);
    void PaintSmallBoard(HDC dc) const;
    void RememberFocus();
    // Velmar's pane or the textbook pane, the window as large as the one shown.
    void ShowPane(bool lesson);
    bool LessonShown() const { return pane_ && IsWindowVisible(pane_->window()) != FALSE; }

    HINSTANCE instance_;
    HWND pictured_;
    InputRouting& routing_;
    const GdiObjects& gdi_;
    const Scale& scale_;
    const Palette& palette_;
    HistoryHandlers handlers_;
    HWND window_ = nullptr;
    SIZE client_{};         // as LayOut found it
    HWND focus_ = nullptr;  // the control that had the keyboard when the window was last active
    bool open_ = false;
    std::optional<ui::HistoryPage> shown_;
    std::optional<ui::HistoryPage> waiting_;  // the page for ShowNow, while its timer runs
    bool announceWaiting_ = false;
    bool justOpened_ = false;  // the next page is shown at once
    ui::Texts texts_;
    std::optional<TextbookPane> pane_;
};

}  // namespace velmar::win32
