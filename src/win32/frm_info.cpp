#include "frm_info.h"

#include <string>
#include <utility>

#include "info_layout.h"
#include "resource_ids.h"
#include "text.h"

namespace velmar::win32 {
namespace {

std::wstring InfoText(const ui::Texts& texts)
{
    std::wstring text;
    for (const std::string_view line : info_layout::kInfoLines) {
        text += (text.empty() ? L"" : L"\r\n") + Widen(texts(line));
    }
    return text;
}

// The dialog of this size in the middle of the screen, whatever its frame.
RECT CentredOnScreen(HWND dialog, int innerWidth, int innerHeight)
{
    // The rectangle starts as the inner area and grows outwards by the frame, so left and top can
    // turn negative and only the differences count. An inner width of 300 with 3 pixels of frame
    // on each side gives -3 to 303, so 306; on a screen 1024 wide, left is 359.
    RECT frame{0, 0, innerWidth, innerHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

FrmInfo::FrmInfo(HINSTANCE instance, InputRouting& routing, InfoDialogHandlers handlers, const GdiObjects& gdi,
                 const Scale& scale)
    : instance_(instance), routing_(routing), handlers_(std::move(handlers)), gdi_(gdi), scale_(scale)
{}

void FrmInfo::ShowModal()
{
    HWND owner = routing_.mainWindow;
    // WM_INITDIALOG is handled before this call returns, so dialog_ is set and the controls are
    // laid out by the next line.
    CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_INFO), owner, DialogProc, reinterpret_cast<LPARAM>(this));
    EnableWindow(owner, FALSE);
    ShowWindow(dialog_, SW_SHOW);
    // WM_NEXTDLGCTL moves the focus and keeps the default button's look in step, which a plain
    // SetFocus would not do. TRUE says that wParam is a window handle.
    SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog_, IDOK)), TRUE);
    // The dialog shown before, if there was one, is remembered and put back after the loop, so
    // modal dialogs can nest.
    const HWND outerDialog = std::exchange(routing_.modalDialog, dialog_);
    MSG message;
    while (dialog_ != nullptr) {
        // GetMessageW takes WM_QUIT out of the queue; unless it is posted again, the loops further
        // out would not learn of it.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the outermost loop
            Close();
            break;
        }
        RouteMessage(message, routing_);
    }
    routing_.modalDialog = outerDialog;
}

// The owner takes input again before the dialog goes, so that it gets the activation back.
void FrmInfo::Close()
{
    if (dialog_ != nullptr) {
        EnableWindow(routing_.mainWindow, TRUE);
        // dialog_ is cleared before the window is destroyed: messages sent during the destruction
        // then fail DialogProc's comparison and do not reach HandleMessage, and a second Close
        // does nothing.
        DestroyWindow(std::exchange(dialog_, nullptr));
    }
}

INT_PTR CALLBACK FrmInfo::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages can come before WM_INITDIALOG, when the user slot is still zero; they get FALSE,
    // the default handling.
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<FrmInfo*>(lParam)->dialog_ = dialog;
    }
    auto* self = reinterpret_cast<FrmInfo*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return self != nullptr && self->dialog_ == dialog ? self->HandleMessage(message, wParam, lParam) : FALSE;
}

INT_PTR FrmInfo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        Build();
        return TRUE;  // the focus to the first tab stop, OK
    case WM_DRAWITEM:
        DrawImage1(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog_, IDC_LABEL1)) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, info_layout::kTextColour);
            SetBkMode(dc, TRANSPARENT);
            // For this message a dialog procedure returns the brush itself as its result. A system
            // colour brush is shared and must not be deleted.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return FALSE;
    case WM_COMMAND:
        // The button only calls its handler; the dialog stays open unless something calls Close.
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
            handlers_.command1Click();
        } else if (LOWORD(wParam) == IDC_LABEL1 && HIWORD(wParam) == STN_DBLCLK) {
            handlers_.label1DblClick();
        }
        return TRUE;  // IDCANCEL, Escape, does nothing: there is no cancel button
    case WM_CLOSE:
        Close();
        return TRUE;
    default:
        return FALSE;
    }
}

void FrmInfo::ShowLanguage(const ui::Texts& texts)
{
    texts_ = texts;
    if (dialog_ != nullptr) {
        ShowTexts();
    }
}

void FrmInfo::ShowTexts() const
{
    SetWindowTextW(dialog_, Widen(texts_(info_layout::kCaption)).c_str());
    SetDlgItemTextW(dialog_, IDC_LABEL1, InfoText(texts_).c_str());
    SetDlgItemTextW(dialog_, IDOK, Widen(texts_(info_layout::kOkCaption)).c_str());
}

void FrmInfo::Build()
{
    SendMessageW(dialog_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(gdi_.icon));
    SendMessageW(dialog_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(gdi_.smallIcon));
    const RECT frame =
        CentredOnScreen(dialog_, scale_.Px(info_layout::kInnerWidth), scale_.Px(info_layout::kInnerHeight));
    MoveWindow(dialog_, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, FALSE);
    PlaceControl(IDC_IMAGE1, info_layout::kImage1, nullptr);
    PlaceControl(IDC_LABEL1, info_layout::kLabel1, gdi_.infoFont);
    PlaceControl(IDOK, info_layout::kCommand1, gdi_.infoFont);
    ShowTexts();
}

void FrmInfo::PlaceControl(int id, const layout::Rect& rect, HFONT font) const
{
    HWND control = GetDlgItem(dialog_, id);
    const RECT place = scale_.PxRect(rect);
    MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top, FALSE);
    if (font != nullptr) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

// The picture is a small 16-colour drawing: stretched pixel by pixel.
void FrmInfo::DrawImage1(const DRAWITEMSTRUCT& item) const
{
    BITMAP picture{};
    GetObjectW(gdi_.infoPicture, sizeof picture, &picture);
    HDC source = CreateCompatibleDC(item.hDC);
    // A bitmap can be selected into only one device context at a time. The old one is therefore
    // selected back before DeleteDC, which leaves the shared picture free for the next drawing.
    HGDIOBJ previous = SelectObject(source, gdi_.infoPicture);
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    const RECT& place = item.rcItem;
    StretchBlt(item.hDC, place.left, place.top, place.right - place.left, place.bottom - place.top, source, 0, 0,
               picture.bmWidth, picture.bmHeight, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace velmar::win32
