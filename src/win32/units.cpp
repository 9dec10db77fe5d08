#include "units.h"

namespace velmar::win32 {

Scale ScreenScale()
{
    HDC screen = GetDC(nullptr);
    const Scale scale{GetDeviceCaps(screen, LOGPIXELSX)};
    ReleaseDC(nullptr, screen);
    return scale;
}

COLORREF Palette::operator()(Colour colour) const
{
    constexpr Colour kSystem = 0x80000000;
    if ((colour & kSystem) == 0) {
        return colour;
    }
    if (!highContrast && colour == kLightSquareColour) {
        return RGB(0xFF, 0xFF, 0xFF);
    }
    if (!highContrast && colour == kDarkSquareColour) {
        return RGB(0xC0, 0xC0, 0xC0);
    }
    return GetSysColor(static_cast<int>(colour & ~kSystem));
}

Palette DesktopPalette()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    const bool on = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != 0 &&
                    (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    return Palette{on};
}

COLORREF TextColourOn(COLORREF back)
{
    const int luminance = GetRValue(back) * 299 + GetGValue(back) * 587 + GetBValue(back) * 114;
    return luminance >= 128 * 1000 ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF);
}

}  // namespace velmar::win32
