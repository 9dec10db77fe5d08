#include "textbook_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "solver.h"
#include "textbook_pseudocode.h"

namespace velmar::ui {
namespace {

using textbook::Goal;
using textbook::Problem;
using textbook::Strategy;
using textbook::TextbookRun;

// The board as rows of letters: D a queen, T tested, A the attacker, L the
// line of the attack, S struck, E the emptied row, . nothing.
std::vector<std::string> Picture(const TextbookPage& page)
{
    std::vector<std::string> rows;
    for (int row = 0; row < page.n; ++row) {
        std::string letters;
        for (int column = 0; column < page.n; ++column) {
            const TextbookCell& cell = page.board[static_cast<std::size_t>(row * page.n + column)];
            letters += cell.mark == TextbookMark::Attacker ? 'A'
                       : cell.queen                        ? 'D'
                                                           : ".TALSE"[static_cast<std::size_t>(cell.mark)];
        }
        rows.push_back(letters);
    }
    return rows;
}

std::int64_t Counter(const TextbookPage& page, const std::string& name)
{
    for (const TextbookCounter& counter : page.counters) {
        if (counter.name == name) {
            return counter.value;
        }
    }
    ADD_FAILURE() << "no counter " << name;
    return -1;
}

void ExpectCounts(const TextbookPage& page, Strategy strategy, const textbook::Counts& counts, const std::string& where)
{
    EXPECT_EQ(Counter(page, "Damen gesetzt"), counts.placements) << where;
    EXPECT_EQ(Counter(page, "Felder geprüft"), counts.squaresTested) << where;
    EXPECT_EQ(Counter(page, "Damen zurückgenommen"), counts.takeBacks) << where;
    EXPECT_EQ(Counter(page, "Lösungen gefunden"), counts.solutions) << where;
    if (strategy == Strategy::Rows) {
        EXPECT_EQ(Counter(page, "Vergleiche mit einer Dame"), counts.comparisons) << where;
    } else {
        EXPECT_EQ(Counter(page, "Gestrichene Felder"), counts.squaresStruck) << where;
        EXPECT_EQ(Counter(page, "Zeilen ohne Feld"), counts.rowsEmptied) << where;
    }
}

TEST(TextbookHistory, EveryStepAndTeilschrittCountsAsTheEngineAndTheQueensStandAsItsState)
{
    for (const Strategy strategy : {Strategy::Rows, Strategy::ForwardChecking}) {
        for (const Goal goal : {Goal::First, Goal::All}) {
            for (const int n : {4, 5, 6}) {
                const TextbookRun run({n, strategy, goal});
                const Texts texts;
                for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
                    const std::string where = TextbookTitle(run.problem(), texts) + " " + std::to_string(step);
                    const textbook::StepState state = run.StateAt(step);
                    const TextbookPage page = DescribeTextbook(run, step, 0, texts);
                    ExpectCounts(page, strategy, state.counts, where);
                    for (int row = 0; row < n; ++row) {
                        for (int column = 0; column < n; ++column) {
                            const bool queen = row < state.queens && state.columns[row] == column;
                            EXPECT_EQ(page.board[static_cast<std::size_t>(row * n + column)].queen, queen) << where;
                        }
                    }
                    EXPECT_EQ(page.stack.size(), static_cast<std::size_t>(state.queens)) << where;
                    const std::vector<textbook::SubStep> subSteps = run.SubStepsAfter(step);
                    ASSERT_EQ(page.subSteps, subSteps.size()) << where;
                    for (std::size_t k = 1; k < subSteps.size(); ++k) {
                        const TextbookPage at = DescribeTextbook(run, step, k, texts);
                        ExpectCounts(at, strategy, subSteps[k - 1].counts, where + "." + std::to_string(k));
                        EXPECT_EQ(at.codeLine, textbook::LineIndex(strategy, subSteps[k - 1].code));
                    }
                }
                const TextbookPage end = DescribeTextbook(run, run.lastStep() + 1, 0, texts);
                EXPECT_TRUE(end.atEnd);
                ExpectCounts(end, strategy, run.end().counts, "end");
            }
        }
    }
}

TEST(TextbookHistory, TheFirstPageShowsTheEmptyBoardBeforeSetzeBegins)
{
    const TextbookPage page = DescribeTextbook(TextbookRun({4, Strategy::Rows, Goal::All}), 0, 0, Texts{});
    EXPECT_EQ(page.title, "Eine Dame je Zeile, 4 × 4, alle Lösungen");
    EXPECT_EQ(page.state, "Schritt 0 von 16");
    EXPECT_EQ(page.position, "Schritt 0");
    EXPECT_EQ(page.why, "Das Brett ist leer: Setze(1) beginnt die Suche.");
    EXPECT_EQ(page.heard, "Schritt 0: Das Brett ist leer: Setze(1) beginnt die Suche.");
    EXPECT_EQ(Picture(page), (std::vector<std::string>{"....", "....", "....", "...."}));
    EXPECT_EQ(TextbookBoardWords(Texts{}, page), "keine Dame");
    EXPECT_TRUE(page.stack.empty());
    EXPECT_FALSE(page.codeLine.has_value());
    ASSERT_EQ(page.code.size(), std::size(textbook::kRowsCode));
    EXPECT_EQ(page.code[0].text, "Setze(zeile):");
    EXPECT_EQ(page.code[3].indent, 2);

    const TextbookPage english =
        DescribeTextbook(TextbookRun({4, Strategy::ForwardChecking, Goal::First}), 0, 0, Texts{Language::English});
    EXPECT_EQ(english.title, "With forward checking, 4 × 4, the first solution");
    EXPECT_EQ(english.code[0].text, "place(row):");
    EXPECT_EQ(english.why, "The board is empty: place(1) begins the search.");
}

TEST(TextbookHistory, AnAttackNamesTheQueenAndItsLineAndShowsThemOnTheBoard)
{
    // Queens on row 1, column 1 and row 2, column 4; row 3 tests column 1.
    const TextbookRun run({4, Strategy::Rows, Goal::All});
    const TextbookPage page = DescribeTextbook(run, 3, 4, Texts{});
    EXPECT_EQ(page.position, "Schritt 3, Teilschritt 4 von 7");
    EXPECT_EQ(page.why, "Die Dame in Zeile 1, Spalte 1 bedroht Zeile 3, Spalte 1 über die Spalte. Die nächste Spalte.");
    EXPECT_EQ(Picture(page), (std::vector<std::string>{"A...", "L..D", "T...", "...."}));
    EXPECT_EQ(page.codeLine, textbook::LineIndex(Strategy::Rows, textbook::CodeLine::Attacked));
    EXPECT_EQ(page.stack, (std::vector<std::string>{"Setze(zeile = 1): spalte = 1, Dame gesetzt",
                                                    "Setze(zeile = 2): spalte = 4, Dame gesetzt, probiert 1, 2, 3",
                                                    "Setze(zeile = 3): spalte = 1"}));
    EXPECT_EQ(page.heard, page.position + ": " + page.why);
    EXPECT_EQ(TextbookBoardWords(Texts{}, page), "Dame auf Zeile 1, Spalte 1; Dame auf Zeile 2, Spalte 4");
    EXPECT_EQ(TextbookSquareName(Texts{}, page, 0, 0), "Zeile 1, Spalte 1: eine Dame, greift an");
    EXPECT_EQ(TextbookSquareName(Texts{}, page, 1, 0), "Zeile 2, Spalte 1: frei, auf der Linie des Angriffs");
    EXPECT_EQ(TextbookSquareName(Texts{}, page, 2, 0), "Zeile 3, Spalte 1: frei, geprüft");
    EXPECT_EQ(TextbookSquareName(Texts{Language::English}, page, 3, 3), "row 4, column 4: free");

    const TextbookPage english = DescribeTextbook(run, 3, 4, Texts{Language::English});
    EXPECT_EQ(english.why,
              "The queen on row 1, column 1 attacks row 3, column 1 along the column. On to the next column.");
    EXPECT_EQ(english.stack[1], "place(row = 2): column = 4, queen placed, tried 1, 2, 3");
}

TEST(TextbookHistory, ForwardCheckingShowsTheStruckSquaresAndTheRowItEmptied)
{
    const TextbookRun run({4, Strategy::ForwardChecking, Goal::All});
    // The queen on row 1, column 1 has struck from every later row, the last of them just now.
    EXPECT_EQ(Picture(DescribeTextbook(run, 1, 0, Texts{})),
              (std::vector<std::string>{"A...", "SS..", "S.S.", "S..S"}));
    // Row 2, column 3 leaves row 3 without a square; row 4 is struck no further.
    const TextbookPage emptied = DescribeTextbook(run, 2, 0, Texts{});
    EXPECT_EQ(Picture(emptied), (std::vector<std::string>{"D...", "..D.", "EEEE", "S..S"}));
    EXPECT_EQ(emptied.why, "Die Dame in Zeile 2, Spalte 3 lässt Zeile 3 kein Feld: sie wird gleich zurückgenommen.");
    EXPECT_EQ(emptied.codeLine, textbook::LineIndex(Strategy::ForwardChecking, textbook::CodeLine::RowEmptied));
    EXPECT_EQ(Counter(emptied, "Zeilen ohne Feld"), 1);
    EXPECT_EQ(TextbookSquareName(Texts{}, emptied, 2, 1),
              "Zeile 3, Spalte 2: frei, gestrichen, die Zeile hat kein Feld mehr");
    EXPECT_EQ(TextbookSquareName(Texts{}, emptied, 3, 0), "Zeile 4, Spalte 1: frei, gestrichen");
    // Taken back, it gives its squares back: row 2 is as the first queen left it.
    const TextbookPage takenBack = DescribeTextbook(run, 2, 1, Texts{});
    EXPECT_EQ(Picture(takenBack), (std::vector<std::string>{"D...", "SST.", "S.S.", "S..S"}));
    EXPECT_EQ(takenBack.why,
              "Die Dame in Zeile 2, Spalte 3 geht gleich wieder: eine spätere Zeile hat kein Feld mehr.");
    // A struck square names the queen that struck it.
    const TextbookPage struck = DescribeTextbook(run, 1, 6, Texts{});
    EXPECT_EQ(struck.why, "Das Feld in Zeile 2, Spalte 2 ist gestrichen. Die Dame in Zeile 1, Spalte 1 bedroht Zeile "
                          "2, Spalte 2 über die Diagonale.");
    EXPECT_EQ(Picture(struck), (std::vector<std::string>{"A...", "ST..", "S.S.", "S..S"}));
}

TEST(TextbookHistory, TheEndOfTheRunSaysWhatItFound)
{
    const TextbookRun all({8, Strategy::Rows, Goal::All});
    const TextbookPage end = DescribeTextbook(all, all.lastStep() + 5, 3, Texts{});
    EXPECT_TRUE(end.atEnd);
    EXPECT_EQ(end.position, "Ende des Laufs");
    EXPECT_EQ(end.state, "Ende des Laufs: 92 Lösungen nach 2056 gesetzten Damen.");
    EXPECT_EQ(end.why, "Setze(1) hat jede Spalte probiert: die Suche ist zu Ende.");
    EXPECT_TRUE(end.stack.empty());

    const TextbookRun first({8, Strategy::Rows, Goal::First});
    const TextbookPage solved = DescribeTextbook(first, first.lastStep() + 1, 0, Texts{});
    EXPECT_EQ(solved.state, "Ende des Laufs: die erste Lösung nach 113 gesetzten Damen.");
    EXPECT_EQ(solved.why, "Jede Zeile hält eine Dame: die erste Lösung. Die Suche endet.");
    EXPECT_EQ(solved.stack.back(), "Setze(zeile = 9): jede Zeile hält eine Dame");
    EXPECT_EQ(DescribeTextbook(first, first.lastStep(), 0, Texts{}).state, "Schritt 113 von 113");
}

TEST(TextbookHistory, TheComparisonOfEightPutsTheSearchesSideBySide)
{
    const std::vector<ComparisonRow> rows = Comparison(8, Texts{});
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].search, "Eine Dame je Zeile");
    EXPECT_EQ(rows[0].first[0], "113");
    EXPECT_EQ(rows[0].all[0], "2056");
    EXPECT_EQ(rows[1].search, "Mit Vorausschau");
    const textbook::Counts forward = textbook::Solve({8, Strategy::ForwardChecking, Goal::All});
    ASSERT_TRUE(rows[1].counts.all.has_value());
    EXPECT_EQ(*rows[1].counts.all,
              (ComparisonFigures{forward.placements, forward.squaresTested, forward.comparisons, forward.takeBacks}));
    EXPECT_LT(rows[1].counts.all->placements, rows[0].counts.all->placements) << "looking ahead places fewer queens";
    EXPECT_EQ(rows[2].counts.search, ComparisonCounts::Search::Velmar);
    EXPECT_GT(rows[2].counts.first.placements, 0);
    EXPECT_FALSE(rows[2].counts.all.has_value());
    EXPECT_EQ(rows[2].all, (std::array<std::string, 4>{"—", "—", "—", "—"}));

    EXPECT_EQ(Comparison(6, Texts{}).size(), 2U) << "Velmar's search plays on eight by eight only";
    ComparisonCache cache;
    EXPECT_EQ(cache.Rows(8, Texts{})[2].first, rows[2].first);
    EXPECT_EQ(cache.Rows(8, Texts{Language::English})[0].search, "One queen per row") << "kept as counts, not words";
}

