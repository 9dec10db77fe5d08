#include "board_cursor.h"

#include <optional>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "spoken_names.h"
#include "units.h"
#include "widgets.h"

namespace velmar::qt {

BoardCursor::BoardCursor(QWidget* parent, const std::array<FeldLabel*, kSquares>& felder)
    : QWidget(parent), felder_(felder)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    ShowTexts(ui::Texts{});
}

namespace {

std::optional<ui::CursorKey> CursorKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return ui::CursorKey::Left;
    case Qt::Key_Right:
        return ui::CursorKey::Right;
    case Qt::Key_Up:
        return ui::CursorKey::Up;
    case Qt::Key_Down:
        return ui::CursorKey::Down;
    case Qt::Key_Home:
        return ui::CursorKey::Home;
    case Qt::Key_End:
        return ui::CursorKey::End;
    default:
        return std::nullopt;
    }
}

}  // namespace

void BoardCursor::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<ui::CursorKey> move = CursorKeyOf(event->key())) {
        onInput({ui::InputKind::CursorKey, static_cast<int>(*move)});
    } else if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onInput({ui::InputKind::CursorClick});
    } else {
        QWidget::keyPressEvent(event);
    }
}

void BoardCursor::ShowTexts(const ui::Texts& texts)
{
    setAccessibleName(FromUtf8(texts(ui::kBoardName)));
    setAccessibleDescription(FromUtf8(texts(ui::kBoardDescription)));
}

void BoardCursor::Show(std::int16_t iField)
{
    update(FrameRect());
    AnnounceFocus(false);
    square_ = iField;
    update(FrameRect());
    AnnounceFocus(true);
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
