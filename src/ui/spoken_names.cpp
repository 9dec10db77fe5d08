/*
 * Builds the German phrases for squares, queens and markers; the longer ones are put together from
 * SquareWords, so a place sounds the same in each.
 */
#include "spoken_names.h"

#include <cstddef>

#include "layout.h"

namespace velmar::ui {
namespace {

std::string_view MarkText(SquareMark mark)
{
    switch (mark) {
    case SquareMark::Occupied:
        return ", besetzt";
    case SquareMark::Hint:
        return ", Tipp";
    case SquareMark::None:
        break;
    }
    return "";
}

}  // namespace

std::string SquareWords(std::int16_t iField)
{
    // Field 20 is row 2, column 4, and becomes "Zeile 3, Spalte 5".
    return "Zeile " + std::to_string(ZeileOf(iField) + 1) + ", Spalte " + std::to_string(SpalteOf(iField) + 1);
}

std::string SquareName(std::int16_t iField, std::int16_t iDame, SquareMark mark)
{
    const std::string what = iDame == kNone ? "frei" : "Dame " + std::to_string(iDame + 1);
    return SquareWords(iField) + ": " + what + std::string(MarkText(mark));
}

std::string DameName(std::int16_t iDame)
{
    // Needs a real queen's index: at() throws for one outside the table of colour names.
    return "Dame " + std::to_string(iDame + 1) + ", " +
           std::string(layout::kDameFillNames.at(static_cast<std::size_t>(iDame)));
}

std::string DamePlace(std::int16_t iField)
{
    return iField == kNone ? "neben dem Brett" : "auf " + SquareWords(iField);
}

}  // namespace velmar::ui
