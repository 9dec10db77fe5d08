#pragma once

#include <cstdint>
#include <string>

#include "frm_info.h"
#include "screen_board_view.h"

class QDialog;
class QWidget;

namespace velmar::qt {

struct MainWindowControls;

// The board view on the main window's widgets.
class QtBoardView final : public ui::ScreenBoardView, private ui::BoardPainter {
public:
    QtBoardView(QWidget& window, const MainWindowControls& controls, InfoDialogHandlers infoHandlers,
                const Pictures& pictures, ui::PaceClock& clock);

    void SetStartCaption(std::string_view caption) override;
    CheckBoxValue ReadCheckBox() const override;
    void CloseWindow(Window window) override;

private:
    void ShowStatusText(std::string_view text) override;
    void ShowButtonEnabled(Control button, bool enabled) override;
    void ShowCheckButton(bool visible) override;
    void ScheduleShowBoard() override;
    void RunInfoDialog() override;
    void HandleEvents() override;

    void PaintSquare(std::int16_t iField, Colour colour) override;
    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;

    QWidget& window_;
    const MainWindowControls& controls_;
    InfoDialogHandlers infoHandlers_;
    const Pictures& pictures_;
    QDialog* openDialog_ = nullptr;
};

}  // namespace velmar::qt
