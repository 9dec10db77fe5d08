#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board_view.h"

// The main window's layout in twips: one table for the controls, rules for the board.
namespace velmar::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

enum class Kind { CommandButton, CheckBox, StatusLabel };

struct ControlLayout {
    Control control;
    std::string_view name;  // as the window's code calls it
    Kind kind;
    std::string_view caption;
    Rect rect;
    bool enabled;
    bool visible;
};

inline constexpr std::string_view kCaption = "Velmar - Problem";
inline constexpr int kInnerWidth = 6870;
inline constexpr int kInnerHeight = 4710;
inline constexpr int kScreenLeft = 2205;
inline constexpr int kScreenTop = 2130;

inline constexpr std::array kControls = {
    ControlLayout{Control::cmdInfo, "cmdInfo", Kind::CommandButton, "Info", {5580, 270, 870, 465}, true, true},
    ControlLayout{Control::cmdClear, "cmdClear", Kind::CommandButton, "Neu", {5580, 930, 870, 465}, true, true},
    ControlLayout{Control::cmdSetzen, "cmdSetzen", Kind::CommandButton, "Setzen", {5580, 1590, 870, 465}, true, true},
    ControlLayout{Control::cmdStart, "cmdStart", Kind::CommandButton, "Lösung", {5580, 2250, 870, 465}, true, true},
    ControlLayout{Control::cmdStop, "cmdStop", Kind::CommandButton, "Stop", {5580, 2910, 870, 465}, false, true},
    ControlLayout{Control::cmdExit, "cmdExit", Kind::CommandButton, "Ende", {5580, 3570, 870, 465}, true, true},
    ControlLayout{Control::cmdCheck, "cmdCheck", Kind::CommandButton, "Check", {5580, 4230, 870, 465}, true, false},
    ControlLayout{
        Control::chkColor, "chkColor", Kind::CheckBox, "Besetzte Felder anzeigen", {1260, 4365, 2130, 240}, true, true},
    ControlLayout{Control::lblStatus, "lblStatus", Kind::StatusLabel, "", {3465, 4365, 1770, 285}, true, true},
};

constexpr const ControlLayout& LayoutOf(Control control)
{
    return kControls.at(static_cast<std::size_t>(control));
}

constexpr bool InTheOrderOfControl()
{
    for (const ControlLayout& entry : kControls) {
        if (&LayoutOf(entry.control) != &entry) {
            return false;
        }
    }
    return true;
}
static_assert(InTheOrderOfControl());

inline constexpr std::array kFocusOrder = {
    Control::cmdStart, Control::cmdExit, Control::cmdSetzen, Control::cmdClear,
    Control::cmdStop,  Control::cmdInfo, Control::cmdCheck,  Control::chkColor,
};

// Squares are 510 wide but 495 apart, so neighbouring borders fall on one line.
inline constexpr int kBoardLeft = 1260;
inline constexpr int kBoardTop = 225;
inline constexpr int kFeldStep = 495;
inline constexpr int kFeldSize = 510;
inline constexpr int kBoardSide = kFeldStep * (kBoardSize - 1) + kFeldSize;
inline constexpr Rect kBoard = {kBoardLeft, kBoardTop, kBoardSide, kBoardSide};

constexpr Rect FeldRect(std::int16_t iField)
{
    return {kBoardLeft + kFeldStep * SpalteOf(iField), kBoardTop + kFeldStep * ZeileOf(iField), kFeldSize, kFeldSize};
}

constexpr Colour CheckerboardColour(std::int16_t iField)
{
    return (ZeileOf(iField) + SpalteOf(iField)) % 2 == 0 ? kLightSquareColour : kDarkSquareColour;
}

// Markers step 500 per row and column, a little more than the squares, so
// their inset grows by 5 twips a square and the disc always stays inside.
inline constexpr int kDameStep = 500;
inline constexpr int kDameInsetLeft = 80;
inline constexpr int kDameInsetTop = 150;
inline constexpr int kDameWidth = 330;
inline constexpr int kDameHeight = 240;
inline constexpr int kDameDisc = 240;

inline constexpr std::array<Colour, kQueens> kDameFill = {
    0x00FFFFFF,  // white
    0x0000FFFF,  // yellow
    0x000080FF,  // orange
    0x000000FF,  // red
    0x0000FF00,  // green
    0x00FFFF00,  // cyan
    0x00C00000,  // dark blue
    0x00000000,  // black
};
// The fill colours by name, for those who cannot see them.
inline constexpr std::array<std::string_view, kQueens> kDameFillNames = {
    "weiß", "gelb", "orange", "rot", "grün", "türkis", "dunkelblau", "schwarz",
};

constexpr int DameTop(int zeile)
{
    return zeile * kDameStep + kBoardTop + kDameInsetTop;
}
constexpr int DameLeft(int spalte)
{
    return spalte * kDameStep + kBoardLeft + kDameInsetLeft;
}

// The square a marker at (top, left) stands on, or kNone beside the board.
constexpr std::int16_t FeldOfDame(int top, int left)
{
    const int zeile = (top - DameTop(0)) / kDameStep;
    const int spalte = (left - DameLeft(0)) / kDameStep;
    const bool onASquare = top == DameTop(zeile) && left == DameLeft(spalte) && left >= DameLeft(0);
    return onASquare && OnBoard(static_cast<std::int16_t>(zeile), static_cast<std::int16_t>(spalte))
               ? FeldOf(static_cast<std::int16_t>(zeile), static_cast<std::int16_t>(spalte))
               : kNone;
}

}  // namespace velmar::layout
