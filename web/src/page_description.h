#pragma once

#include <string>

namespace velmar::web {

// The page's document as the layout tables, the command table, the help and
// the spoken names make it, in pixels and CSS colours, as one JSON object.
std::string PageDescription();

}  // namespace velmar::web
