/*
 * Places windows within the screen's usable area by shifting them, without changing their size.
 */
#include "screen_fit.h"

#include <algorithm>

namespace velmar::ui {

layout::Rect FitOnScreen(const layout::Rect& wanted, const layout::Rect& available)
{
    // The max comes last so that the near edge wins: in an area from 0 to 1000, start 900 and
    // length 300 give 700, length 1200 gives 0.
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {fit(wanted.left, wanted.width, available.left, available.width),
            fit(wanted.top, wanted.height, available.top, available.height), wanted.width, wanted.height};
}

layout::Rect BesideWindow(const layout::Rect& main, int width, int height, const layout::Rect& available)
{
    constexpr int kGap = 8;
    return FitOnScreen({main.left + main.width + kGap, main.top, width, height}, available);
}

}  // namespace velmar::ui
