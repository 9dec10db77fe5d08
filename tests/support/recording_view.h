#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board_view.h"

namespace velmar::testing {

struct MarkerPlace {
    std::int16_t top = 0;
    std::int16_t left = 0;
    friend bool operator==(const MarkerPlace&, const MarkerPlace&) = default;
};

// A window without pixels: it keeps what the game last set, logs every
// operation in order, and runs scripted input inside "process pending events".
class RecordingView final : public BoardView {
public:
    RecordingView();

    void SetSquareColour(std::int16_t iField, Colour colour) override;
    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) override;
    void MarkerToFront(std::int16_t iDame) override;
    void SetStatusText(std::string_view text) override;
    void SetButtonEnabled(Control button, bool isEnabled) override;
    void SetStartCaption(std::string_view caption) override;
    bool IsCheckButtonVisible() const override;
    void SetCheckButtonVisible(bool visible) override;
    CheckBoxValue ReadCheckBox() const override;
    void ProcessPendingEvents() override;
    void ShowInfoDialog() override;
    void CloseWindow(Window window) override;
    void SeedRandom() override;
    double NextRandom() override;

    // The window as the game left it.
    std::array<Colour, kSquares> squareColour{};
    std::array<MarkerPlace, kQueens> marker{};
    std::vector<std::int16_t> markersBackToFront;
    std::string status;
    std::string startCaption;
    std::map<Control, bool> enabled;
    bool checkButtonVisible = false;
    CheckBoxValue checkBox = CheckBoxValue::Unchecked;
    bool infoOpen = false;
    bool mainWindowOpen = true;

    // Every operation in order, one line each, while `recording` is on.
    std::vector<std::string> log;
    bool recording = true;
    // The log lines that start with `prefix`.
    std::vector<std::string> Ops(std::string_view prefix) const;

    // Input: what the platform would deliver while the game processes events.
    long eventProcessings = 0;
    void AtProcessing(long n, std::function<void()> input);  // inside the nth processing, counting from 1
    std::function<void()> onEveryProcessing;
    std::function<void()> whileInfoOpen;       // runs inside the modal dialog
    std::function<void()> onMainWindowClosed;  // the platform unloads the main window

    // Queues random numbers that draw exactly these squares.
    void DrawSquares(std::initializer_list<std::int16_t> squares);
    std::deque<double> randomNumbers;
    std::function<double()> randomSource;  // asked when the queue is empty
    int seeds = 0;

private:
    // Builds the line only while recording: long searches run without a log.
    template <typename Line>
    void Record(Line line)
    {
        if (recording) {
            log.push_back(line());
        }
    }
    std::multimap<long, std::function<void()>> scheduled_;
};

}  // namespace velmar::testing
