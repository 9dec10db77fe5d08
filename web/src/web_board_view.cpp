#include "web_board_view.h"

#include <utility>

#include "css_colour.h"
#include "dom.h"
#include "history_json.h"
#include "lesson_json.h"
#include "moment_link.h"
#include "pixels.h"

namespace velmar::web {

WebBoardView::WebBoardView(PageHooks hooks, BrowserClock& clock)
    : ScreenBoardView(clock, *this), hooks_(std::move(hooks)), clock_(clock)
{}

void WebBoardView::ToggleCheckBox()
{
    checkBox_ = checkBox_ == CheckBoxValue::Checked ? CheckBoxValue::Unchecked : CheckBoxValue::Checked;
    dom::SetCheckBox(checkBox_ == CheckBoxValue::Checked);
}

void WebBoardView::PaintSquare(std::int16_t iField, Colour colour)
{
    dom::SetSquareColour(iField, CssColour(colour));
}

void WebBoardView::PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place)
{
    // Top comes before left in the parameters, but MoveMarker takes left first.
    dom::MoveMarker(iDame, ui::Px(left), ui::Px(top), place);
}

void WebBoardView::RaiseMarker(std::int16_t iDame)
{
    dom::MarkerToFront(iDame);
}

void WebBoardView::NameSquare(std::int16_t iField, const std::string& name)
{
    dom::SetSquareName(iField, name);
}

void WebBoardView::ShowStatusText(std::string_view text)
{
    dom::SetStatus(text);
}

void WebBoardView::ShowButtonEnabled(Control button, bool enabled)
{
    dom::SetButtonEnabled(static_cast<int>(button), enabled);
    // Runs after the button has changed, so the hook finds the new state.
    hooks_.buttonsChanged();
}

void WebBoardView::ShowStartCaption(std::string_view shown)
{
    dom::SetStartCaption(shown);
}

void WebBoardView::ShowCheckButton(bool visible)
{
    dom::SetCheckButtonVisible(visible);
}

void WebBoardView::ShowHistoryWindow(bool open)
{
    dom::ShowHistory(open);
}

void WebBoardView::ShowHistoryPage(const ui::HistoryPage& page, bool announce)
{
    dom::SetHistoryPage(HistoryPageJson(texts(), page, ui::MomentQuery(game())), announce);
}

void WebBoardView::ShowLessonView(const ui::LessonView& view, bool announce)
{
    dom::SetLessonView(LessonViewJson(texts(), view, history().lesson().run().problem()), announce);
}

// A browser has no nested event loop: the core yields to it, then runs the input that came meanwhile.
void WebBoardView::HandleEvents()
{
    clock_.YieldToBrowser();
    hooks_.handleInput();
}

// The dialog waits as the search does, taking only its own input, until "OK" closes it.
void WebBoardView::RunInfoDialog()
{
    constexpr int kPollMilliseconds = 10;
    infoClosed_ = false;
    dom::OpenInfo();
    while (!infoClosed_) {
        clock_.YieldToBrowser(kPollMilliseconds);
        while (!infoClosed_) {
            const std::optional<ui::Input> input = dom::TakeInput(true);
            if (!input) {
                break;
            }
            hooks_.handleDialogInput(*input);
        }
    }
    dom::CloseInfo();
}

void WebBoardView::CloseWindow(Window window)
{
    if (window == Window::frmInfo) {
        // Only ends the loops in RunInfoDialog, which then closes the dialog itself.
        infoClosed_ = true;
    } else {
        Form_Unload(game());
        dom::CloseWindow();
    }
}

}  // namespace velmar::web
