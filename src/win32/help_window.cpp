#include "help_window.h"

#include <string>

#include "help_text.h"
#include "text.h"

namespace velmar::win32 {
namespace {

constexpr wchar_t kHelpClass[] = L"VelmarHilfe";
constexpr int kWidthTwips = 7200;
constexpr int kHeightTwips = 6000;

}  // namespace

HelpWindow::HelpWindow(HINSTANCE instance, HWND owner, const GdiObjects& gdi, const Scale& scale)
    : instance_(instance), owner_(owner), gdi_(gdi), scale_(scale)
{}

void HelpWindow::Show()
{
    if (window_ == nullptr) {
        Create();
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
}

void HelpWindow::ShowLanguage(const ui::Texts& texts)
{
    texts_ = texts;
    if (window_ != nullptr) {
        ShowTexts();
    }
}

void HelpWindow::Create()
{
    RegisterWindowClass(instance_, kHelpClass, WindowProc, 0, &gdi_);
    window_ = CreateWindowExW(0, kHelpClass, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              scale_.Px(kWidthTwips), scale_.Px(kHeightTwips), owner_, nullptr, instance_, nullptr);
    HWND text = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
                                0, 0, window_, nullptr, instance_, nullptr);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.messageFont), FALSE);
    RECT client;
    GetClientRect(window_, &client);
    MoveWindow(text, 0, 0, client.right, client.bottom, FALSE);
    ShowTexts();
}

void HelpWindow::ShowTexts() const
{
    SetWindowTextW(window_, Widen(texts_(ui::kHelpTitle)).c_str());
    SetWindowTextW(GetWindow(window_, GW_CHILD), WithWindowsLineEnds(Widen(ui::HelpAsText(texts_))).c_str());
}

LRESULT CALLBACK HelpWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        MoveWindow(GetWindow(window, GW_CHILD), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        // The text box takes the keyboard, so that the arrow and page keys scroll the help.
        SetFocus(GetWindow(window, GW_CHILD));
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) {
            break;
        }
        [[fallthrough]];  // Escape closes the help, as its close box does
    case WM_CLOSE:
        // The default handling would destroy the window and leave window_ with a dead handle.
        HideToOwner(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace velmar::win32
