#pragma once

// What a screen reader learns of the main window beyond the widgets' own
// names: the squares as cells that take the focus with the board's frame, the
// board whose focus is the framed square, and a window that leaves hidden
// controls out. Call once, after the QApplication (so that these come before
// Qt's own) and before the first window.
namespace velmar::qt {

void InstallAccessibility();

}  // namespace velmar::qt
