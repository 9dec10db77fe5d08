#include "web_board_view.h"

#include <cstdio>
#include <utility>

#include "browser_clock.h"
#include "dom.h"
#include "pixels.h"

namespace velmar::web {

std::string CssColour(Colour colour)
{
    const Colour shade = ui::ClassicShade(colour);
    char css[8];
    std::snprintf(css, sizeof css, "#%02X%02X%02X", shade & 0xFFU, (shade >> 8) & 0xFFU, (shade >> 16) & 0xFFU);
    return css;
}

WebBoardView::WebBoardView(PageHooks hooks, ui::PaceClock& clock) : hooks_(std::move(hooks)), pacer_(clock, *this)
{
    for (const layout::ControlLayout& control : layout::kControls) {
        enabled_.at(static_cast<std::size_t>(control.control)) = control.enabled;
        if (control.control == Control::cmdCheck) {
            checkButtonVisible_ = control.visible;
        }
    }
}

void WebBoardView::ToggleCheckBox()
{
    checkBox_ = checkBox_ == CheckBoxValue::Checked ? CheckBoxValue::Unchecked : CheckBoxValue::Checked;
    dom::SetCheckBox(checkBox_ == CheckBoxValue::Checked);
}

void WebBoardView::SetSquareColour(std::int16_t iField, Colour colour)
{
    Colour& shown = squareColours_.at(static_cast<std::size_t>(iField));
    if (shown != colour) {
        shown = colour;
        dom::SetSquareColour(iField, CssColour(colour));
        board_.SetSquareColour(iField, colour);
    }
}

void WebBoardView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    board_.MoveMarker(iDame, top, left);
}

void WebBoardView::MarkerToFront(std::int16_t iDame)
{
    board_.MarkerToFront(iDame);
}

void WebBoardView::ShowBoard()
{
    board_.Show();
}

void WebBoardView::PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place)
{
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

void WebBoardView::SetStatusText(std::string_view text)
{
    dom::SetStatus(text);
}

void WebBoardView::SetButtonEnabled(Control button, bool enabled)
{
    bool& shown = enabled_.at(static_cast<std::size_t>(button));
    if (shown != enabled) {
        shown = enabled;
        dom::SetButtonEnabled(static_cast<int>(button), enabled);
        hooks_.buttonsChanged();
    }
}

void WebBoardView::SetStartCaption(std::string_view caption)
{
    dom::SetStartCaption(caption);
}

void WebBoardView::SetCheckButtonVisible(bool visible)
{
    checkButtonVisible_ = visible;
    dom::SetCheckButtonVisible(visible);
}

void WebBoardView::ProcessPendingEvents()
{
    pacer_.Step();
}

// A browser has no nested event loop: the core yields to it, then runs the input that came meanwhile.
void WebBoardView::HandleEvents()
{
    YieldToBrowser();
    hooks_.handleInput();
}

// The dialog waits as the search does, taking only its own input, until "OK" closes it.
void WebBoardView::ShowInfoDialog()
{
    constexpr int kPollMilliseconds = 10;
    infoOpen_ = true;
    dom::OpenInfo();
    while (infoOpen_) {
        YieldToBrowser(kPollMilliseconds);
        while (infoOpen_) {
            const std::optional<dom::Input> input = dom::TakeInput(true);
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
        infoOpen_ = false;
    } else {
        hooks_.windowClosed();
        dom::CloseWindow();
    }
}

}  // namespace velmar::web
