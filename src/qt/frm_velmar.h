#pragma once

#include <array>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "board_state.h"
#include "qt_board_view.h"
#include "widgets.h"

namespace velmar::qt {

// The main window's widgets that the game changes.
struct MainWindowControls {
    std::array<FeldLabel*, kSquares> felder{};
    std::array<DameShape*, kQueens> damen{};
    std::array<QAbstractButton*, 8> buttons{};  // indexed by Control, cmdInfo to chkColor
    QLabel* lblStatus = nullptr;

    QAbstractButton* button(Control control) const { return buttons.at(static_cast<std::size_t>(control)); }
    QCheckBox* chkColor() const { return static_cast<QCheckBox*>(button(Control::chkColor)); }
};

// The main window: built from the layout table, it hands every input to the game.
class FrmVelmar final : public QWidget {
public:
    FrmVelmar();

    Game& game() { return game_; }
    const MainWindowControls& controls() const { return controls_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildBoard();
    void BuildControls();
    void SetFocusOrder();
    void ConnectHandlers();

    Pictures pictures_;  // made once: a fresh icon for every dialog would grow the memory
    MainWindowControls controls_;
    QtBoardView view_;
    Game game_;
};

}  // namespace velmar::qt