class VelmarInTheComparison : public testing::GameTest {
protected:
    VelmarInTheComparison() { view.recording = false; }
};

TEST_F(VelmarInTheComparison, CountsAsLösungOnTheEmptyBoardWhoseRandomStartIsItsNamedStart)
{
    const auto [first, second] = kComparisonVelmarStart;
    view.DrawSquares({FeldOf(first.first, first.second), FeldOf(second.first, second.second)});
    cmdStart_Click(game);
    ASSERT_EQ(game.iAnzahl, kQueens) << "the run ends with a solution";
    const SearchCounts& run = game.record.run;
    EXPECT_EQ(Comparison(8, Texts{})[2].counts.first,
              (ComparisonFigures{run.queensPlaced, run.squaresTried, run.attackTests,
                                 run.backtrackingSteps + run.twoLevelSteps}));
}

TEST(TextbookHistory, TheLogHasALineForEachPlacementAndTakeBackOrForEachTeilschritt)
{
    const TextbookRun run({5, Strategy::ForwardChecking, Goal::All});
    const Texts texts;
    const auto lines = [](const std::string& log) {
        std::vector<std::string> all;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) {
            all.push_back(line);
        }
        return all;
    };
    const std::vector<std::string> log = lines(TextbookLog(run, texts, false));
    ASSERT_GT(log.size(), 4U);
    EXPECT_TRUE(log[0].starts_with("Velmar ")) << log[0];
    EXPECT_EQ(log[1], "Mit Vorausschau, 5 × 5, alle Lösungen");
    EXPECT_EQ(log[3], "Schritt\tAktion\tFeld\tGrund");
    EXPECT_EQ(log[4], "1\tgesetzt\tZeile 1, Spalte 1\tDas Feld in Zeile 1, Spalte 1 ist nicht gestrichen: die Dame "
                      "kommt dorthin.");
    std::int64_t placed = 0;
    std::int64_t takenBack = 0;
    std::int64_t solutions = 0;
    for (const std::string& line : log) {
        placed += line.find("\tgesetzt\t") != std::string::npos ? 1 : 0;
        takenBack += line.find("\tzurückgenommen\t") != std::string::npos ? 1 : 0;
        solutions += line.find("\tLösung\t") != std::string::npos ? 1 : 0;
    }
    const textbook::Counts& counts = run.end().counts;
    EXPECT_EQ(placed, counts.placements);
    EXPECT_EQ(takenBack, counts.takeBacks);
    EXPECT_EQ(solutions, counts.solutions);
    EXPECT_EQ(log.back(), "Lösungen gefunden: 10");
    EXPECT_NE(std::find(log.begin(), log.end(), "Gestrichene Felder: " + std::to_string(counts.squaresStruck)),
              log.end());

    std::size_t subSteps = 0;
    for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
        subSteps += run.SubStepsAfter(step).size();
    }
    const std::vector<std::string> detailed = lines(TextbookLog(run, texts, true));
    EXPECT_EQ(detailed.size(), log.size() - static_cast<std::size_t>(placed + takenBack + solutions) + subSteps);
    for (std::size_t i = 4; i < 4 + subSteps; ++i) {
        EXPECT_EQ(std::count(detailed[i].begin(), detailed[i].end(), '\t'), 3) << detailed[i];
    }
}

}  // namespace
}  // namespace velmar::ui
