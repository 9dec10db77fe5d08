#include "window_parts.h"

#include <commdlg.h>

#include <algorithm>

#include "alt_letters.h"
#include "search_history.h"
#include "text.h"

namespace velmar::win32 {

std::wstring WithoutMnemonic(std::string_view caption)
{
    std::wstring text = Widen(caption);
    std::erase(text, L'&');
    return text;
}

int TextWidth(HWND control, std::wstring_view text)
{
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size.cx;
}

int LineHeight(HWND control)
{
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

void Put(HWND control, int left, int top, int width, int height)
{
    MoveWindow(control, left, top, width, height, FALSE);
}

void SetTextOf(HWND control, const std::string& text)
{
    SetWindowTextW(control, Widen(text).c_str());
}

void ShowLines(HWND list, const std::vector<std::string>& before, const std::vector<std::string>& lines, int dpi)
{
    for (std::size_t row = before.size(); row > lines.size(); --row) {
        SendMessageW(list, LB_DELETESTRING, row - 1, 0);
    }
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (row < before.size() && before[row] == lines[row]) {
            continue;
        }
        if (row < before.size()) {
            SendMessageW(list, LB_DELETESTRING, row, 0);
        }
        SendMessageW(list, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(Widen(lines[row]).c_str()));
    }
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, TextWidth(list, Widen(line)));
    }
    SendMessageW(list, LB_SETHORIZONTALEXTENT, widest + MulDiv(4, dpi, USER_DEFAULT_SCREEN_DPI), 0);
}

bool WriteFileBytes(const std::wstring& path, std::string_view bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool complete = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                          written == bytes.size();
    return CloseHandle(file) != 0 && complete;
}

void CannotWrite(HWND owner, const std::wstring& path, const ui::Texts& texts)
{
    MessageBoxW(owner, Widen(texts("Die Datei \"%1\" lässt sich nicht schreiben.", {Narrow(path)})).c_str(),
                Widen(texts(ui::kHistoryTitle)).c_str(), MB_ICONWARNING);
}

std::wstring FileFilter(const ui::Texts& texts, std::string_view name, std::wstring_view pattern)
{
    std::wstring filter = Widen(texts(name));
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    return filter;
}

std::optional<std::wstring> AskForPath(HWND owner, HWND held, const std::wstring& title, std::string_view file,
                                       const std::wstring& filter, const wchar_t* extension)
{
    std::wstring path = Widen(file);
    path.resize(MAX_PATH * 4, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = extension;
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    const bool heldTookInput = IsWindowEnabled(held) != FALSE;
    EnableWindow(held, FALSE);
    const bool chosen = GetSaveFileNameW(&dialog) != FALSE;
    EnableWindow(held, heldTookInput ? TRUE : FALSE);
    if (!chosen) {
        return std::nullopt;
    }
    path.resize(path.find(L'\0'));
    return path;
}

bool CopyText(HWND owner, std::string_view utf8)
{
    const std::wstring text = WithWindowsLineEnds(Widen(utf8));
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return false;
    }
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    if (OpenClipboard(owner) == FALSE) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!copied) {
        GlobalFree(memory);
    }
    CloseClipboard();
    return copied;
}

std::wstring CaptionOf(const Part& part, const ui::Texts& texts)
{
    return part.caption.empty() ? L"" : Widen(texts(part.caption)) + (part.style == kLabel ? L":" : L"");
}

std::vector<std::wstring> CaptionsOf(std::span<const Part> parts, const ui::Texts& texts)
{
    std::vector<std::string> captions;
    for (const Part& part : parts) {
        captions.push_back(part.caption.empty() ? "" : texts(part.caption));
    }
    captions = ui::WithUniqueAltLetters(captions);
    std::vector<std::wstring> shown;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        shown.push_back(captions[i].empty() ? L"" : Widen(captions[i]) + (parts[i].style == kLabel ? L":" : L""));
    }
    return shown;
}

}  // namespace velmar::win32
