#pragma once

#include <span>
#include <string_view>

#include "textbook_search.h"

// The textbook searches as players read them: their names and their German
// pseudocode, rows and columns from 1, one line for each thing a Teilschritt
// does (SubStep::code).
namespace velmar::textbook {

struct PseudocodeLine {
    CodeLine line;
    int indent;  // levels
    std::string_view text;
};

inline constexpr std::string_view kRowsName = "Eine Dame je Zeile";
inline constexpr std::string_view kForwardCheckingName = "Mit Vorausschau";

inline constexpr PseudocodeLine kRowsCode[] = {
    {CodeLine::Enter, 0, "Setze(zeile):"},
    {CodeLine::Solution, 1, "wenn zeile > N: eine Lösung gefunden (nur die erste gesucht: Ende), zurück"},
    {CodeLine::Loop, 1, "für spalte von 1 bis N:"},
    {CodeLine::EachQueen, 2, "für jede Dame der Zeilen 1 bis zeile - 1, von der ersten an:"},
    {CodeLine::Attacked, 3, "bedroht sie (zeile, spalte) in Spalte oder Diagonale: nächste spalte"},
    {CodeLine::Place, 2, "setze eine Dame auf (zeile, spalte)"},
    {CodeLine::Call, 2, "Setze(zeile + 1)"},
    {CodeLine::TakeBack, 2, "nimm die Dame von (zeile, spalte) zurück"},
};

inline constexpr PseudocodeLine kForwardCheckingCode[] = {
    {CodeLine::Enter, 0, "Setze(zeile):"},
    {CodeLine::Solution, 1, "wenn zeile > N: eine Lösung gefunden (nur die erste gesucht: Ende), zurück"},
    {CodeLine::Loop, 1, "für spalte von 1 bis N:"},
    {CodeLine::Struck, 2, "ist (zeile, spalte) gestrichen: nächste spalte"},
    {CodeLine::Place, 2, "setze eine Dame auf (zeile, spalte)"},
    {CodeLine::Strike, 2, "streiche in jeder späteren Zeile die Felder, die sie bedroht"},
    {CodeLine::RowEmptied, 2, "hat eine spätere Zeile kein Feld mehr: nimm die Dame gleich zurück, nächste spalte"},
    {CodeLine::Call, 2, "Setze(zeile + 1)"},
    {CodeLine::TakeBack, 2, "nimm die Dame zurück und gib ihre gestrichenen Felder wieder frei"},
};

constexpr std::string_view SearchName(Strategy strategy)
{
    return strategy == Strategy::Rows ? kRowsName : kForwardCheckingName;
}

constexpr std::span<const PseudocodeLine> Pseudocode(Strategy strategy)
{
    if (strategy == Strategy::Rows) {
        return kRowsCode;
    }
    return kForwardCheckingCode;
}

// The line of a search's pseudocode that a Teilschritt lights, by its place in the listing.
constexpr std::size_t LineIndex(Strategy strategy, CodeLine line)
{
    const std::span<const PseudocodeLine> code = Pseudocode(strategy);
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i].line == line) {
            return i;
        }
    }
    return code.size();
}

}  // namespace velmar::textbook
