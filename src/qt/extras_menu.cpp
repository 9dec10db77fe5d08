#include "extras_menu.h"

#include <QContextMenuEvent>
#include <QEvent>

#include "frm_velmar.h"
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
    case ui::Key::V:
        return Qt::Key_V;
    case ui::Key::Z:
        return Qt::Key_Z;
    case ui::Key::Plus:
        return Qt::Key_Plus;
    case ui::Key::Minus:
        return Qt::Key_Minus;
    case ui::Key::Period:
        return Qt::Key_Period;
    case ui::Key::Comma:
        return Qt::Key_Comma;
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
    const QKeyCombination combination((command.shortcut->ctrl ? Qt::ControlModifier : Qt::NoModifier) |
                                          (command.shortcut->shift ? Qt::ShiftModifier : Qt::NoModifier),
                                      key);
    QList<QKeySequence> keys{QKeySequence(combination)};
    // A plain Plus gives two sequences, one for the main keyboard and one for the keypad.
    if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
        keys << QKeySequence(Qt::KeypadModifier | key);
    }
    return keys;
}

}  // namespace

ExtrasMenu::ExtrasMenu(QWidget& window, const MainWindowControls& controls, ui::InputPath& input,
                       const ui::Texts& texts)
    : window_(window),
      controls_(controls),
      input_(input),
      texts_(texts),
      menu_(&window),
      tempoMenu_(menu_.addMenu(FromUtf8(texts(ui::kTempoMenuText)))),
      tempoGroup_(this),
      languageGroup_(this)
{
    for (QAbstractButton* button : controls_.buttons) {
        button->installEventFilter(this);
    }
    for (std::size_t i = 0; i < ui::kCommands.size(); ++i) {
        const ui::Command& command = ui::kCommands[i];
        QMenu& menu = MenuOf(command);
        if (i > 0 && ui::SeparatorBetween(ui::kCommands[i - 1], command)) {
            menu.addSeparator();
        }
        items_.push_back(AddItem(menu, i));
    }
}

QMenu& ExtrasMenu::MenuOf(const ui::Command& command)
{
    if (ui::InTempoMenu(command)) {
        return *tempoMenu_;
    }
    if (!ui::InLanguageMenu(command)) {
        return menu_;
    }
    if (languageMenu_ == nullptr) {
        menu_.addSeparator();
        languageMenu_ = menu_.addMenu(FromUtf8(ui::kLanguageMenuText));
    }
    return *languageMenu_;
}

QAction* ExtrasMenu::AddItem(QMenu& menu, std::size_t index)
{
    const ui::Command& command = ui::kCommands[index];
    // The key as the table names it, the same in the help and in every front end.
    QAction* item = menu.addAction(FromUtf8(ui::MenuText(texts_, command)));
    item->setShortcuts(KeysOf(command));
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this, [this, index] {
        input_.Deliver({ui::InputKind::Command, static_cast<int>(index)});
    });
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
    if (command.id == ui::CommandId::SetLanguage) {
        item->setCheckable(true);
        languageGroup_.addAction(item);
        languageItems_[command.language] = item;
    }
    return item;
}

// Watches the buttons: items follow their button's enabled state, and a
// disabled button, which keeps its right click from the window, opens the menu itself.
bool ExtrasMenu::eventFilter(QObject* watched, QEvent* event)
{
    const auto* button = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::EnabledChange) {
        // A button that locks no command finds an empty list here, and nothing happens.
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
        help_.emplace(&window_, texts_);
    }
    return *help_;
}

void ExtrasMenu::ShowMenu(const QPoint& globalPosition)
{
    menu_.exec(globalPosition);
}

void ExtrasMenu::ShowHelp()
{
    // show() does nothing for a help that is already open; raise and activate bring it to the
    // front.
    help().show();
    help().raise();
    help().activateWindow();
}

void ExtrasMenu::ShowTempo(ui::Tempo tempo)
{
    tempoItems_.at(tempo)->setChecked(true);
    const QString tip = FromUtf8(ui::TempoTooltip(texts_, tempo));
    controls_.button(Control::cmdStart)->setToolTip(tip);
    controls_.button(Control::cmdStop)->setToolTip(tip);
}

void ExtrasMenu::ShowLanguage()
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setText(FromUtf8(ui::MenuText(texts_, ui::kCommands[i])));
    }
    tempoMenu_->setTitle(FromUtf8(texts_(ui::kTempoMenuText)));
    languageMenu_->setTitle(FromUtf8(texts_(ui::kLanguageMenuText)));
    if (const auto item = languageItems_.find(texts_.language()); item != languageItems_.end()) {
        item->second->setChecked(true);
    }
    ShowTempo(input_.tempo());
    if (help_) {
        help_->ShowTexts(texts_);
    }
}

}  // namespace velmar::qt
