#pragma once

#include <string_view>

#include <QColor>
#include <QRect>
#include <QString>

#include "board_view.h"
#include "layout.h"
#include "pixels.h"

// The core speaks twips and &H00BBGGRR& colours; Qt speaks logical pixels and QColor.
namespace velmar::qt {

using ui::Px;

inline QRect PxRect(const layout::Rect& rect)
{
    const layout::Rect pixels = ui::PxRect(rect);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Off Windows the two system colours have no fixed meaning; these are their
// shades in the classic Windows scheme.
inline QColor ToQColor(Colour colour)
{
    constexpr Colour kSystem = 0x80000000;
    if (colour == kLightSquareColour) {
        return {0xFF, 0xFF, 0xFF};
    }
    if (colour == kDarkSquareColour) {
        return {0xC0, 0xC0, 0xC0};
    }
    Q_ASSERT((colour & kSystem) == 0);
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

}  // namespace velmar::qt
