/*
 * Carries the board view's output to the page through dom calls, converting twips to pixels and
 * colours to CSS on the way. Waiting is done by yielding to the browser, after which hooks run the
 * input that arrived.
 */
#include "web_board_view.h"

#include <cstdio>
#include <utility>

#include "browser_clock.h"
#include "dom.h"
#include "pixels.h"
#include "shades.h"

namespace velmar::web {

std::string CssColour(Colour colour)
{
    const Colour shade = ui::ClassicShade(colour);
    char css[8];
    // The lowest byte is red, so a shade of 0x0000FF becomes #FF0000. Seven characters and the
    // terminator fill the buffer exactly.
    std::snprintf(css, sizeof css, "#%02X%02X%02X", shade & 0xFFU, (shade >> 8) & 0xFFU, (shade >> 16) & 0xFFU);
    return css;
}

// The base receives *this as painter before hooks_ and the other members exist, so its constructor
// must not paint.
WebBoardView::WebBoardView(PageHooks hooks, ui::PaceClock& clock)
    : ScreenBoardView(clock, *this), hooks_(std::move(hooks))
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

void WebBoardView::SetStartCaption(std::string_view caption)
{
    dom::SetStartCaption(caption);
}

void WebBoardView::ShowCheckButton(bool visible)
{
    dom::SetCheckButtonVisible(visible);
}

// A browser has no nested event loop: the core yields to it, then runs the input that came meanwhile.
void WebBoardView::HandleEvents()
{
    YieldToBrowser();
    hooks_.handleInput();
}

// The dialog waits as the search does, taking only its own input, until "OK" closes it.
void WebBoardView::RunInfoDialog()
{
    constexpr int kPollMilliseconds = 10;
    // Cleared before opening, as the previous dialog left it true.
    infoClosed_ = false;
    dom::OpenInfo();
    while (!infoClosed_) {
        YieldToBrowser(kPollMilliseconds);
        // Checked again after each input, so nothing more is taken once the dialog is closed.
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
