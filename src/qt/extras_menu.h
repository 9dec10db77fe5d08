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
#include "input_path.h"
#include "tempo.h"

namespace velmar::qt {

struct MainWindowControls;

// The extras the player gets around the described window, never in it: one
// context menu, opened with the right mouse button anywhere on the window, and
// keys. It is built from the command table; every key stands in the menu next
// to its item.
class ExtrasMenu final : public QObject {
public:
    ExtrasMenu(QWidget& window, const MainWindowControls& controls, ui::InputPath& input, const ui::Texts& texts);

    void ShowMenu(const QPoint& globalPosition);
    QMenu& menu() { return menu_; }
    HelpWindow& help();
    void ShowHelp();
    // The tempo's item checked, and the tempo in the tooltips of "Lösung" and "Stop".
    void ShowTempo(ui::Tempo tempo);
    // Every item, the tooltips and the help in the language of the texts, its item checked.
    void ShowLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddItem(QMenu& menu, std::size_t index);
    QMenu& MenuOf(const ui::Command& command);

    QWidget& window_;
    const MainWindowControls& controls_;
    ui::InputPath& input_;
    const ui::Texts& texts_;
    QMenu menu_;
    QMenu* tempoMenu_;
    QMenu* languageMenu_ = nullptr;   // the last item, made with its first command
    std::vector<QAction*> items_;     // by the command's index
    std::optional<HelpWindow> help_;  // made when first asked for: most games never open it
    QActionGroup tempoGroup_;
    std::map<ui::Tempo, QAction*> tempoItems_;
    QActionGroup languageGroup_;
    std::map<ui::Language, QAction*> languageItems_;
    std::map<QObject*, std::vector<QAction*>> itemsOfButton_;
};

}  // namespace velmar::qt
