#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board_on_screen.h"
#include "board_view.h"
#include "clock_random.h"
#include "frm_info.h"
#include "pacer.h"

class QDialog;
class QWidget;

namespace velmar::qt {

struct MainWindowControls;

// The board view operations on the main window's widgets. Its event
// processing is where the search's pace is made.
class QtBoardView final : public BoardView, private ui::PacedWindow, private ui::BoardScreen {
public:
    QtBoardView(QWidget& window, const MainWindowControls& controls, InfoDialogHandlers infoHandlers,
                const Pictures& pictures, ui::PaceClock& clock, std::function<bool()> searchInterrupted);

    ui::Pacer& pacer() { return pacer_; }
    const ui::Pacer& pacer() const { return pacer_; }

    void SetSquareColour(std::int16_t iField, Colour colour) override;
    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) override;
    void MarkerToFront(std::int16_t iDame) override;
    void SetStatusText(std::string_view text) override;
    void SetButtonEnabled(Control button, bool enabled) override;
    void SetStartCaption(std::string_view caption) override;
    bool IsCheckButtonVisible() const override;
    void SetCheckButtonVisible(bool visible) override;
    CheckBoxValue ReadCheckBox() const override;
    void ProcessPendingEvents() override;
    void ShowInfoDialog() override;
    void CloseWindow(Window window) override;
    void SeedRandom() override;
    double NextRandom() override;

private:
    void ShowBoard() override;
    void HandleEvents() override;
    bool SearchInterrupted() const override;

    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;
    void ScheduleMarkers();

    QWidget& window_;
    const MainWindowControls& controls_;
    InfoDialogHandlers infoHandlers_;
    const Pictures& pictures_;
    std::function<bool()> searchInterrupted_;
    ui::Pacer pacer_;
    QDialog* openDialog_ = nullptr;
    // The widgets follow the markers when the pacer shows the board, or when the running handler returns.
    ui::BoardOnScreen board_{*this};
    bool markersScheduled_ = false;
    ui::ClockSeededRandom random_;
};

}  // namespace velmar::qt
