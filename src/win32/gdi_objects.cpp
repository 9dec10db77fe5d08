#include "gdi_objects.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "info_layout.h"
#include "layout.h"
#include "resource_ids.h"
#include "text.h"

namespace velmar::win32 {
namespace {

// The font the user has set for message boxes, at its own height; only when the system does not
// give it is an 8 point one made. The caller owns the result either way.
HFONT MessageFont(const Scale& scale)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != 0) {
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }
    LOGFONTW font{};
    font.lfHeight = scale.FontHeight(8);
    font.lfWeight = FW_NORMAL;
    std::wcscpy(font.lfFaceName, L"MS Shell Dlg");
    return CreateFontIndirectW(&font);
}

// A start of -12 and a limit of -8 give five fonts: -12, -11, -10, -9 and -8. The first is a copy,
// not the handle passed in, so the destructor can delete the message font and this row separately.
// The row is never empty, which CheckBoxFont needs for its last resort.
std::vector<HFONT> FittingSizes(HFONT font, const Scale& scale)
{
    LOGFONTW shape{};
    GetObjectW(font, sizeof shape, &shape);
    std::vector<HFONT> sizes{CreateFontIndirectW(&shape)};
    while (shape.lfHeight < scale.FontHeight(6)) {
        ++shape.lfHeight;  // heights are negative: one pixel smaller
        sizes.push_back(CreateFontIndirectW(&shape));
    }
    return sizes;
}

const layout::ControlLayout& CheckBoxLayout()
{
    return *std::ranges::find(layout::kControls, layout::Kind::CheckBox, &layout::ControlLayout::kind);
}

// "Courier New" is on every Windows; where it is not, the system takes its nearest fixed-width font.
HFONT CodeFont(HFONT messageFont)
{
    LOGFONTW font{};
    GetObjectW(messageFont, sizeof font, &font);
    font.lfWeight = FW_NORMAL;
    font.lfItalic = FALSE;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::wcscpy(font.lfFaceName, L"Courier New");
    return CreateFontIndirectW(&font);
}

HFONT InfoFont(const Scale& scale)
{
    LOGFONTW font{};
    font.lfHeight = scale.FontHeight(info_layout::kFontPoints);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    std::wcscpy(font.lfFaceName, L"MS Sans Serif");
    return CreateFontIndirectW(&font);
}

HICON Icon(HINSTANCE instance, int metricX, int metricY)
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_VELMAR), IMAGE_ICON, GetSystemMetrics(metricX),
                                         GetSystemMetrics(metricY), LR_DEFAULTCOLOR));
}

}  // namespace

GdiObjects::GdiObjects(HINSTANCE instance, const Scale& scale, const Palette& palette)
    : messageFont(MessageFont(scale)),
      fittingSizes(FittingSizes(messageFont, scale)),
      infoFont(InfoFont(scale)),
      codeFont(CodeFont(messageFont)),
      infoPicture(
          static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(IDB_INFO), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR))),
      icon(Icon(instance, SM_CXICON, SM_CYICON)),
      smallIcon(Icon(instance, SM_CXSMICON, SM_CYSMICON)),
      statusBack(CreateSolidBrush(palette(kLightSquareColour))),
      checkBoxRoom_(scale.Px(CheckBoxLayout().rect.width) - GetSystemMetrics(SM_CXMENUCHECK) - scale.Px(90))
{}

HFONT GdiObjects::CheckBoxFont(std::string_view caption) const
{
    const std::wstring text = Widen(caption);
    HDC screen = GetDC(nullptr);
    const auto fits = [&](HFONT font) {
        HGDIOBJ previous = SelectObject(screen, font);
        SIZE size{};
        GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(screen, previous);
        return size.cx <= checkBoxRoom_;
    };
    const auto fitting = std::ranges::find_if(fittingSizes, fits);
    ReleaseDC(nullptr, screen);
    return fitting != fittingSizes.end() ? *fitting : fittingSizes.back();
}

GdiObjects::~GdiObjects()
{
    DeleteObject(messageFont);
    for (HFONT font : fittingSizes) {
        DeleteObject(font);
    }
    DeleteObject(infoFont);
    DeleteObject(codeFont);
    DeleteObject(infoPicture);
    DestroyIcon(icon);
    DestroyIcon(smallIcon);
    DeleteObject(statusBack);
}

// Without topLevel the class has no background brush, so its procedure must paint the whole client
// area itself. The system owns the arrow and the colour brush, so neither is to be freed.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, int extraBytes,
                         const GdiObjects* topLevel)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    if (topLevel != nullptr) {
        windowClass.hIcon = topLevel->icon;
        windowClass.hIconSm = topLevel->smallIcon;
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    }
    RegisterClassExW(&windowClass);
}

void HideToOwner(HWND window)
{
    // The owner first: hidden while active, the window would leave no game window active.
    if (GetForegroundWindow() == window) {
        SetForegroundWindow(GetWindow(window, GW_OWNER));
    }
    ShowWindow(window, SW_HIDE);
}

}  // namespace velmar::win32
