#pragma once

#include <QWidget>

#include "model/board_state.h"
#include "qt/qt_board_view.h"

namespace velmar::qt {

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

    MainWindowControls controls_;
    QtBoardView view_;
    Game game_;
};

}  // namespace velmar::qt
