#pragma once

#include <vector>

#include <QPainter>

#include "search_tree.h"
#include "small_board.h"

// The shapes of src/ui as Qt paints them: one code for a widget and for a
// picture in a file, so that both look the same.
namespace velmar::qt {

void PaintShapes(QPainter& painter, const std::vector<ui::Shape>& shapes);
void PaintTree(QPainter& painter, const ui::TreeShapes& tree);

}  // namespace velmar::qt
