#include "spoken_names.h"

#include <cstddef>

#include "layout.h"

namespace velmar::ui {
namespace {

std::string_view MarkText(SquareMark mark)
{
    switch (mark) {
    case SquareMark::Occupied:
        return "besetzt";
    case SquareMark::Hint:
        return "Tipp";
    case SquareMark::None:
        break;
    }
    return "";
}

}  // namespace

std::string SquareWords(const Texts& texts, std::int16_t iField)
{
    return texts("Zeile %1, Spalte %2", {Number(ZeileOf(iField) + 1), Number(SpalteOf(iField) + 1)});
}

std::string SquareName(const Texts& texts, std::int16_t iField, std::int16_t iDame, SquareMark mark)
{
    const std::string what = iDame == kNone ? texts("frei") : texts("Dame %1", {Number(iDame + 1)});
    const std::string_view marked = MarkText(mark);
    return SquareWords(texts, iField) + ": " + what + (marked.empty() ? "" : ", " + texts(marked));
}

std::string DameName(const Texts& texts, std::int16_t iDame)
{
    return texts("Dame %1", {Number(iDame + 1)}) + ", " +
           texts(layout::kDameFillNames.at(static_cast<std::size_t>(iDame)));
}

std::string DamePlace(const Texts& texts, std::int16_t iField)
{
    return iField == kNone ? texts("neben dem Brett") : texts("auf %1", {SquareWords(texts, iField)});
}

}  // namespace velmar::ui
