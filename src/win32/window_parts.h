#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "win32.h"

// What the Suchverlauf's two panes do alike with their controls, their files
// and the clipboard.
namespace velmar::win32 {

inline constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
inline constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Tall enough for every line, so no scroll bar hides one.
inline constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOINTEGRALHEIGHT;

// A control of a pane, as it is made.
struct Part {
    int id;
    const wchar_t* windowClass;
    std::string_view caption;  // with "&" before its letter, in every language
    DWORD style;
    DWORD exStyle = 0;
};

// Labels end with a colon; the texts of a page come later.
std::wstring CaptionOf(const Part& part, const ui::Texts& texts);
// The captions of a pane's parts in their order, each Alt letter taken once.
std::vector<std::wstring> CaptionsOf(std::span<const Part> parts, const ui::Texts& texts);

std::wstring WithoutMnemonic(std::string_view caption);
// How wide `text` is in the control's font, and how high a line of it.
int TextWidth(HWND control, std::wstring_view text);
int LineHeight(HWND control);
// Moved without painting: the window paints once every part has its place.
void Put(HWND control, int left, int top, int width, int height);
void SetTextOf(HWND control, const std::string& text);

// Only the lines that differ change, so that a list keeps its place; a line
// wider than the list scrolls sideways.
void ShowLines(HWND list, const std::vector<std::string>& before, const std::vector<std::string>& lines, int dpi);

bool WriteFileBytes(const std::wstring& path, std::string_view bytes);
void CannotWrite(HWND owner, const std::wstring& path, const ui::Texts& texts);
// A filter of the system's save dialog: its name, then its pattern.
std::wstring FileFilter(const ui::Texts& texts, std::string_view name, std::wstring_view pattern);
// The path the player chose in the system's save dialog, if any. `held`, the
// main window, takes no input while the dialog is open, as under the info
// dialog: a search waits in this event processing until it closes.
std::optional<std::wstring> AskForPath(HWND owner, HWND held, const std::wstring& title, std::string_view file,
                                       const std::wstring& filter, const wchar_t* extension);
// The text on the clipboard, its lines ending as Windows ends them; false when the clipboard would not take it.
bool CopyText(HWND owner, std::string_view utf8);

}  // namespace velmar::win32
