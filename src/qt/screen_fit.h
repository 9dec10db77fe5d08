#pragma once

#include <QPoint>
#include <QRect>

namespace velmar::qt {

// Where a window that wants `wanted` goes: there when it fits into the
// screen's `available` area, otherwise moved just enough to lie inside it; a
// window larger than the area keeps its top left corner on the screen.
QPoint FitOnScreen(const QRect& wanted, const QRect& available);

}  // namespace velmar::qt
