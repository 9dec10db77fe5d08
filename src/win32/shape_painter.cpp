#include "shape_painter.h"

namespace velmar::win32 {
namespace {

void Line(HDC dc, const ui::TreeLine& line, const Palette& palette, POINT origin)
{
    HPEN pen = CreatePen(PS_SOLID, line.width, palette(line.colour));
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, origin.x + line.x1, origin.y + line.y1, nullptr);
    LineTo(dc, origin.x + line.x2, origin.y + line.y2);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

}  // namespace

void PaintShapes(HDC dc, const std::vector<ui::Shape>& shapes, int dpi, const Palette& palette, POINT origin)
{
    const auto px = [dpi](int pixels) { return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI); };
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (const ui::Shape& shape : shapes) {
        HPEN pen = CreatePen(PS_SOLID, px(shape.lineWidth), palette(shape.line));
        SelectObject(dc, pen);
        SelectObject(dc, GetStockObject(shape.kind == ui::ShapeKind::Frame ? NULL_BRUSH : DC_BRUSH));
        SetDCBrushColor(dc, palette(shape.fill));
        const int left = origin.x + px(shape.left);
        const int top = origin.y + px(shape.top);
        const int right = left + px(shape.width) + 1;
        const int bottom = top + px(shape.height) + 1;
        if (shape.kind == ui::ShapeKind::Disc) {
            Ellipse(dc, left, top, right, bottom);
        } else {
            Rectangle(dc, left, top, right, bottom);
        }
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

void PaintTree(HDC dc, const ui::TreeShapes& tree, const Palette& palette, POINT origin)
{
    const RECT ground{origin.x, origin.y, origin.x + tree.width, origin.y + tree.height};
    SetDCBrushColor(dc, palette(tree.ground));
    FillRect(dc, &ground, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    for (const ui::TreeLine& edge : tree.edges) {
        Line(dc, edge, palette, origin);
    }
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    for (const ui::TreeMark& mark : tree.marks) {
        HPEN pen = CreatePen(PS_SOLID, mark.lineWidth, palette(mark.line));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        SetDCBrushColor(dc, palette(mark.fill));
        const int left = origin.x + mark.left;
        const int top = origin.y + mark.top;
        Ellipse(dc, left, top, left + mark.size + 1, top + mark.size + 1);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    }
    SelectObject(dc, oldBrush);
    for (const ui::TreeLine& cross : tree.crosses) {
        Line(dc, cross, palette, origin);
    }
}

}  // namespace velmar::win32
