#pragma once

#include <vector>

#include "win32.h"

namespace velmar::win32 {

// Each text the status label receives goes on one line of it, in the largest
// of `sizes` (largest first) in which it fits: the system's font may run
// wider than the label. The label keeps its size and place; `sizes` outlives it.
void FitTextsOnOneLine(HWND label, const std::vector<HFONT>& sizes);

}  // namespace velmar::win32
