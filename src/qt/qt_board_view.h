#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QPoint>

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
class QtBoardView final : public BoardView, private ui::PacedWindow {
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

    void ScheduleMarkers();
    void NameSquare(std::int16_t iField);

    QWidget& window_;
    const MainWindowControls& controls_;
    InfoDialogHandlers infoHandlers_;
    const Pictures& pictures_;
    std::function<bool()> searchInterrupted_;
    ui::Pacer pacer_;
    QDialog* openDialog_ = nullptr;
    // A search moves markers far more often than a screen can show them:
    // the widgets follow when the pacer shows the board, or when the running handler returns.
    struct Marker {
        QPoint position;               // where the game put it, in pixels
        std::int16_t iField = kNone;   // the square the game put it on
        std::int16_t shownOn = kNone;  // the square its widget stands on
        bool moved = false;            // the widget has yet to follow
    };
    std::array<Marker, kQueens> markers_{};
    std::vector<std::int16_t> markersToFront_;  // in the order the game brought them to the front
    bool markersScheduled_ = false;
    std::array<Colour, kSquares> squareColours_{};  // as the game set them, for the squares' names
    ui::ClockRandom random_;
};

}  // namespace velmar::qt
