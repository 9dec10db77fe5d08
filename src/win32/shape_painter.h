#pragma once

#include <vector>

#include "search_tree.h"
#include "small_board.h"
#include "units.h"
#include "win32.h"

// The Suchverlauf's boards and the search tree as src/ui gives their shapes,
// on the screen and into a picture alike.
namespace velmar::win32 {

// At `dpi` (96 is 100 %), each shape's line inside its box; `origin` in pixels.
void PaintShapes(HDC dc, const std::vector<ui::Shape>& shapes, int dpi, const Palette& palette, POINT origin = {});
// The tree in its own pixels: its ground, edges, discs and crosses.
void PaintTree(HDC dc, const ui::TreeShapes& tree, const Palette& palette, POINT origin = {});

}  // namespace velmar::win32
