#include "widgets.h"

#include <algorithm>
#include <cmath>

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "info_layout.h"
#include "units.h"

namespace velmar::qt {
namespace {

// Qt decodes PNG itself. Left to guess the format, it first loads every image
// plugin installed to ask each one: that took 0.6 ms and 0.7 MB of the start.
QPixmap ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

Pictures::Pictures() : windowIcon(ReadPng(QStringLiteral(":/velmar/velmar.png")))
{}

// The picture is a small 16-colour drawing: it is stretched pixel by pixel.
const QPixmap& Pictures::infoPicture() const
{
    if (infoPicture_.isNull()) {
        infoPicture_ = ReadPng(QStringLiteral(":/velmar/info.png"))
                           .scaled(PxRect(info_layout::kImage1).size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return infoPicture_;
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

FeldLabel::FeldLabel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);  // the hover hint needs moves without a button pressed
}

void FeldLabel::SetColour(const QColor& colour)
{
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

// Neighbouring squares overlap by their border, so each border line is drawn
// by two squares. Both put it on the same whole device pixels, counted from
// the window's corner: at a scale such as 1.5 every line then has one width,
// where a line of one logical pixel would come out 2 or 3 pixels wide. The
// first whole device pixel of the logical one lies inside both squares.
void FeldLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    const qreal scale = devicePixelRatioF();
    const qreal line = std::max(1.0, std::floor(scale)) / scale;
    const QPointF origin = mapTo(window(), QPointF(0, 0));
    const auto snapped = [scale](qreal logical) { return std::ceil(logical * scale) / scale; };
    const qreal left = snapped(origin.x()) - origin.x();
    const qreal top = snapped(origin.y()) - origin.y();
    const qreal right = snapped(origin.x() + width() - 1) - origin.x();
    const qreal bottom = snapped(origin.y() + height() - 1) - origin.y();
    const QColor black(Qt::black);
    painter.fillRect(QRectF(left, top, right - left + line, line), black);
    painter.fillRect(QRectF(left, bottom, right - left + line, line), black);
    painter.fillRect(QRectF(left, top, line, bottom - top + line), black);
    painter.fillRect(QRectF(right, top, line, bottom - top + line), black);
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

// A thin black outline. On a dark desktop a light ring around it keeps the
// dark markers apart from the window beside the board.
void DameShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    qreal disc = Px(layout::kDameDisc) - 1;  // the pen's half-pixel on either side
    const auto circle = [this](qreal diameter) {
        return QRectF((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
    };
    if (palette().color(QPalette::Window).lightness() < 128) {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(circle(disc));
        disc -= 2;
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill_);
    painter.drawEllipse(circle(disc));
}

void DoubleClickLabel::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    if (onDoubleClick) {
        onDoubleClick();
    }
}

}  // namespace velmar::qt
