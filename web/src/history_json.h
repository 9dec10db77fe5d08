#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "search_history.h"
#include "small_board.h"

// The Suchverlauf as the page is told it, in JSON.
namespace velmar::web {

// Shapes as the page draws them: [kind, left, top, width, height, fill, line, lineWidth].
std::string ShapesJson(const std::vector<ui::Shape>& shapes);

// A caption quoted, without its "&": the page has no Alt letters.
std::string Caption(std::string_view words);

// What stays: its title, names, controls, the pseudocode, the commands its
// buttons give and the largest step its field takes.
std::string HistoryDescription(const ui::Texts& texts);

// One moment of it, with the link's words that lead there ("" for none).
std::string HistoryPageJson(const ui::Texts& texts, const ui::HistoryPage& page, std::string_view link);

}  // namespace velmar::web
