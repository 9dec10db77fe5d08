#pragma once

// What a screen reader learns of the main window beyond the widgets' own
// names: the squares as cells that take the focus with the board's frame, the
// board whose focus is the framed square, and a window that leaves hidden
// controls out. Call once, after the QApplication (so that these come before
// Qt's own) and before the first window.
#include <cstdint>

#include <QString>

namespace velmar::qt {

void InstallAccessibility();

// How a square is painted besides its checkerboard colour.
enum class SquareMark { None, Occupied, Hint };

// Names for the ear; rows, columns and queens count from 1 there.
// "Zeile 3, Spalte 5: Dame 2" or "Zeile 3, Spalte 5: frei", with ", besetzt"
// while the free-square display marks the square and ", Tipp" while the hint does.
QString SquareName(std::int16_t iField, std::int16_t iDame, SquareMark mark);
// "Dame 2, gelb".
QString DameName(std::int16_t iDame);
// Where a marker stands: "auf Zeile 3, Spalte 5", or "neben dem Brett" for kNone.
QString DamePlace(std::int16_t iField);

}  // namespace velmar::qt
