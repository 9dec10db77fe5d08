#pragma once

#include <string>
#include <string_view>

#include "command_table.h"

// A short help: how to play, the keys and the context menu. Its
// list of keys is made from the command table, so that it names every key.
namespace velmar::ui {

inline constexpr std::string_view kHelpTitle = "Hilfe zu Velmar";
// For a rich-text view or a page: headings, paragraphs and lists.
std::string HelpAsHtml(const Texts& texts, KeySet keys = KeySet::Desktop);
// For a plain text box: the same, lists as lines that start with "- ".
std::string HelpAsText(const Texts& texts);

}  // namespace velmar::ui
