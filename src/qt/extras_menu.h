#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>

#include "board_view.h"
#include "command_table.h"
#include "help_window.h"
#include "tempo.h"

namespace velmar {
struct Game;
}

namespace velmar::qt {

struct MainWindowControls;
class QtBoardView;

// The extras the player gets around the described window, never in it: one
// context menu, opened with the right mouse button anywhere on the window, and
// keys. It is built from the command table; every key stands in the menu next
// to its item.
class ExtrasMenu final : public QObject, private ui::CommandHost {
public:
    ExtrasMenu(QWidget& window, const MainWindowControls& controls, QtBoardView& view, Game& game, ui::Tempo tempo);

    void ShowMenu(const QPoint& globalPosition);
    QMenu& menu() { return menu_; }
    HelpWindow& help();
    ui::Tempo tempo() const override;
    void SetTempo(ui::Tempo tempo) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsButtonEnabled(Control button) const override;
    void ShowHelp() override;

    QAction* AddItem(QMenu& menu, const ui::Command& command);
    void ShowTempoInTooltips();

    QWidget& window_;
    const MainWindowControls& controls_;
    QtBoardView& view_;
    Game& game_;
    QMenu menu_;
    std::optional<HelpWindow> help_;  // made when first asked for: most games never open it
    QActionGroup tempoGroup_;
    std::map<ui::Tempo, QAction*> tempoItems_;
    std::map<QObject*, std::vector<QAction*>> itemsOfButton_;
};

}  // namespace velmar::qt
