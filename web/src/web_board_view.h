#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board_view.h"
#include "clock_random.h"
#include "dom.h"
#include "layout.h"
#include "pacer.h"

namespace velmar::web {

// What the view needs of the page around it.
struct PageHooks {
    std::function<bool()> handleInput;                         // runs the queued input; true if there was any
    std::function<void(const dom::Input&)> handleDialogInput;  // one input of the info dialog
    std::function<bool()> searchInterrupted;                    // "Stop" or the window closed
    std::function<void()> buttonsChanged;                      // the commands follow their buttons
    std::function<void()> windowClosed;                        // "Ende": the game ends
};

// The board view operations on the page's document. Its event processing
// yields to the browser, and is where the search's pace is made.
class WebBoardView final : public BoardView, public ui::PacedWindow {
public:
    WebBoardView(PageHooks hooks, ui::PaceClock& clock);

    ui::Pacer& pacer() { return pacer_; }
    const ui::Pacer& pacer() const { return pacer_; }
    bool IsButtonEnabled(Control button) const { return enabled_.at(static_cast<std::size_t>(button)); }
    bool IsInfoOpen() const { return infoOpen_; }
    // The check box as the player's click leaves it, before its Click handler runs.
    void ToggleCheckBox();

    void SetSquareColour(std::int16_t iField, Colour colour) override;
    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) override;
    void MarkerToFront(std::int16_t iDame) override;
    void SetStatusText(std::string_view text) override;
    void SetButtonEnabled(Control button, bool enabled) override;
    void SetStartCaption(std::string_view caption) override;
    bool IsCheckButtonVisible() const override { return checkButtonVisible_; }
    void SetCheckButtonVisible(bool visible) override;
    CheckBoxValue ReadCheckBox() const override { return checkBox_; }
    void ProcessPendingEvents() override;
    void ShowInfoDialog() override;
    void CloseWindow(Window window) override;
    void SeedRandom() override { random_.Seed(); }
    double NextRandom() override { return random_.Next(); }

    // The markers on the page catch up with the game.
    void ShowBoard() override;
    void HandleEvents() override;
    bool SearchInterrupted() const override { return hooks_.searchInterrupted(); }

private:
    void NameSquare(std::int16_t iField);

    PageHooks hooks_;
    ui::Pacer pacer_;
    // A search moves markers far more often than a screen can show them: the
    // page follows when the pacer shows the board, or when the input's handler returns.
    struct Marker {
        int left = 0;                  // where the game put it, in pixels
        int top = 0;
        std::int16_t iField = kNone;   // the square the game put it on
        std::int16_t shownOn = kNone;  // the square it stands on in the page
        bool moved = false;            // the page has yet to follow
    };
    std::array<Marker, kQueens> markers_{};
    std::vector<std::int16_t> markersToFront_;  // in the order the game brought them to the front
    std::array<Colour, kSquares> squareColours_{};  // as the game set them, for the squares' names
    std::array<bool, layout::kControls.size()> enabled_{};
    bool checkButtonVisible_ = false;
    CheckBoxValue checkBox_ = CheckBoxValue::Unchecked;
    bool infoOpen_ = false;
    ui::ClockSeededRandom random_;
};

// A colour of the core as CSS: the system colours as on a light desktop.
std::string CssColour(Colour colour);

}  // namespace velmar::web
