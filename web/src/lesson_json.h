#pragma once

#include <string>

#include "catalogue.h"
#include "search_tree.h"
#include "textbook_lesson.h"

// The Suchverlauf's textbook pane as the page is told it, in JSON.
namespace velmar::web {

// What stays: its captions, the searches it offers, its N, the actions its
// buttons give and the keys of the pane and of its tree.
std::string LessonDescription(const ui::Texts& texts);

// One moment of it, with the names of the files it saves.
std::string LessonViewJson(const ui::Texts& texts, const ui::LessonView& view, const textbook::Problem& problem);

// The tree as it is to be drawn now.
std::string TreeShapesJson(const ui::TreeShapes& shapes);

// The tree's shapes once every part in view is worked out.
ui::TreeShapes CompleteShapes(const ui::SearchTreeView& tree);

// The GIF's pictures, as the board and the tree are drawn: the plan's delays
// and, for each of its steps, the board's shapes and, `withTree`, the tree's.
std::string GifFramesJson(const ui::Texts& texts, const textbook::TextbookRun& run, bool withTree);

}  // namespace velmar::web
