#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gdi_objects.h"
#include "input_path.h"
#include "message_loop.h"
#include "search_history.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// The Suchverlauf: a window of its own beside the main window, not modal,
// shown without taking the activation. It shows what the search does and
// why, and takes the player back to any step. Made at its first opening;
// the system destroys it with its owner, the main window.
class HistoryWindow {
public:
    // `log` gives the run's log; `pictured` is the window whose picture it
    // saves; `routing` learns the window, whose keys are the main window's.
    HistoryWindow(HINSTANCE instance, HWND pictured, InputRouting& routing, const GdiObjects& gdi, const Scale& scale,
                  const Palette& palette, std::function<void(ui::Input)> deliver, std::function<std::string()> log);
    HistoryWindow(const HistoryWindow&) = delete;
    HistoryWindow& operator=(const HistoryWindow&) = delete;

    // Opens beside the main window or closes; while the main window is not
    // yet on the screen, the opening waits for OwnerShown.
    void SetOpen(bool open);
    void OwnerShown();
    // The page reaches the controls a moment later, once the main window's
    // board is on the screen: only what differs from the page shown before.
    void Show(const ui::HistoryPage& page, bool announce);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SmallBoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Create();
    void BuildControls();
    void LayOut();
    int LayOutCounters(int width);
    void Place();
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    void OnCommand(int id);
    void Toggle();
    void GoToStep();
    void CopyLog() const;
    void SaveLog() const;
    void SavePicture() const;
    // The path the player chose in the system's save dialog, if any.
    std::optional<std::wstring> AskForPath(std::string_view title, std::string_view file, const wchar_t* filter,
                                           const wchar_t* extension) const;
    void ShowWaiting();
    void ShowNow(const ui::HistoryPage& page, bool announce);
    void ShowStep(std::int64_t step);
    void ShowCounters(const ui::HistoryPage& page);
    void ShowStack(const ui::HistoryPage& page);
    void PaintSmallBoard(HDC dc) const;
    void RememberFocus();

    HINSTANCE instance_;
    HWND pictured_;
    InputRouting& routing_;
    const GdiObjects& gdi_;
    const Scale& scale_;
    const Palette& palette_;
    std::function<void(ui::Input)> deliver_;
    std::function<std::string()> log_;
    HWND window_ = nullptr;
    SIZE client_{};         // as LayOut found it
    HWND focus_ = nullptr;  // the control that had the keyboard when the window was last active
    bool open_ = false;
    std::optional<ui::HistoryPage> shown_;
    std::optional<ui::HistoryPage> waiting_;  // the page for ShowNow, while its timer runs
    bool announceWaiting_ = false;
    bool justOpened_ = false;  // the next page is shown at once
};

}  // namespace velmar::win32
