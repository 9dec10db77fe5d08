#include "web_board_view.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "browser_clock.h"
#include "dom.h"
#include "pixels.h"
#include "spoken_names.h"

namespace velmar::web {

std::string CssColour(Colour colour)
{
    if (colour == kLightSquareColour) {
        return "#FFFFFF";
    }
    if (colour == kDarkSquareColour) {
        return "#C0C0C0";
    }
    char css[8];
    std::snprintf(css, sizeof css, "#%02X%02X%02X", colour & 0xFFU, (colour >> 8) & 0xFFU, (colour >> 16) & 0xFFU);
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
        NameSquare(iField);
    }
}

void WebBoardView::NameSquare(std::int16_t iField)
{
    const auto dame = std::find_if(markers_.begin(), markers_.end(),
                                   [iField](const Marker& marker) { return marker.shownOn == iField; });
    dom::SetSquareName(iField, ui::SquareName(iField,
                                              dame == markers_.end() ? kNone
                                                                     : static_cast<std::int16_t>(dame - markers_.begin()),
                                              ui::MarkOf(squareColours_.at(static_cast<std::size_t>(iField)))));
}

void WebBoardView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    Marker& marker = markers_.at(static_cast<std::size_t>(iDame));
    marker.left = ui::Px(left);
    marker.top = ui::Px(top);
    marker.iField = layout::FeldOfDame(top, left);
    marker.moved = true;
}

void WebBoardView::MarkerToFront(std::int16_t iDame)
{
    std::erase(markersToFront_, iDame);
    markersToFront_.push_back(iDame);
}

void WebBoardView::ShowBoard()
{
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        Marker& marker = markers_[i];
        if (!std::exchange(marker.moved, false)) {
            continue;
        }
        const std::int16_t left = std::exchange(marker.shownOn, marker.iField);
        dom::MoveMarker(static_cast<std::int16_t>(i), marker.left, marker.top, ui::DamePlace(marker.shownOn));
        for (const std::int16_t iField : {left, marker.shownOn}) {
            if (iField != kNone) {
                NameSquare(iField);
            }
        }
    }
    for (const std::int16_t iDame : markersToFront_) {
        dom::MarkerToFront(iDame);
    }
    markersToFront_.clear();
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
