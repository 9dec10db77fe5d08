/*
 * Converts the core's rectangles, UTF-8 texts and colours into the Qt types the widgets take.
 */
#pragma once

#include <string_view>

#include <QColor>
#include <QRect>
#include <QString>

#include "board_view.h"
#include "layout.h"
#include "pixels.h"
#include "shades.h"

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

inline QColor ToQColor(Colour colour)
{
    const Colour shade = ui::ClassicShade(colour);
    // The shade must be a plain colour by now: a set top bit would be lost in the byte masks
    // below.
    Q_ASSERT((shade & 0x80000000) == 0);
    // Red is the lowest byte: 0x000000FF gives (255, 0, 0).
    return {static_cast<int>(shade & 0xFF), static_cast<int>((shade >> 8) & 0xFF),
            static_cast<int>((shade >> 16) & 0xFF)};
}

}  // namespace velmar::qt
