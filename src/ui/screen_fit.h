#pragma once

#include "layout.h"

namespace velmar::ui {

// Where a window that wants `wanted` goes: there when it fits into the
// screen's `available` area, otherwise moved just enough to lie inside it; a
// window larger than the area keeps its top left corner on the screen. Both
// in the same unit, whichever the toolkit uses.
layout::Rect FitOnScreen(const layout::Rect& wanted, const layout::Rect& available);

// Where a window of `width` and `height` goes beside the main window's frame
// `main`: right of it with a gap, top edges level, as far as the screen allows.
layout::Rect BesideWindow(const layout::Rect& main, int width, int height, const layout::Rect& available);

}  // namespace velmar::ui
