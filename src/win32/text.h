#pragma once

#include <string>
#include <string_view>

// The core's texts are UTF-8; Windows speaks UTF-16.
namespace velmar::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// A text box and the clipboard break lines at "\r\n".
std::wstring WithWindowsLineEnds(std::wstring_view text);
// A text file as Windows programs read it: UTF-8 with its byte order mark, so
// that a spreadsheet reads "ü" as such, and lines ending in "\r\n".
std::string WindowsTextFile(std::string_view utf8);

}  // namespace velmar::win32
