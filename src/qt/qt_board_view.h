#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include "qt/widgets.h"
#include "window/board_view.h"

class QDialog;

namespace velmar::qt {

// The main window's widgets that the game changes.
struct MainWindowControls {
    std::array<FeldLabel*, 64> felder{};
    std::array<DameShape*, 8> damen{};
    std::array<QAbstractButton*, 8> buttons{};  // indexed by Control, cmdInfo to chkColor
    QLabel* lblStatus = nullptr;

    QAbstractButton* button(Control control) const { return buttons.at(static_cast<std::size_t>(control)); }
    QCheckBox* chkColor() const { return static_cast<QCheckBox*>(button(Control::chkColor)); }
};

// What the info dialog's controls run.
struct InfoDialogHandlers {
    std::function<void()> command1Click;
    std::function<void()> label1DblClick;
};

class QtBoardView final : public BoardView {
public:
    QtBoardView(QWidget& window, const MainWindowControls& controls, InfoDialogHandlers infoHandlers);

    void SetSquareColour(std::int16_t iField, Colour colour) override;
    void MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left) override;
    void MarkerToFront(std::int16_t iDame) override;
    void SetStatusText(std::string_view text) override;
    void SetButtonEnabled(Control button, bool enabled) override;
    void SetStartCaption(std::string_view caption) override;
    bool IsCheckButtonVisible() const override;
    void SetCheckButtonVisible(bool visible) override;
    std::int16_t CheckBoxValue() const override;
    void ProcessPendingEvents() override;
    void ShowInfoDialog() override;
    void CloseWindow(Window window) override;
    void SeedRandom() override;
    double NextRandom() override;

private:
    void ScheduleMarkers();
    void ShowMarkers();

    QWidget& window_;
    const MainWindowControls& controls_;
    InfoDialogHandlers infoHandlers_;
    QDialog* openDialog_ = nullptr;
    std::chrono::steady_clock::time_point lastProcessing_{};
    // A search moves markers far more often than a screen can show them:
    // the widgets follow once a frame, or when the running handler returns.
    std::array<QPoint, 8> markerPlace_{};
    std::array<bool, 8> markerMoved_{};
    std::vector<std::int16_t> markersToFront_;
    bool markersScheduled_ = false;
    std::mt19937_64 random_;
};

}  // namespace velmar::qt
