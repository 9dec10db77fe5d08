#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "board_on_screen.h"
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
    std::function<bool()> searchInterrupted;                   // "Stop" or the window closed
    std::function<void()> buttonsChanged;                      // the commands follow their buttons
    std::function<void()> windowClosed;                        // "Ende": the game ends
};

// The board view operations on the page's document. Its event processing
// yields to the browser, and is where the search's pace is made.
class WebBoardView final : public BoardView, public ui::PacedWindow, private ui::BoardScreen {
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
    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;

    PageHooks hooks_;
    ui::Pacer pacer_;
    // The page follows the markers when the pacer shows the board, or when the input's handler returns.
    ui::BoardOnScreen board_{*this};
    std::array<Colour, kSquares> squareColours_{};  // as the page shows them
    std::array<bool, layout::kControls.size()> enabled_{};
    bool checkButtonVisible_ = false;
    CheckBoxValue checkBox_ = CheckBoxValue::Unchecked;
    bool infoOpen_ = false;
    ui::ClockSeededRandom random_;
};

// A colour of the core as CSS: the system colours as on a light desktop.
std::string CssColour(Colour colour);

}  // namespace velmar::web
