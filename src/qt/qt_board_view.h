#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frm_info.h"
#include "history_window.h"
#include "input_path.h"
#include "screen_board_view.h"

class QDialog;
class QWidget;

namespace velmar::qt {

struct MainWindowControls;

// The board view on the main window's widgets.
class QtBoardView final : public ui::ScreenBoardView, private ui::BoardPainter {
public:
    // `deliver` takes the input of the info dialog and the Suchverlauf.
    // `showLanguage` shows the texts of the main window's extras in the language chosen.
    QtBoardView(QWidget& window, const MainWindowControls& controls, std::function<void(ui::Input)> deliver,
                std::function<void()> showLanguage, const Pictures& pictures, ui::PaceClock& clock);

    // The Suchverlauf, once it has been opened.
    HistoryWindow* history() { return history_ ? &*history_ : nullptr; }

    CheckBoxValue ReadCheckBox() const override;
    void CloseWindow(Window window) override;

private:
    void ShowStatusText(std::string_view text) override;
    void ShowStartCaption(std::string_view caption) override;
    void ShowLanguage() override;
    void ShowButtonEnabled(Control button, bool enabled) override;
    void ShowCheckButton(bool visible) override;
    void ScheduleShowBoard() override;
    void RunInfoDialog() override;
    void ShowHistoryWindow(bool open) override;
    void ShowHistoryPage(const ui::HistoryPage& page, bool announce) override;
    void ShowLessonView(const ui::LessonView& view, bool announce) override;
    void HandleEvents() override;

    // Moves `window`, with `mainWindow` as the reference for position and screen.
    static void PlaceBeside(QWidget& window, const QWidget& mainWindow);
    void PaintSquare(std::int16_t iField, Colour colour) override;
    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override;
    void RaiseMarker(std::int16_t iDame) override;
    void NameSquare(std::int16_t iField, const std::string& name) override;

    QWidget& window_;
    const MainWindowControls& controls_;
    std::function<void(ui::Input)> deliver_;
    std::function<void()> showLanguage_;
    const Pictures& pictures_;
    QDialog* openDialog_ = nullptr;
    std::optional<HistoryWindow> history_;  // made when first opened
};

}  // namespace velmar::qt
