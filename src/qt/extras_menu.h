#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>

#include "board_view.h"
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
// keys. Every key stands in the menu next to its item.
class ExtrasMenu final : public QObject {
public:
    ExtrasMenu(QWidget& window, const MainWindowControls& controls, QtBoardView& view, Game& game, Tempo tempo);

    void ShowMenu(const QPoint& globalPosition);
    QMenu& menu() { return menu_; }
    HelpWindow& help();
    Tempo tempo() const;
    void SetTempo(Tempo tempo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTempoMenu();
    // An item that clicks a button of the window, and only while that button is enabled.
    void AddButtonKey(const QString& text, const QKeySequence& key, Control button);
    // An item with its keys, active while the window is; with `button`, only while that button is enabled.
    QAction* AddItem(QMenu& menu, const QString& text, const QList<QKeySequence>& keys, std::function<void()> run,
                     std::optional<Control> button = std::nullopt);
    void ShowTempoInTooltips();

    QWidget& window_;
    const MainWindowControls& controls_;
    QtBoardView& view_;
    Game& game_;
    QMenu menu_;
    std::optional<HelpWindow> help_;  // made when first asked for: most games never open it
    QActionGroup tempoGroup_;
    std::map<Tempo, QAction*> tempoItems_;
    std::map<QObject*, std::vector<QAction*>> itemsOfButton_;
};

}  // namespace velmar::qt
