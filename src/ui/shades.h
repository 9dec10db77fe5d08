#pragma once

#include "board_view.h"

namespace velmar::ui {

// Off Windows the two system colours have no fixed meaning: their shades in
// the classic Windows scheme, which is what a light desktop shows.
constexpr Colour ClassicShade(Colour colour)
{
    return colour == kLightSquareColour ? 0x00FFFFFF : colour == kDarkSquareColour ? 0x00C0C0C0 : colour;
}

}  // namespace velmar::ui
