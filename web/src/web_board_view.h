#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board_view.h"
#include "browser_clock.h"
#include "dom.h"
#include "screen_board_view.h"

namespace velmar::web {

// What the view needs of the page around it.
struct PageHooks {
    std::function<bool()> handleInput;                        // runs the queued input; true if there was any
    std::function<void(const ui::Input&)> handleDialogInput;  // one input of the info dialog
    std::function<void()> buttonsChanged;                     // the commands follow their buttons
    std::function<void()> languageChanged;                    // every text of the page in the language shown
};

// The board view on the page's document. Its event processing yields to the
// browser. The page shows the board after every input it hands to the game,
// so nothing need be scheduled.
class WebBoardView final : public ui::ScreenBoardView, private ui::BoardPainter {
public:
    WebBoardView(PageHooks hooks, BrowserClock& clock);

    // The check box as the player's click leaves it, before its Click handler runs.
    void ToggleCheckBox();

    CheckBoxValue ReadCheckBox() const override { return checkBox_; }
    void CloseWindow(Window window) override;

private:
    void ShowStatusText(std::string_view text) override;
    void ShowButtonEnabled(Control button, bool enabled) override;
    void ShowStartCaption(std::string_view shown) override;
    void ShowLanguage() override { hooks_.languageChanged(); }
    void ShowCheckButton(bool visible) override;
    void ScheduleShowBoard() override {}
    void RunInfoDialog() override;
    void ShowHistoryWindow(bool open) override;
    void ShowHistoryPage(const ui::HistoryPage& page, bool announce) override;
    void ShowLessonView(const ui::LessonView& view, bool announce) override;
    void HandleEvents() override;

    void PaintSquare(std::int16_t iField, Colour colour) override;
    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;

    PageHooks hooks_;
    BrowserClock& clock_;
    CheckBoxValue checkBox_ = CheckBoxValue::Unchecked;
    bool infoClosed_ = false;
};

}  // namespace velmar::web
