/*
 * Writes a colour as CSS hex, its lowest byte first as red: a shade of 0x0000FF becomes "#FF0000".
 */
#include "css_colour.h"

#include <cstdio>

#include "shades.h"

namespace velmar::web {

std::string CssColour(Colour colour)
{
    const Colour shade = ui::ClassicShade(colour);
    char css[8];
    std::snprintf(css, sizeof css, "#%02X%02X%02X", shade & 0xFFU, (shade >> 8) & 0xFFU, (shade >> 16) & 0xFFU);
    return css;
}

}  // namespace velmar::web
