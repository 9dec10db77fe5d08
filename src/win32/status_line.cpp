/*
 * Subclasses a label so that each WM_SETTEXT first measures the new text and sets a font, then
 * passes on to the label. The subclass keeps only a pointer to the list of fonts, which is read
 * again at each text.
 */
#include "status_line.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

namespace velmar::win32 {
namespace {

constexpr UINT_PTR kFitting = 1;

// How a static control with SS_CENTER lays out its text.
constexpr UINT kCentredStatic = DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK;

bool FitsOnOneLine(HDC dc, HFONT font, std::wstring_view text, const RECT& room)
{
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT needed{0, 0, room.right, 0};
    // DT_CALCRECT measures without drawing. Text that wraps makes the rectangle taller, while a
    // single word too long for the line makes it wider, so both width and height are checked
    // below.
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, kCentredStatic | DT_CALCRECT);
    SelectObject(dc, previous);
    return needed.right - needed.left <= room.right && needed.bottom <= metrics.tmHeight &&
           metrics.tmHeight <= room.bottom;
}

HFONT LargestFitting(HWND label, std::wstring_view text, const std::vector<HFONT>& sizes)
{
    RECT room;
    GetClientRect(label, &room);
    HDC dc = GetDC(label);
    const auto fitting = std::ranges::find_if(sizes, [&](HFONT font) { return FitsOnOneLine(dc, font, text, room); });
    ReleaseDC(label, dc);
    // When no font fits, the last one is taken, so the list must not be empty.
    return fitting != sizes.end() ? *fitting : sizes.back();
}

// Where the label takes its text, so that any way of setting it is fitted.
LRESULT CALLBACK FitOnSetText(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR sizes)
{
    if (message == WM_SETTEXT && lParam != 0) {
        HFONT font = LargestFitting(label, reinterpret_cast<const wchar_t*>(lParam),
                                    *reinterpret_cast<const std::vector<HFONT>*>(sizes));
        // No redraw here: the label would show its old text in the new font.
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(label, FitOnSetText, kFitting);
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

void FitTextsOnOneLine(HWND label, const std::vector<HFONT>& sizes)
{
    SetWindowSubclass(label, FitOnSetText, kFitting, reinterpret_cast<DWORD_PTR>(&sizes));
}

}  // namespace velmar::win32
