#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board_on_screen.h"
#include "board_view.h"
#include "clock_random.h"
#include "frm_info.h"
#include "layout.h"
#include "pacer.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// Control IDs: the layout's controls, the squares, the markers and the board.
inline constexpr int kFirstControlId = 100;
inline constexpr int kFirstFeldId = 200;
inline constexpr int kFirstDameId = 300;
inline constexpr int kBrettId = 400;

constexpr int ControlId(Control control)
{
    return kFirstControlId + static_cast<int>(control);
}

// The main window and its children that the game changes.
struct MainWindowControls {
    HWND window = nullptr;
    std::array<HWND, kSquares> felder{};
    std::array<HWND, kQueens> damen{};
    std::array<HWND, layout::kControls.size()> controls{};  // by Control
    HWND brett = nullptr;

    HWND control(Control which) const { return controls.at(static_cast<std::size_t>(which)); }
};

// The board view operations on the main window's children. Its event
// processing is where the search's pace is made.
class Win32BoardView final : public BoardView, private ui::PacedWindow, private ui::BoardScreen {
public:
    // Posted to the main window when the markers have to catch up with the game.
    static constexpr UINT kShowBoardMessage = WM_APP + 1;

    Win32BoardView(const MainWindowControls& controls, const Scale& scale, const Palette& palette, FrmInfo& info,
                   const InputRouting& routing, ui::PaceClock& clock, std::function<bool()> searchInterrupted);

    ui::Pacer& pacer() { return pacer_; }
    const ui::Pacer& pacer() const { return pacer_; }
    void ShowBoard() override;

    void SetSquareColour(std::int16_t iField, Colour colour) override;
    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) override;
    void MarkerToFront(std::int16_t iDame) override;
    void SetStatusText(std::string_view text) override;
    void SetButtonEnabled(Control button, bool enabled) override;
    void SetStartCaption(std::string_view caption) override;
    bool IsCheckButtonVisible() const override;
    void SetCheckButtonVisible(bool visible) override;
    CheckBoxValue ReadCheckBox() const override;
    void ProcessPendingEvents() override;
    void ShowInfoDialog() override;
    void CloseWindow(Window window) override;
    void SeedRandom() override;
    double NextRandom() override;

private:
    void HandleEvents() override;
    bool SearchInterrupted() const override;

    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;
    void ScheduleMarkers();
    void SetText(HWND control, std::wstring& shown, std::wstring text);

    const MainWindowControls& controls_;
    const Scale& scale_;
    const Palette& palette_;
    FrmInfo& info_;
    const InputRouting& routing_;
    std::function<bool()> searchInterrupted_;
    ui::Pacer pacer_;
    // The windows follow the markers when the pacer shows the board, or when the running handler returns.
    ui::BoardOnScreen board_{*this};
    bool markersScheduled_ = false;
    HDWP moves_ = nullptr;              // the markers' moves of one showing, in one batch
    std::vector<std::int16_t> raised_;  // and their drawing order, after the batch
    std::wstring statusText_;
    ui::ClockSeededRandom random_;
};

}  // namespace velmar::win32
