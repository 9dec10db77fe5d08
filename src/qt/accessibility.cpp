/*
 * Gives the main window, its board and its squares accessible interfaces of their own. Qt hands an
 * object to the installed factory, which picks the class by the object's dynamic type. Focus has
 * one source, the board cursor: a square works out its focused state from it, and the board names
 * that same square as its focus child. Nothing is cached, so an answer reflects the widgets as
 * they are when asked.
 */
#include "accessibility.h"

#include <QAccessibleWidget>

#include "board_cursor.h"
#include "frm_velmar.h"
#include "widgets.h"

namespace velmar::qt {
namespace {

// Null when the widget's top-level window is no FrmVelmar, so callers test the result before using
// it.
const BoardCursor* CursorOf(const QWidget* widget)
{
    const auto* window = dynamic_cast<const FrmVelmar*>(widget->window());
    return window != nullptr ? window->controls().board : nullptr;
}

// A square is focused while the board has the focus and its frame is on it.
class FeldAccessible final : public QAccessibleWidget {
public:
    explicit FeldAccessible(FeldLabel* feld) : QAccessibleWidget(feld, QAccessible::Cell) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const BoardCursor* cursor = CursorOf(widget());
        state.focusable = true;
        state.focused = cursor != nullptr && cursor->hasFocus() && cursor->feld() == widget();
        return state;
    }
};

class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardCursor* cursor) : QAccessibleWidget(cursor, QAccessible::Grouping) {}

    QAccessibleInterface* focusChild() const override
    {
        return QAccessible::queryAccessibleInterface(static_cast<BoardCursor*>(widget())->feld());
    }
};

// "Check" stays hidden until the info dialog shows it: until then it is not there.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(FrmVelmar* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // Count, child and index all go through Shown(), which keeps them consistent; an index holds
    // only until a control is shown or hidden.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An object that is no widget casts to null, which is not in the list, so the answer is
        // -1.
        return child != nullptr ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Shown() const
    {
        QList<QWidget*> shown;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden() rather than !isVisible(): controls still count while the window itself
            // has not been shown. Dialogs parented to the window are left out.
            if (!child->isWindow() && !child->isHidden()) {
                shown << child;
            }
        }
        return shown;
    }
};

QAccessibleInterface* Interface(const QString& /*className*/, QObject* object)
{
    if (auto* feld = dynamic_cast<FeldLabel*>(object)) {
        return new FeldAccessible(feld);
    }
    if (auto* cursor = dynamic_cast<BoardCursor*>(object)) {
        return new BoardAccessible(cursor);
    }
    if (auto* window = dynamic_cast<FrmVelmar*>(object)) {
        return new WindowAccessible(window);
    }
    // Null leaves the object to the other installed factories.
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Interface);
}

}  // namespace velmar::qt
