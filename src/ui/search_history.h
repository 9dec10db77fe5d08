#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board_state.h"
#include "run_steps.h"
#include "tempo.h"

// The Suchverlauf: what the search does and why, as every front end shows
// it, made from the game's record of its run.
namespace velmar::ui {

inline constexpr std::string_view kHistoryTitle = "Suchverlauf";

// The search in German pseudocode, one line each, as the game runs it.
inline constexpr std::array<std::string_view, 13> kPseudocode = {
    "Lösung: die Damen vom Brett, oder Zufallsstart für Dame 1 und Dame 2",
    "q := die nächste Dame, ab ihrem Feld",
    "solange noch keine acht Damen stehen:",
    "  hält eine frühere Dame die Zeile, die ganze Zeile überspringen",
    "  sonst für jedes Feld der Zeile ab der Spalte:",
    "    Angriffstest: greift eine frühere Dame das Feld über Spalte oder Diagonale an?",
    "    frei: Dame q dorthin, q := q + 1, ab Zeile 1, Spalte 1",
    "  kein Feld frei: die nächste Zeile ab Spalte 1",
    "  nach Zeile 8 Rückschritt: Dame q vom Brett, Dame q - 1 ein Feld weiter",
    "    stand Dame q - 1 auf Zeile 8, Spalte 8: auch sie vom Brett, Dame q - 2 ein Feld weiter",
    "    müsste Dame 1 weichen: Grenze der Suche, Ende ohne Lösung",
    "  nach jedem Rückschritt Ereignisse verarbeiten; nach \"Stop\" die Suche verlassen",
    "acht Damen stehen: Lösung",
};

struct CounterRow {
    std::string_view name;
    std::int64_t run;
    std::int64_t sinceNeu;
};

// How a square of the window's small board is marked besides its queen.
enum class CellMark : std::uint8_t {
    None,
    Tried,     // the square the last test was about
    Attacker,  // the queen that attacks it
    Line,      // between the two, along the line of the attack
    Next,      // where the pending queen goes on from
};

struct Cell {
    std::int16_t dame = kNone;  // the queen standing here, from 0
    CellMark mark = CellMark::None;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Everything the Suchverlauf shows at one moment.
struct HistoryPage {
    std::string state;   // how the run stands: running, stopped, solved...
    std::string notice;  // why the last step asked for could not be gone to
    std::array<CounterRow, 7> counters;
    std::vector<std::string> stack;  // a line for each queen from queen 0 up to the current one
    std::size_t codeLine = 0;        // in kPseudocode
    std::string why;                 // the reason for what the search or the player last did
    std::string tried;               // the square last tested, and who attacks it
    std::array<Cell, kSquares> board;
    std::int64_t step = 0;
};

HistoryPage DescribeHistory(const Game& game, std::string_view notice = {});

// Why the game could not go to a step, in words; empty for Done.
std::string StepChoiceText(StepChoice choice);

// The run's log, for a lesson: a line for each start, queen placed by hand,
// backtracking step and the end, with step, action, queen, square and reason,
// tab-separated, UTF-8.
std::string StepLog(const Game& game);

// A Suchverlauf that is open follows a search at "Langsam" and "Mittel" at
// every step and at "Schnell" once a frame, as the board does; at "Sofort"
// only when the run has ended.
constexpr bool FollowsTheSearch(Tempo tempo, bool searchRuns)
{
    return tempo != Tempo::Sofort || !searchRuns;
}

// The reason reaches a screen reader at "Langsam" and between searches
// (stepping); faster, it would drown every other word.
constexpr bool AnnouncesTheReason(Tempo tempo, bool searchRuns)
{
    return tempo == Tempo::Langsam || !searchRuns;
}

}  // namespace velmar::ui
