#pragma once

#include <array>
#include <string_view>

#include "board_view.h"
#include "layout.h"

// The info dialog's layout in twips.
namespace velmar::info_layout {

inline constexpr std::string_view kCaption = "Info über Velmar - Problem";
inline constexpr int kInnerWidth = 6420;
inline constexpr int kInnerHeight = 2430;

inline constexpr layout::Rect kImage1 = {225, 225, 1680, 1500};
inline constexpr layout::Rect kLabel1 = {2115, 225, 3735, 1590};
inline constexpr layout::Rect kCommand1 = {2835, 1845, 1335, 495};

inline constexpr Colour kTextColour = 0x00FF0000;  // blue
inline constexpr int kFontPoints = 12;
inline constexpr std::string_view kOkCaption = "OK";

// Each part starts a new line of the wrapped label; the title sits slightly in.
inline constexpr std::array<std::string_view, 4> kInfoLines = {
    "  Velmar - Problem",
    "vom Velmar-Team",
    "Anregungen an :",
    "velmar@example.org",
};

}  // namespace velmar::info_layout
