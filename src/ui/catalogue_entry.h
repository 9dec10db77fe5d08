#pragma once

#include <string_view>

namespace velmar::ui {

// A text of the catalogue: its key, the German text itself, and its English.
// Numbered blanks (%1, %2...) stand for what is filled in.
struct CatalogueEntry {
    std::string_view german;
    std::string_view english;  // empty where there is none yet
};

}  // namespace velmar::ui
