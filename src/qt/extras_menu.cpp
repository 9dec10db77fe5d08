#include "extras_menu.h"

#include <QContextMenuEvent>
#include <QEvent>

#include "frm_velmar.h"
#include "qt_board_view.h"
#include "units.h"

namespace velmar::qt {
namespace {

Qt::Key QtKey(ui::Key key)
{
    switch (key) {
    case ui::Key::E:
        return Qt::Key_E;
    case ui::Key::N:
        return Qt::Key_N;
    case ui::Key::Q:
        return Qt::Key_Q;
    case ui::Key::T:
        return Qt::Key_T;
    case ui::Key::Z:
        return Qt::Key_Z;
    case ui::Key::Plus:
        return Qt::Key_Plus;
    case ui::Key::Minus:
        return Qt::Key_Minus;
    case ui::Key::PageDown:
        return Qt::Key_PageDown;
    case ui::Key::PageUp:
        return Qt::Key_PageUp;
    case ui::Key::Escape:
        return Qt::Key_Escape;
    case ui::Key::F1:
        break;
    }
    return Qt::Key_F1;
}

// Plus and minus also on the keypad, which Qt tells apart.
QList<QKeySequence> KeysOf(const ui::Command& command)
{
    if (!command.shortcut) {
        return {};
    }
    const Qt::Key key = QtKey(command.shortcut->key);
    const QKeyCombination combination(command.shortcut->ctrl ? Qt::ControlModifier : Qt::NoModifier, key);
    QList<QKeySequence> keys{QKeySequence(combination)};
    if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
        keys << QKeySequence(Qt::KeypadModifier | key);
    }
    return keys;
}

}  // namespace

ExtrasMenu::ExtrasMenu(QWidget& window, const MainWindowControls& controls, QtBoardView& view, Game& game,
                       ui::Tempo tempo)
    : window_(window), controls_(controls), view_(view), game_(game), menu_(&window), tempoGroup_(this)
{
    for (QAbstractButton* button : controls_.buttons) {
        button->installEventFilter(this);
    }
    QMenu* tempoMenu = menu_.addMenu(FromUtf8(ui::kTempoMenuText));
    const ui::Command* previous = nullptr;
    for (const ui::Command& command : ui::kCommands) {
        QMenu& menu = ui::InTempoMenu(command) ? *tempoMenu : menu_;
        if (previous != nullptr && ui::SeparatorBetween(*previous, command)) {
            menu.addSeparator();
        }
        previous = &command;
        AddItem(menu, command);
    }
    SetTempo(tempo);
}

QAction* ExtrasMenu::AddItem(QMenu& menu, const ui::Command& command)
{
    // The key as the table names it, the same in the help and in every front end.
    QAction* item = menu.addAction(FromUtf8(ui::MenuText(command)));
    item->setShortcuts(KeysOf(command));
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this, [this, &command] { ui::RunCommand(command, game_, *this); });
    window_.addAction(item);  // its keys work while the menu is closed
    if (command.lockedWith) {
        QAbstractButton* button = controls_.button(*command.lockedWith);
        item->setEnabled(button->isEnabled());
        itemsOfButton_[button].push_back(item);
    }
    if (command.id == ui::CommandId::SetTempo) {
        item->setCheckable(true);
        tempoGroup_.addAction(item);
        tempoItems_[command.tempo] = item;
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

bool ExtrasMenu::IsButtonEnabled(Control button) const
{
    return controls_.button(button)->isEnabled();
}

void ExtrasMenu::ShowHelp()
{
    help().show();
    help().raise();
    help().activateWindow();
}

ui::Tempo ExtrasMenu::tempo() const
{
    return view_.pacer().tempo();
}

void ExtrasMenu::SetTempo(ui::Tempo tempo)
{
    view_.pacer().SetTempo(tempo);
    tempoItems_.at(tempo)->setChecked(true);
    ShowTempoInTooltips();
}

void ExtrasMenu::ShowTempoInTooltips()
{
    const QString tip = FromUtf8(ui::TempoTooltip(tempo()));
    controls_.button(Control::cmdStart)->setToolTip(tip);
    controls_.button(Control::cmdStop)->setToolTip(tip);
}

}  // namespace velmar::qt
