#pragma once

#include <cstdint>

#include "win32.h"

// The board's own window classes. Like standard controls they tell their
// parent what happens by WM_COMMAND, with their control ID and a code.
namespace velmar::win32 {

inline constexpr wchar_t kFeldClass[] = L"VelmarFeld";    // a square: back colour, thin black border
inline constexpr wchar_t kDameClass[] = L"VelmarDame";    // a marker: a filled disc, the mouse passes through
inline constexpr wchar_t kBrettClass[] = L"VelmarBrett";  // the board as the keyboard's focus stop

// Codes of a square's WM_COMMAND.
inline constexpr WORD kFeldClicked = 0;
inline constexpr WORD kFeldMouseMove = 1;
// Codes of the board's WM_COMMAND: the frame moved, Space or Enter, the focus came or went.
inline constexpr WORD kBrettClicked = 0;
inline constexpr WORD kBrettMoved = 1;
inline constexpr WORD kBrettFocus = 2;

void RegisterBoardClasses(HINSTANCE instance);

// A marker's fill colour travels in CreateWindowEx's last argument.
inline LPVOID DameFill(COLORREF fill)
{
    return reinterpret_cast<LPVOID>(static_cast<UINT_PTR>(fill));
}

void SetFeldColour(HWND feld, COLORREF colour);
// The keyboard's frame on this square.
void SetFeldFramed(HWND feld, bool framed);
// The square the board's frame is on.
std::int16_t BrettSquare(HWND brett);

}  // namespace velmar::win32
