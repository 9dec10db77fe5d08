#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTranslator>
#include <QWidget>

#include "board_cursor.h"
#include "board_state.h"
#include "event_loop_clock.h"
#include "extras_menu.h"
#include "input_path.h"
#include "layout.h"
#include "qt_board_view.h"
#include "settings.h"
#include "tempo.h"
#include "widgets.h"

namespace velmar::qt {

// Every control of the layout but the status line is a button or the check
// box, and the buttons are indexed by Control.
inline constexpr std::size_t kButtonCount = layout::kControls.size() - 1;
static_assert(std::ranges::all_of(layout::kControls, [](const layout::ControlLayout& control) {
    return (control.kind == layout::Kind::StatusLabel) == (static_cast<std::size_t>(control.control) >= kButtonCount);
}));

// The main window's widgets that the game changes.
struct MainWindowControls {
    std::array<FeldLabel*, kSquares> felder{};
    std::array<DameShape*, kQueens> damen{};
    std::array<QAbstractButton*, kButtonCount> buttons{};
    QLabel* lblStatus = nullptr;
    BoardCursor* board = nullptr;  // the board as the keyboard's focus stop

    QAbstractButton* button(Control control) const { return buttons.at(static_cast<std::size_t>(control)); }
    QCheckBox* chkColor() const { return static_cast<QCheckBox*>(button(Control::chkColor)); }
};

// The main window: built from the layout table, it hands every input to the input path.
class FrmVelmar final : public QWidget, private ui::FrontEnd {
public:
    // `keep` writes the settings the player changes; without it none are kept.
    FrmVelmar(const ui::Settings& start, std::function<void(const ui::Settings&)> keep, ui::PaceClock* clock = nullptr);
    // A test may bring a clock of its own, to pace searches without waiting.
    explicit FrmVelmar(ui::Tempo tempo = ui::kStartTempo, ui::PaceClock* clock = nullptr)
        : FrmVelmar({tempo}, {}, clock)
    {}

    Game& game() { return view_->game(); }
    const MainWindowControls& controls() const { return controls_; }
    ExtrasMenu& extras() { return *extras_; }
    ui::InputPath& input() { return *input_; }
    // The Suchverlauf, once it has been opened.
    HistoryWindow* history() { return view_->history(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTempo(ui::Tempo tempo) override;
    void ShowHelp() override;
    void ShowCursor(std::int16_t iField) override;
    void KeepSettings(const ui::Settings& settings) override;
    // The main window's and the view's texts are shown by now.
    void ShowLanguage();

    void PlaceOnScreen();
    void BuildBoard();
    void BuildControls();
    void SetFocusOrder();
    void ConnectHandlers();
    void Deliver(ui::InputKind kind, int value = 0);

    std::function<void(const ui::Settings&)> keep_;
    Pictures pictures_;  // made once: a fresh icon for every dialog would grow the memory
    // Qt's own words, in its file dialogs and message boxes, in German while the game speaks German.
    QTranslator qtGerman_;
    bool qtGermanLoaded_ = false;
    EventLoopClock eventLoopClock_;
    // Made in the constructor's body, in this order: each needs the ones before.
    MainWindowControls controls_;
    std::optional<QtBoardView> view_;
    std::optional<ui::InputPath> input_;
    std::optional<ExtrasMenu> extras_;
};

}  // namespace velmar::qt
