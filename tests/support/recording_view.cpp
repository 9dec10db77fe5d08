/*
 * Stands in for the game's window: it keeps the visible state in plain members and writes a text
 * line for what the game does to it. Tests compare those lines or read the members. Input travels
 * the other way through callbacks, which run while the game is processing events, showing the info
 * dialog or closing the main window. Random numbers come from a queue that tests fill beforehand,
 * with an optional source behind it.
 */
#include "recording_view.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "layout.h"
#include "number_drawing.h"

namespace velmar::testing {

RecordingView::RecordingView()
{
    // Starts from the layout table, so buttons the game has not touched yet already show their
    // designed state. None of this is recorded.
    for (const layout::ControlLayout& control : layout::kControls) {
        enabled[control.control] = control.enabled;
        if (control.control == Control::cmdStart) {
            startCaption = control.caption;
        }
    }
    for (std::int16_t i = 0; i < kQueens; ++i) {
        markersBackToFront.push_back(i);
    }
}

std::vector<std::string> RecordingView::Ops(std::string_view prefix) const
{
    std::vector<std::string> lines;
    // Matches plain text from the start of the line: "colour 1" also finds "colour 12 ...", while
    // "colour 1 " with a trailing space finds square 1 alone.
    std::copy_if(log.begin(), log.end(), std::back_inserter(lines),
                 [prefix](const std::string& line) { return line.starts_with(prefix); });
    return lines;
}

void RecordingView::SetSquareColour(std::int16_t iField, Colour colour)
{
    // at() throws on an index off the board before a line is recorded. Colour 0xFF on square 5
    // gives "colour 5 000000FF".
    squareColour.at(static_cast<std::size_t>(iField)) = colour;
    Record([&] {
        char line[32];
        std::snprintf(line, sizeof line, "colour %d %08X", iField, colour);
        return std::string(line);
    });
}

void RecordingView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    marker.at(static_cast<std::size_t>(iDame)) = {top, left};
    Record([&] { return "marker " + std::to_string(iDame) + " " + std::to_string(top) + " " + std::to_string(left); });
}

void RecordingView::MarkerToFront(std::int16_t iDame)
{
    // Removing the old entry first keeps each marker in the list once: bringing 1 forward in 0 1 2
    // 3 gives 0 2 3 1.
    std::erase(markersBackToFront, iDame);
    markersBackToFront.push_back(iDame);
    Record([&] { return "front " + std::to_string(iDame); });
}

void RecordingView::SetStatusText(std::string_view text)
{
    status = text;
    Record([&] { return "status " + status; });
}

void RecordingView::SetButtonEnabled(Control button, bool isEnabled)
{
    enabled[button] = isEnabled;
    Record(
        [&] { return std::string(isEnabled ? "enable " : "disable ") + std::string(layout::LayoutOf(button).name); });
}

void RecordingView::SetStartCaption(std::string_view caption)
{
    startCaption = caption;
    Record([&] { return "caption " + startCaption; });
}

bool RecordingView::IsCheckButtonVisible() const
{
    return checkButtonVisible;
}

void RecordingView::SetCheckButtonVisible(bool visible)
{
    checkButtonVisible = visible;
    Record([&] { return std::string(visible ? "show cmdCheck" : "hide cmdCheck"); });
}

CheckBoxValue RecordingView::ReadCheckBox() const
{
    return checkBox;
}

void RecordingView::ProcessPendingEvents()
{
    // Counted before the lookup, so the first call is number 1 and an input scheduled for 0 would
    // not run.
    ++eventProcessings;
    Record([] { return std::string("events"); });
    const auto [first, last] = scheduled_.equal_range(eventProcessings);
    // The due inputs are moved out and erased before any of them runs, because an input may itself
    // schedule more or cause another round of processing. Neither can then disturb this loop or
    // run the same input twice.
    std::vector<std::function<void()>> due;
    for (auto it = first; it != last; ++it) {
        due.push_back(std::move(it->second));
    }
    scheduled_.erase(first, last);
    for (const auto& input : due) {
        input();
    }
    if (onEveryProcessing) {
        onEveryProcessing();
    }
}

void RecordingView::AtProcessing(long n, std::function<void()> input)
{
    scheduled_.emplace(n, std::move(input));
}

void RecordingView::ShowInfoDialog()
{
    Record([] { return std::string("info"); });
    infoOpen = true;
    if (whileInfoOpen) {
        // This callback has to lead to CloseWindow(Window::frmInfo), which clears infoOpen;
        // without that the call ends in the exception below.
        whileInfoOpen();
    }
    if (infoOpen) {
        throw std::logic_error("the info dialog was left open: a modal dialog would never return");
    }
}

void RecordingView::CloseWindow(Window window)
{
    if (window == Window::frmInfo) {
        Record([] { return std::string("close frmInfo"); });
        infoOpen = false;
        return;
    }
    Record([] { return std::string("close frmVelmar"); });
    // Cleared before the callback, so code run on closing already finds the window shut.
    mainWindowOpen = false;
    if (onMainWindowClosed) {
        onMainWindowClosed();
    }
}

void RecordingView::SeedRandom()
{
    ++seeds;
    Record([] { return std::string("seed"); });
}

double RecordingView::NextRandom()
{
    // Queued numbers go first; the source serves only once the queue is empty. With neither, the
    // test fails loudly instead of continuing on an invented number.
    if (randomNumbers.empty() && randomSource) {
        return randomSource();
    }
    if (randomNumbers.empty()) {
        throw std::logic_error("the game drew more random numbers than the test queued");
    }
    const double number = randomNumbers.front();
    randomNumbers.pop_front();
    return number;
}

void RecordingView::DrawSquares(std::initializer_list<std::int16_t> squares)
{
    for (const std::int16_t square : squares) {
        // Appends, so several calls queue up in order. Square 3 becomes 3.5 / kDrawableSquares,
        // half a step from either neighbour, so rounding cannot tip it into another square.
        randomNumbers.push_back(NumberDrawing(square));
    }
}

}  // namespace velmar::testing
