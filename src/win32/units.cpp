/*
 * Reads the screen's DPI and contrast setting, and turns the core's colours into ones Windows can
 * draw.
 */
#include "units.h"

#include "shades.h"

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
    // The high bit marks a system colour and the rest is its index: 0x8000000F asks for index 15.
    constexpr Colour kSystem = 0x80000000;
    if (highContrast && (colour & kSystem) != 0) {
        return GetSysColor(static_cast<int>(colour & ~kSystem));
    }
    return ui::ClassicShade(colour);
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
    // The weights add up to 1000, hence the scaled threshold: pure red gives 76245, below 128000,
    // and gets white text.
    const int luminance = GetRValue(back) * 299 + GetGValue(back) * 587 + GetBValue(back) * 114;
    return luminance >= 128 * 1000 ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF);
}

}  // namespace velmar::win32
