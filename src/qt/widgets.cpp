#include "widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "info_layout.h"
#include "units.h"

namespace velmar::qt {

// The picture is a small 16-colour drawing: it is stretched pixel by pixel.
Pictures::Pictures()
    : windowIcon(QStringLiteral(":/velmar/velmar.png")),
      infoPicture(QPixmap(QStringLiteral(":/velmar/info.png"))
                      .scaled(PxRect(info_layout::kImage1).size(), Qt::IgnoreAspectRatio, Qt::FastTransformation))
{
}

void ShrinkToFit(QWidget* widget)
{
    constexpr qreal kSmallestPoints = 6.0;
    widget->setFont(QFont());  // start again from the window's font
    QFont font = widget->font();
    while (widget->sizeHint().width() > widget->width() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
}

FeldLabel::FeldLabel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setMouseTracking(true);  // the hover hint needs moves without a button pressed
}

void FeldLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) {
        onClick();
    }
}

void FeldLabel::mouseMoveEvent(QMouseEvent* /*event*/)
{
    if (onMouseMove) {
        onMouseMove();
    }
}

DameShape::DameShape(QWidget* parent, const QColor& fill) : QWidget(parent), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(Px(layout::kDameWidth), Px(layout::kDameHeight));
}

void DameShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill_);
    const qreal disc = Px(layout::kDameDisc) - 1;  // the pen's half-pixel on either side
    painter.drawEllipse(QRectF((width() - disc) / 2.0, (height() - disc) / 2.0, disc, disc));
}

void DoubleClickLabel::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    if (onDoubleClick) {
        onDoubleClick();
    }
}

}  // namespace velmar::qt
