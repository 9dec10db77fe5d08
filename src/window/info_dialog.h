#pragma once

#include <array>
#include <string_view>

#include "window/board_view.h"
#include "window/main_window.h"

namespace velmar {

struct Game;

// "Neu": an empty board; placing mode stays as it was.
void cmdClear_Click(Game& game);
// "Ende": closes the main window, which ends the program.
void cmdExit_Click(Game& game);
// "Info": shows the info dialog and returns when it has been closed.
void cmdInfo_Click(Game& game);
// The dialog's "OK".
void Command1_Click(Game& game);
// A double-click on the dialog's text shows or hides "Check".
void Label1_DblClick(Game& game);

}  // namespace velmar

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
