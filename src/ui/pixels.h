#pragma once

#include "layout.h"

// The layout speaks twips; screens speak pixels, 15 twips to a pixel at the
// standard 96 dots an inch. Rounded to the nearest pixel, halves away from zero.
namespace velmar::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips)
{
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

constexpr layout::Rect PxRect(const layout::Rect& rect)
{
    return {Px(rect.left), Px(rect.top), Px(rect.width), Px(rect.height)};
}

}  // namespace velmar::ui
