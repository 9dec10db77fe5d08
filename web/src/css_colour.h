#pragma once

#include <string>

#include "board_view.h"

namespace velmar::web {

// A colour of the core as CSS: the system colours as on a light desktop.
std::string CssColour(Colour colour);

}  // namespace velmar::web
