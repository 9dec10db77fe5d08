#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board_view.h"
#include "catalogue.h"

// Names for the ear, the same in every front end; rows, columns and queens
// count from 1 there.
namespace velmar::ui {

// How a square is painted besides its checkerboard colour.
enum class SquareMark { None, Occupied, Hint };

// Decided from the colour the game gave the square, not from what a palette made of it.
constexpr SquareMark MarkOf(Colour colour)
{
    return colour == kOccupiedSquareColour ? SquareMark::Occupied
           : colour == kHintSquareColour   ? SquareMark::Hint
                                           : SquareMark::None;
}

// "Zeile 3, Spalte 5".
std::string SquareWords(const Texts& texts, std::int16_t iField);
// "Zeile 3, Spalte 5: Dame 2" or "Zeile 3, Spalte 5: frei", with ", besetzt"
// while the free-square display marks the square and ", Tipp" while the hint does.
std::string SquareName(const Texts& texts, std::int16_t iField, std::int16_t iDame, SquareMark mark);
// "Dame 2, gelb".
std::string DameName(const Texts& texts, std::int16_t iDame);
// Where a marker stands: "auf Zeile 3, Spalte 5", or "neben dem Brett" for kNone.
std::string DamePlace(const Texts& texts, std::int16_t iField);

// The board as one focus stop for the keyboard.
inline constexpr std::string_view kBoardName = "Brett";
inline constexpr std::string_view kBoardDescription =
    "Die Pfeiltasten wählen ein Feld, Leertaste oder Eingabe setzt dort die nächste Dame.";

}  // namespace velmar::ui
