#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

constexpr int ControlId(Control control) { return kFirstControlId + static_cast<int>(control); }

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
class Win32BoardView final : public BoardView, private ui::PacedWindow {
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

    void ScheduleMarkers();
    void NameSquare(std::int16_t iField);
    void SetText(HWND control, std::wstring& shown, std::wstring text);

    const MainWindowControls& controls_;
    const Scale& scale_;
    const Palette& palette_;
    FrmInfo& info_;
    const InputRouting& routing_;
    std::function<bool()> searchInterrupted_;
    ui::Pacer pacer_;
    // A search moves markers far more often than a screen can show them: the
    // windows follow when the pacer shows the board, or when the running handler returns.
    struct Marker {
        POINT position{};              // where the game put it, in pixels
        std::int16_t iField = kNone;   // the square the game put it on
        std::int16_t shownOn = kNone;  // the square its window stands on
        bool moved = false;            // the window has yet to follow
    };
    std::array<Marker, kQueens> markers_{};
    std::vector<std::int16_t> markersToFront_;  // in the order the game brought them to the front
    bool markersScheduled_ = false;
    std::array<Colour, kSquares> squareColours_{};     // as the game set them, for the squares' names
    std::array<std::wstring, kSquares> squareNames_{};  // as the windows' texts say them
    std::wstring statusText_;
    ui::ClockRandom random_;
};

}  // namespace velmar::win32
