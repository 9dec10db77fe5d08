#include "board_cursor.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "widgets.h"

namespace velmar::qt {

BoardCursor::BoardCursor(QWidget* parent, const std::array<FeldLabel*, kSquares>& felder)
    : QWidget(parent), felder_(felder)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Brett"));
    setAccessibleDescription(
        QStringLiteral("Die Pfeiltasten wählen ein Feld, Leertaste oder Eingabe setzt dort die nächste Dame."));
}

void BoardCursor::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t zeile = ZeileOf(square_);
    const std::int16_t spalte = SpalteOf(square_);
    switch (event->key()) {
    case Qt::Key_Left:
        MoveTo(zeile, static_cast<std::int16_t>(spalte - 1));
        break;
    case Qt::Key_Right:
        MoveTo(zeile, static_cast<std::int16_t>(spalte + 1));
        break;
    case Qt::Key_Up:
        MoveTo(static_cast<std::int16_t>(zeile - 1), spalte);
        break;
    case Qt::Key_Down:
        MoveTo(static_cast<std::int16_t>(zeile + 1), spalte);
        break;
    case Qt::Key_Home:
        MoveTo(zeile, 0);
        break;
    case Qt::Key_End:
        MoveTo(zeile, kLastColumn);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onClick(square_);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The frame stops at the edges of the board.
void BoardCursor::MoveTo(std::int16_t zeile, std::int16_t spalte)
{
    const std::int16_t target = FeldOf(std::clamp<std::int16_t>(zeile, 0, kLastRow),
                                       std::clamp<std::int16_t>(spalte, 0, kLastColumn));
    if (target == square_) {
        return;
    }
    update(FrameRect());
    AnnounceFocus(false);
    square_ = target;
    update(FrameRect());
    AnnounceFocus(true);
    onMove(square_);
}

// Just inside the square's border, clear of the marker in its middle.
QRect BoardCursor::FrameRect() const
{
    return feld()->geometry().translated(-pos()).adjusted(1, 1, -1, -1);
}

// Black against the light squares and the occupied colour, white against the dark ones.
void BoardCursor::paintEvent(QPaintEvent* /*event*/)
{
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    const QRect frame = FrameRect();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(frame).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRectF(frame).adjusted(2.5, 2.5, -2.5, -2.5));
}

void BoardCursor::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(FrameRect());
    // After the board's own focus event, so that the framed square is heard last.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                AnnounceFocus(true);
            }
        },
        Qt::QueuedConnection);
}

void BoardCursor::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(FrameRect());
    AnnounceFocus(false);
}

// The framed square gains or loses the focus, as far as a screen reader can tell.
void BoardCursor::AnnounceFocus(bool gained) const
{
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent change(feld(), focused);
    QAccessible::updateAccessibility(&change);
    if (gained) {
        QAccessibleEvent focus(feld(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace velmar::qt
