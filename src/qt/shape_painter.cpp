#include "shape_painter.h"

#include "units.h"

namespace velmar::qt {
namespace {

void PaintLine(QPainter& painter, const ui::TreeLine& line)
{
    painter.setPen(QPen(ToQColor(line.colour), line.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
}

}  // namespace

void PaintShapes(QPainter& painter, const std::vector<ui::Shape>& shapes)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ui::Shape& shape : shapes) {
        const QRect box(shape.left, shape.top, shape.width, shape.height);
        painter.setPen(QPen(ToQColor(shape.line), shape.lineWidth));
        painter.setBrush(shape.kind == ui::ShapeKind::Frame ? QBrush(Qt::NoBrush) : QBrush(ToQColor(shape.fill)));
        if (shape.kind == ui::ShapeKind::Disc) {
            painter.drawEllipse(box);
        } else {
            painter.drawRect(box);
        }
    }
}

void PaintTree(QPainter& painter, const ui::TreeShapes& tree)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, tree.width, tree.height), ToQColor(tree.ground));
    for (const ui::TreeLine& edge : tree.edges) {
        PaintLine(painter, edge);
    }
    for (const ui::TreeMark& mark : tree.marks) {
        painter.setPen(QPen(ToQColor(mark.line), mark.lineWidth));
        painter.setBrush(ToQColor(mark.fill));
        painter.drawEllipse(QRect(mark.left, mark.top, mark.size, mark.size));
    }
    for (const ui::TreeLine& cross : tree.crosses) {
        PaintLine(painter, cross);
    }
}

}  // namespace velmar::qt
