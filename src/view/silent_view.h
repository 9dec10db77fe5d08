#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "board_view.h"

namespace velmar {

// A window that shows nothing: for running a search again unseen. Its random
// numbers are the ones it is given, in turn.
class SilentView final : public BoardView {
public:
    explicit SilentView(std::vector<double> draws = {}) : draws_(std::move(draws)) {}

    void SetSquareColour(std::int16_t /*iField*/, Colour /*colour*/) override {}
    void MoveMarker(std::int16_t /*iDame*/, std::int16_t /*top*/, std::int16_t /*left*/) override {}
    void MarkerToFront(std::int16_t /*iDame*/) override {}
    void SetStatusText(std::string_view /*text*/) override {}
    void SetButtonEnabled(Control /*button*/, bool /*enabled*/) override {}
    void SetStartCaption(std::string_view /*caption*/) override {}
    bool IsCheckButtonVisible() const override { return false; }
    void SetCheckButtonVisible(bool /*visible*/) override {}
    CheckBoxValue ReadCheckBox() const override { return CheckBoxValue::Unchecked; }
    void ProcessPendingEvents() override {}
    void ShowInfoDialog() override {}
    void CloseWindow(Window /*window*/) override {}
    void SeedRandom() override {}
    double NextRandom() override { return draws_.at(next_++ % draws_.size()); }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

}  // namespace velmar
