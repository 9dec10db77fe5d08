#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "textbook_search.h"

// The Suchverlauf of a textbook search ("Eine Dame je Zeile", "Mit
// Vorausschau"): what every front end shows of its run at a step or a
// Teilschritt, its comparison with the other searches, and its log.
namespace velmar::ui {

// How a square of the textbook board is marked besides its queen.
enum class TextbookMark : std::uint8_t {
    None,
    Tested,    // the square the last Teilschritt was about; at a step, the queen just placed
    Attacker,  // the queen that attacks it
    Line,      // between the two, along the line of the attack
    Struck,    // forward checking: a later row's square a queen attacks
    Emptied,   // forward checking: the later row the last placement left without a square
};

struct TextbookCell {
    bool queen = false;
    TextbookMark mark = TextbookMark::None;
    friend bool operator==(const TextbookCell&, const TextbookCell&) = default;
};

struct TextbookCounter {
    std::string name;
    std::int64_t value = 0;
};

struct TextbookCodeLine {
    int indent = 0;  // levels
    std::string text;
};

// Everything the Suchverlauf shows of a textbook search at one moment.
struct TextbookPage {
    std::string title;     // "Eine Dame je Zeile, 8 × 8, alle Lösungen"
    std::string state;     // "Schritt 40 von 2.056", or how the run ended
    std::string position;  // "Schritt 40", "Schritt 40, Teilschritt 3 von 7", "Ende des Laufs"
    int n = 8;
    std::vector<TextbookCell> board;  // n × n, row by row from row 1
    std::vector<std::string> stack;   // a line for each call of Setze, the first call first
    std::vector<TextbookCodeLine> code;
    std::optional<std::size_t> codeLine;  // the line lit in `code`; none before the first Teilschritt
    std::string why;
    std::vector<TextbookCounter> counters;
    std::int64_t step = 0;
    std::int64_t lastStep = 0;
    std::size_t subStep = 0;   // 0: the step itself
    std::size_t subSteps = 1;  // of the step, the step itself counted
    bool atEnd = false;
    std::string heard;  // what a screen reader hears when the page is announced: where, and why
};

// The run at `step`, `subStep` Teilschritte into it; a step past the run's
// last one is its end. A Teilschritt past the step's last is its last.
TextbookPage DescribeTextbook(const textbook::TextbookRun& run, std::int64_t step, std::size_t subStep,
                              const Texts& texts);

// The board for the ear: "Dame auf Zeile 1, Spalte 1; Dame auf Zeile 2, Spalte 4", or "keine Dame".
std::string TextbookBoardWords(const Texts& texts, const TextbookPage& page);
// One square for the ear: "Zeile 3, Spalte 1: frei, geprüft".
std::string TextbookSquareName(const Texts& texts, const TextbookPage& page, int row, int column);

// "Eine Dame je Zeile, 8 × 8, alle Lösungen".
std::string TextbookTitle(const textbook::Problem& problem, const Texts& texts);

// The search's pseudocode in this language.
std::vector<TextbookCodeLine> TextbookCode(textbook::Strategy strategy, const Texts& texts);

// What a search counts on its way to the first solution or to all of them.
struct ComparisonFigures {
    std::int64_t placements = 0;
    std::int64_t squaresTested = 0;
    std::int64_t comparisons = 0;
    std::int64_t takeBacks = 0;
    friend bool operator==(const ComparisonFigures&, const ComparisonFigures&) = default;
};

// The searches' figures for one N, before they are put into words.
struct ComparisonCounts {
    enum class Search : std::uint8_t { Rows, ForwardChecking, Velmar } search = Search::Rows;
    ComparisonFigures first;
    std::optional<ComparisonFigures> all;  // Velmar's search stops at its first solution
};

// One row of the comparison: the search, and its figures to the first solution
// and to all solutions, as words ("—" where the search has no count).
struct ComparisonRow {
    std::string search;
    ComparisonCounts counts;
    std::array<std::string, 4> first;  // placements, squares tested, comparisons, take-backs
    std::array<std::string, 4> all;
};

// Velmar's search in the comparison starts as the lessons' example run
// does: queen 1 on row 1, column 1 and queen 2 on row 2, column 5, as if its
// random start had put them there; it runs from there to its solution.
inline constexpr std::array<std::pair<std::int16_t, std::int16_t>, 2> kComparisonVelmarStart = {{{0, 0}, {1, 4}}};

// Both textbook searches for N from 4 to 12, and for N = 8 Velmar's search too.
std::vector<ComparisonCounts> ComparisonCountsFor(int n);
std::vector<ComparisonRow> Comparison(int n, const Texts& texts);
std::vector<ComparisonRow> ComparisonRows(const std::vector<ComparisonCounts>& counts, const Texts& texts);

// The table's headings: the search, the two groups, and the four figures of each.
struct ComparisonHeadings {
    std::string search;
    std::string first;
    std::string all;
    std::array<std::string, 4> figures;
};
ComparisonHeadings ComparisonColumns(const Texts& texts);

// The comparison for each N once worked out, for a front end that asks again:
// all of N = 12 takes a while. Owned by whoever shows the table.
class ComparisonCache {
public:
    std::vector<ComparisonRow> Rows(int n, const Texts& texts);

private:
    std::map<int, std::vector<ComparisonCounts>> counts_;
};

// The run's log, for a lesson: a header (Velmar, its version, the search, N
// and the goal), a line for each placement and take-back, or for every
// Teilschritt, with step, action, square and reason, tab-separated, and the
// counters at the end. UTF-8 with LF.
std::string TextbookLog(const textbook::TextbookRun& run, const Texts& texts, bool subSteps);

}  // namespace velmar::ui
