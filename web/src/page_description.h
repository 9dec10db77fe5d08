#pragma once

#include <string>

#include "catalogue.h"

namespace velmar::web {

// The page's document as the layout tables, the command table, the help and
// the spoken names make it, in pixels and CSS colours, as one JSON object,
// with every text in the texts' language: the build writes the German page
// from it, and the page takes its texts from it in another language.
std::string PageDescription(const ui::Texts& texts);

}  // namespace velmar::web
