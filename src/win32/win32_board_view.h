#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "board_on_screen.h"
#include "board_view.h"
#include "brett.h"
#include "clock_random.h"
#include "control_ids.h"
#include "frm_info.h"
#include "layout.h"
#include "pacer.h"
#include "units.h"
#include "win32.h"

namespace velmar::win32 {

// The main window and its controls.
struct MainWindowControls {
    HWND window = nullptr;
    std::array<HWND, layout::kControls.size()> controls{};  // by Control

    HWND control(Control which) const { return controls.at(static_cast<std::size_t>(which)); }
};

// The board view operations on the main window's controls and its board.
// Its event processing is where the search's pace is made.
class Win32BoardView final : public BoardView, private ui::PacedWindow, private ui::BoardScreen {
public:
    // Posted to the main window when the markers have to catch up with the game.
    static constexpr UINT kShowBoardMessage = WM_APP + 1;

    Win32BoardView(const MainWindowControls& controls, Brett& brett, const Palette& palette, FrmInfo& info,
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
    Brett& brett_;
    const Palette& palette_;
    FrmInfo& info_;
    const InputRouting& routing_;
    std::function<bool()> searchInterrupted_;
    ui::Pacer pacer_;
    // The board follows the markers when the pacer shows it, or when the running handler returns.
    ui::BoardOnScreen board_{*this};
    bool markersScheduled_ = false;
    std::wstring statusText_;
    ui::ClockSeededRandom random_;
};

}  // namespace velmar::win32
