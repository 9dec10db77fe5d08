#include "extras_menu.h"

#include <QContextMenuEvent>
#include <QEvent>

#include "extras.h"
#include "frm_velmar.h"
#include "hint.h"
#include "qt_board_view.h"
#include "solver.h"
#include "units.h"

namespace velmar::qt {

ExtrasMenu::ExtrasMenu(QWidget& window, const MainWindowControls& controls, QtBoardView& view, Game& game, Tempo tempo)
    : window_(window),
      controls_(controls),
      view_(view),
      game_(game),
      menu_(&window),
      tempoGroup_(this)
{
    for (QAbstractButton* button : controls_.buttons) {
        button->installEventFilter(this);
    }
    BuildTempoMenu();
    AddItem(menu_, QStringLiteral("Einzelschritt"), {QKeySequence(Qt::Key_E)}, [this] { SingleStep(game_); },
            Control::cmdStart);
    menu_.addSeparator();
    // Locked, as "Neu" and "Setzen" are, while a search runs.
    AddItem(menu_, QStringLiteral("Zurück"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { TakeBack(game_); },
            Control::cmdClear);
    AddItem(menu_, QStringLiteral("Tipp"), {QKeySequence(Qt::Key_T)}, [this] { ShowHint(game_); }, Control::cmdSetzen);
    AddItem(menu_, QStringLiteral("Nächste Lösung"), {QKeySequence(Qt::Key_PageDown)},
            [this] { ShowSolution(game_, 1); }, Control::cmdSetzen);
    AddItem(menu_, QStringLiteral("Vorige Lösung"), {QKeySequence(Qt::Key_PageUp)},
            [this] { ShowSolution(game_, -1); }, Control::cmdSetzen);
    menu_.addSeparator();
    AddButtonKey(QStringLiteral("Stop"), QKeySequence(Qt::Key_Escape), Control::cmdStop);
    AddButtonKey(QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N), Control::cmdClear);
    AddButtonKey(QStringLiteral("Ende"), QKeySequence(Qt::CTRL | Qt::Key_Q), Control::cmdExit);
    menu_.addSeparator();
    AddItem(menu_, QStringLiteral("Hilfe"), {QKeySequence(Qt::Key_F1)}, [this] {
        help().show();
        help().raise();
        help().activateWindow();
    });
    SetTempo(tempo);
}

void ExtrasMenu::AddButtonKey(const QString& text, const QKeySequence& key, Control button)
{
    AddItem(menu_, text, {key}, [widget = controls_.button(button)] { widget->click(); }, button);
}

void ExtrasMenu::BuildTempoMenu()
{
    QMenu* tempoMenu = menu_.addMenu(QStringLiteral("Tempo"));
    for (const TempoLevel& level : kTempoLevels) {
        QAction* item = AddItem(*tempoMenu, FromUtf8(level.name), {}, [this, tempo = level.tempo] { SetTempo(tempo); });
        item->setCheckable(true);
        tempoGroup_.addAction(item);
        tempoItems_[level.tempo] = item;
    }
    tempoMenu->addSeparator();
    const auto withKeypad = [](Qt::Key key) {
        return QList{QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)};
    };
    AddItem(*tempoMenu, QStringLiteral("Schneller"), withKeypad(Qt::Key_Plus), [this] { SetTempo(Faster(tempo())); });
    AddItem(*tempoMenu, QStringLiteral("Langsamer"), withKeypad(Qt::Key_Minus), [this] { SetTempo(Slower(tempo())); });
}

QAction* ExtrasMenu::AddItem(QMenu& menu, const QString& text, const QList<QKeySequence>& keys,
                             std::function<void()> run, std::optional<Control> button)
{
    QAction* item = menu.addAction(text);
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    item->setShortcutVisibleInContextMenu(true);
    connect(item, &QAction::triggered, this, std::move(run));
    window_.addAction(item);  // its keys work while the menu is closed
    if (button) {
        QAbstractButton* widget = controls_.button(*button);
        item->setEnabled(widget->isEnabled());
        itemsOfButton_[widget].push_back(item);
    }
    return item;
}

// Watches the buttons: items follow their button's enabled state, and a
// disabled button, which keeps its right click from the window, opens the menu itself.
bool ExtrasMenu::eventFilter(QObject* watched, QEvent* event)
{
    const auto* button = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::EnabledChange) {
        for (QAction* item : itemsOfButton_[watched]) {
            item->setEnabled(button->isEnabled());
        }
    } else if (event->type() == QEvent::ContextMenu && !button->isEnabled()) {
        ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

HelpWindow& ExtrasMenu::help()
{
    if (!help_) {
        help_.emplace(&window_);
    }
    return *help_;
}

void ExtrasMenu::ShowMenu(const QPoint& globalPosition)
{
    menu_.exec(globalPosition);
}

Tempo ExtrasMenu::tempo() const
{
    return view_.pacer().tempo();
}

void ExtrasMenu::SetTempo(Tempo tempo)
{
    view_.pacer().SetTempo(tempo);
    tempoItems_.at(tempo)->setChecked(true);
    ShowTempoInTooltips();
}

void ExtrasMenu::ShowTempoInTooltips()
{
    const QString tip =
        QStringLiteral("Tempo der Suche: %1. Die rechte Maustaste ändert es.").arg(FromUtf8(LevelOf(tempo()).name));
    controls_.button(Control::cmdStart)->setToolTip(tip);
    controls_.button(Control::cmdStop)->setToolTip(tip);
}

}  // namespace velmar::qt
