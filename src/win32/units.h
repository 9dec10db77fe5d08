#pragma once

#include "board_view.h"
#include "layout.h"
#include "win32.h"

// The core speaks twips and &H00BBGGRR& colours; Windows speaks pixels at the
// system's DPI and COLORREFs, which are the same bytes.
namespace velmar::win32 {

inline constexpr int kTwipsPerInch = 1440;

struct Scale {
    int dpi = USER_DEFAULT_SCREEN_DPI;  // 15 twips a pixel

    int Px(int twips) const { return MulDiv(twips, dpi, kTwipsPerInch); }
    RECT PxRect(const layout::Rect& rect) const
    {
        const int left = Px(rect.left);
        const int top = Px(rect.top);
        return {left, top, left + Px(rect.width), top + Px(rect.height)};
    }
    // A font's height for CreateFont.
    int FontHeight(int points) const { return -MulDiv(points, dpi, 72); }
};

// The scale of the screen, which a DPI-aware process sees as it is.
Scale ScreenScale();

// The two system colours of the board keep their classic shades, as on any
// other desktop; only in high contrast does the desktop's scheme decide.
struct Palette {
    bool highContrast = false;

    COLORREF operator()(Colour colour) const;
};

Palette DesktopPalette();

// Black or white, whichever reads better on `back`.
COLORREF TextColourOn(COLORREF back);

}  // namespace velmar::win32
