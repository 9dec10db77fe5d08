#include "search_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "game_fixture.h"
#include "number_drawing.h"
#include "placement.h"
#include "solver.h"
#include "spoken_names.h"

namespace velmar::ui {
namespace {

using testing::GameTest;
using testing::RowColumn;

std::string Words(RowColumn square)
{
    return SquareWords(Texts{},
                       FeldOf(static_cast<std::int16_t>(square.first), static_cast<std::int16_t>(square.second)));
}

class SearchHistoryTest : public GameTest {
protected:
    SearchHistoryTest() { view.recording = false; }
    HistoryPage Page() const { return DescribeHistory(game, Texts{}); }
};

// The runs the model is held against at every step.
struct Start {
    // Square numbers counted row by row from 0: 42 is 5 * 8 + 2, which the page calls Zeile 6,
    // Spalte 3.
    std::vector<std::int16_t> draws;
    std::vector<RowColumn> byHand;
};

// A run's name in the test list: its random start's draws or its queens by hand.
void PrintTo(const Start& start, std::ostream* out)
{
    // GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside Start.
    // The draws 2 and 40 print as "draw2_draw40_", a hand-placed queen on row 3, column 3 as
    // "hand33_".
    for (const std::int16_t draw : start.draws) {
        *out << "draw" << draw << '_';
    }
    for (const RowColumn& square : start.byHand) {
        *out << "hand" << square.first << square.second << '_';
    }
}

class EveryStepTest : public SearchHistoryTest, public ::testing::WithParamInterface<Start> {};

TEST_P(EveryStepTest, TheCountersAreTheCoresAndTheStackFollowsTheTable)
{
    for (const std::int16_t square : GetParam().draws) {
        view.randomNumbers.push_back(testing::NumberDrawing(square));
    }
    cmdSetzen_Click(game);
    for (const RowColumn& square : GetParam().byHand) {
        Feld_Click(game, testing::FeldAt(square));
    }
    long checked = 0;
    view.onEveryProcessing = [&] {
        const HistoryPage page = Page();
        const SearchCounts& run = game.record.run;
        EXPECT_EQ(page.counters[3].run, run.backtrackingSteps);
        EXPECT_EQ(page.counters[5].run, view.eventProcessings);
        EXPECT_EQ(page.step, run.backtrackingSteps);
        // Queens 0..p-1 on their slots, queen p waiting where its marker stands, going on from its slot.
        std::int16_t p = kQueens - 1;
        while (p > 0 && game.DameZeile[p] == kNone) {
            --p;
        }
        ASSERT_EQ(page.stack.size(), static_cast<std::size_t>(p + 1));
        for (int i = 0; i < p; ++i) {
            EXPECT_TRUE(
                page.stack[i].starts_with("Dame " + std::to_string(i + 1) + ": " + Words(testing::SlotOf(game, i))))
                << page.stack[i];
            EXPECT_EQ(page.board[FeldOf(game.DameZeile[i], game.DameSpalte[i])].dame, i);
        }
        EXPECT_TRUE(page.stack[p].starts_with("Dame " + std::to_string(p + 1) + " wartet auf " +
                                              Words({game.iLastZeile, game.iLastSpalte}) + ", weiter ab " +
                                              Words(testing::SlotOf(game, p))))
            << page.stack[p];
        EXPECT_NE(page.stack[0].find("Anker"), std::string::npos);
        ++checked;
    };
    const SearchRun result = cmdStart_Click(game);
    EXPECT_EQ(checked, view.eventProcessings);

    const HistoryPage page = Page();
    const SearchCounts& run = game.record.run;
    const std::array<std::int64_t, 7> core = {run.squaresTried,
                                              run.attackTests,
                                              run.queensPlaced,
                                              result.backtrackingSteps,
                                              run.twoLevelSteps,
                                              view.eventProcessings,
                                              result.end == SearchEnd::Solved ? 1 : 0};
    for (std::size_t i = 0; i < core.size(); ++i) {
        EXPECT_EQ(page.counters[i].run, core[i]) << page.counters[i].name;
        EXPECT_EQ(page.counters[i].sinceNeu, core[i]) << page.counters[i].name;
    }
    EXPECT_EQ(page.counters[0].run, result.squaresTried);
}

// The runs differ widely in length: draws 2 and 40 are solved after 1 step, 42 and 11 after 67356,
// and 56 and 55 end at the search's limit.
INSTANTIATE_TEST_SUITE_P(Runs, EveryStepTest,
                         ::testing::Values(Start{{2, 40}, {}}, Start{{42, 11}, {}}, Start{{0, 61}, {}},
                                           Start{{56, 55}, {}}, Start{{}, {{0, 0}}}, Start{{}, {{3, 3}}}));

TEST_F(SearchHistoryTest, AStepSaysWhichRowsHadNoSquareWhoMovedOnAndWhoAttackedTheLastSquareTried)
{
    view.DrawSquares({2, 40});
    HistoryPage atStep;
    view.AtProcessing(1, [&] { atStep = Page(); });
    cmdStart_Click(game);

    EXPECT_EQ(atStep.state, "Die Suche läuft: Schritt 1.");
    EXPECT_EQ(atStep.why,
              "Zeile 8 hat kein freies Feld für Dame 8. Dame 7 wartet auf Zeile 7, Spalte 4, weiter ab Zeile 7, "
              "Spalte 5.");
    EXPECT_EQ(atStep.tried, "Zuletzt geprüft: Zeile 8, Spalte 8: Dame 6 greift es über die Spalte an.");
    EXPECT_EQ(kPseudocode[atStep.codeLine].line, CodeLine::Events) << "the step's event processing";
    EXPECT_EQ(atStep.board[63].mark, CellMark::Tried);
    EXPECT_EQ(atStep.board[FeldOf(4, 7)].mark, CellMark::Attacker);
    EXPECT_EQ(atStep.board[FeldOf(5, 7)].mark, CellMark::Line);
    EXPECT_EQ(atStep.board[FeldOf(6, 7)].mark, CellMark::Line);
    EXPECT_EQ(atStep.board[FeldOf(6, 3)].dame, 6) << "the marker of the queen moved on";
    EXPECT_EQ(atStep.board[FeldOf(6, 4)].mark, CellMark::Next);
    EXPECT_EQ(atStep.stack[0], "Dame 1: Zeile 1, Spalte 3, Anker: die Suche rückt sie nie, Zufallsstart");
    EXPECT_EQ(atStep.stack[2], "Dame 3: Zeile 2, Spalte 6, 6 Felder probiert seit Zeile 1, Spalte 1")
        << "row 1 is queen 1's";
    EXPECT_EQ(atStep.stack[6], "Dame 7 wartet auf Zeile 7, Spalte 4, weiter ab Zeile 7, Spalte 5, 4 Felder probiert "
                               "seit Zeile 1, Spalte 1")
        << "rows 1 to 6 are the earlier queens'";

    const HistoryPage solved = Page();
    EXPECT_EQ(solved.state, "Ende des Laufs: gelöst nach 1 Rückschritt.");
    EXPECT_EQ(solved.position, "Ende des Laufs");
    EXPECT_EQ(kPseudocode[solved.codeLine].line, CodeLine::Solved);
    EXPECT_EQ(solved.stack.size(), 8u);
}

TEST_F(SearchHistoryTest, ATwoLevelStepAndTheLimitSayWhatHappened)
{
    PlaceByHand({{5, 2}, {1, 3}});
    RunSearch(game, 284);
    EXPECT_NE(Page().why.find("stand auf Zeile 8, Spalte 8 und geht mit neben das Brett"), std::string::npos)
        << Page().why;

    cmdClear_Click(game);
    view.DrawSquares({56, 55});
    cmdStart_Click(game);
    EXPECT_EQ(Page().state, "Ende des Laufs an der Grenze der Suche, im Rückschritt 9616: keine Lösung.")
        << "after 9615 processings";
    EXPECT_NE(Page().why.find("die Grenze der Suche"), std::string::npos) << Page().why;
}

TEST_F(SearchHistoryTest, ARefusedClickSaysWhichQueenAttacksTheSquareAndAlongWhat)
{
    struct Case {
        RowColumn queen;
        RowColumn clicked;
        std::string why;
        std::vector<std::int16_t> between;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {0, 5}, "Zeile 1, Spalte 6 ist besetzt: Dame 1 greift das Feld über die Zeile an.", {1, 2, 3, 4}},
        {{0, 0},
         {6, 0},
         "Zeile 7, Spalte 1 ist besetzt: Dame 1 greift das Feld über die Spalte an.",
         {8, 16, 24, 32, 40}},
        {{0, 0}, {3, 3}, "Zeile 4, Spalte 4 ist besetzt: Dame 1 greift das Feld über die Diagonale an.", {9, 18}},
    };
    for (const Case& c : cases) {
        // Clearing first leaves c.queen as the sole queen on the board, so she is Dame 1 and the
        // one attacker in each case. The second square is refused.
        cmdClear_Click(game);
        PlaceByHand({c.queen, c.clicked});
        const HistoryPage page = Page();
        EXPECT_EQ(page.why, c.why);
        EXPECT_EQ(page.board[testing::FeldAt(c.clicked)].mark, CellMark::Tried);
        EXPECT_EQ(page.board[testing::FeldAt(c.queen)].mark, CellMark::Attacker);
        // The marked line leaves out both ends: from square 0 to square 27 along the diagonal it
        // is 9 and 18.
        for (const std::int16_t square : c.between) {
            EXPECT_EQ(page.board[square].mark, CellMark::Line) << c.why << ": square " << square;
        }
        EXPECT_EQ(view.status, "... besetztes Feld  ...") << "the status line keeps its own text";
    }
    // Row 1, column 2 is a knight's move from the queen left on row 0, column 0, so this click is
    // accepted.
    Feld_Click(game, testing::FeldAt({1, 2}));
    EXPECT_EQ(Page().why, "") << "a placement ends the refusal";
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::istringstream lines(text);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    return all;
}

std::size_t CountStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); }));
}

std::size_t CountWith(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

TEST_F(SearchHistoryTest, TheLogHasAHeaderEveryPlacementAndStepTheEndAndTheCountersInAFewBytesAStep)
{
    static_assert(sizeof(StepEntry) == 3);
    view.DrawSquares({42, 11});
    cmdStart_Click(game);
    const std::vector<std::string> all = LinesOf(StepLog(game, Texts{}, {Tempo::Langsam}));
    ASSERT_GT(all.size(), 67356u);
    EXPECT_TRUE(all[0].starts_with("Velmar ")) << all[0];
    EXPECT_EQ(all[1], "Tempo: Langsam");
    EXPECT_EQ(all[2], "Start: Dame 1 auf Zeile 6, Spalte 3 und Dame 2 auf Zeile 2, Spalte 4 (Zufallsstart)");
    EXPECT_EQ(all[4], "Schritt\tAktion\tDame\tFeld\tGrund");
    EXPECT_EQ(all[5], "0\tStart\tDame 1\tZeile 6, Spalte 3\tZufallsstart");
    EXPECT_EQ(all[7], "0\tgesetzt\tDame 3\tZeile 1, Spalte 1\tkeine frühere Dame greift das Feld an");
    EXPECT_EQ(CountWith(all, "\tgesetzt\t"), static_cast<std::size_t>(game.record.run.queensPlaced));
    EXPECT_EQ(CountWith(all, "\tRückschritt"), 67356u);
    EXPECT_EQ(CountWith(all, "\tRückschritt über zwei Ebenen\t"), 1690u);
    const auto solution = std::find_if(all.begin(), all.end(),
                                       [](const std::string& line) { return line.starts_with("67356\tLösung\t"); });
    ASSERT_NE(solution, all.end());
    EXPECT_EQ(*solution, "67356\tLösung\t\tZeile 6, Spalte 3, Zeile 3, Spalte 4, Zeile 1, Spalte 5, Zeile 2, Spalte 2, "
                         "Zeile 4, Spalte 6, Zeile 5, Spalte 8, Zeile 7, Spalte 1 und Zeile 8, Spalte 7\tacht Damen "
                         "stehen");
    EXPECT_EQ(all[all.size() - 8], "Zähler\tLauf\tseit Neu");
    EXPECT_EQ(all[all.size() - 4], "Rückschritte\t67356\t67356");
    EXPECT_EQ(game.record.steps.capacity() * sizeof(StepEntry) < 4 * 67356 * 2, true) << "a few bytes a step";
}

TEST_F(SearchHistoryTest, TheLogGoesAsFarAsTheGameStandsAndCanNameEveryTeilschritt)
{
    PlaceByHand({{5, 2}, {1, 3}});
    RunSearch(game, 284);
    Feld_Click(game, testing::FeldAt({7, 7}));
    cmdSetzen_Click(game);
    Feld_Click(game, testing::FeldAt({7, 7}));
    SingleStep(game);
    const std::vector<std::string> log = LinesOf(StepLog(game, Texts{}));
    EXPECT_EQ(CountWith(log, "\tRückschritt"), 285u);
    EXPECT_EQ(CountStarting(log, "284\tvon Hand\tDame "), 1u);
    EXPECT_EQ(CountWith(log, "\tgesetzt\t"), static_cast<std::size_t>(game.record.run.queensPlaced));

    cmdClear_Click(game);
    view.DrawSquares({2, 40});
    cmdStart_Click(game);
    const std::vector<std::string> everything = LinesOf(StepLog(game, Texts{}, {kStartTempo, true}));
    const SearchCounts& run = game.record.run;
    EXPECT_EQ(CountWith(everything, "\tAngriffstest: darf "), static_cast<std::size_t>(run.squaresTried));
    EXPECT_EQ(CountWith(everything, "\tVergleich mit Dame "), static_cast<std::size_t>(run.attackTests));
    EXPECT_EQ(CountWith(everything, " steht dort."), static_cast<std::size_t>(run.queensPlaced));
    EXPECT_EQ(CountStarting(everything, "0\tTeilschritt\tDame 3\tZeile 2, Spalte 1\tAngriffstest"), 1u);
}

TEST_F(SearchHistoryTest, TheSmallBoardForTheEarNamesEachQueenAndItsSquareInTheOrderOfTheSquares)
{
    EXPECT_EQ(SmallBoardWords(Texts{}, Page().board), "keine Dame");
    cmdSetzen_Click(game);
    Feld_Click(game, testing::FeldAt({5, 2}));
    Feld_Click(game, testing::FeldAt({1, 3}));
    EXPECT_EQ(SmallBoardWords(Texts{}, Page().board), "Dame 2 auf Zeile 2, Spalte 4; Dame 1 auf Zeile 6, Spalte 3");
}

// A run walked Teilschritt by Teilschritt, from a step up to its end or for a few steps.
struct Walk {
    const char* name;
    std::vector<std::int16_t> draws;
    std::vector<RowColumn> byHand;
    std::int64_t from;  // -1: the last step
    std::int64_t steps;
};

TEST_F(SearchHistoryTest, EveryLineOfThePseudocodeIsLitBySomeTeilschrittOfSomeRun)
{
    const std::vector<Walk> walks = {
        {"(0,0) and (1,4) by hand, the whole run", {}, {{0, 0}, {1, 4}}, 0, 2000},
        {"(5,2) and (1,3) by hand, the two-level step 284", {}, {{5, 2}, {1, 3}}, 283, 2},
        {"the random start (56,55), at the limit", {56, 55}, {}, -1, 1},
    };
    std::set<CodeLine> lit;
    for (const Walk& walk : walks) {
        cmdClear_Click(game);
        for (const std::int16_t square : walk.draws) {
            view.randomNumbers.push_back(testing::NumberDrawing(square));
        }
        if (!walk.byHand.empty()) {
            PlaceByHand({walk.byHand[0], walk.byHand[1]});
        }
        cmdStart_Click(game);
        ASSERT_EQ(GoToStep(game, walk.from < 0 ? LastStep(game) : walk.from), StepChoice::Done);
        for (std::int64_t n = 0; n < walk.steps && !AtRunEnd(game); ++n) {
            const HistoryPage atStep = DescribeHistory(game, Texts{});
            lit.insert(kPseudocode[atStep.codeLine].line);
            for (std::size_t k = 1; k < atStep.subSteps; ++k) {
                const HistoryPage page = DescribeHistory(game, Texts{}, "", k);
                ASSERT_EQ(page.subStep, k);
                lit.insert(kPseudocode[page.codeLine].line);
            }
            SingleStep(game);
        }
        lit.insert(kPseudocode[DescribeHistory(game, Texts{}).codeLine].line);
    }
    for (const PseudocodeLine& line : kPseudocode) {
        EXPECT_TRUE(lit.contains(line.line)) << line.text;
    }
}

TEST_F(SearchHistoryTest, TheTeilschritteOfTheFirstStepCountAttackTestsAndComparisonsApart)
{
    PlaceByHand({{0, 0}, {1, 4}});
    cmdStart_Click(game);
    ASSERT_EQ(GoToStep(game, 0), StepChoice::Done);
    const HistoryPage start = DescribeHistory(game, Texts{});
    EXPECT_EQ(start.position, "Schritt 0");
    EXPECT_EQ(kPseudocode[start.codeLine].line, CodeLine::Start);
    EXPECT_EQ(start.stack[1], "Dame 2: Zeile 2, Spalte 5, von Hand gesetzt");

    struct Moment {
        std::size_t subStep;
        CodeLine line;
        std::int64_t attackTests;  // the Angriffstest line's count
        std::int64_t comparisons;
        std::string why;
    };
    const std::vector<Moment> moments = {
        {1, CodeLine::Pass, 0, 0, "Dame 3 sucht ein Feld, ab Zeile 1, Spalte 1."},
        {2, CodeLine::RowTaken, 0, 0, "Dame 1 hält Zeile 1: Dame 3 überspringt die ganze Zeile."},
        {4, CodeLine::Test, 1, 0, "Angriffstest: darf Dame 3 auf Zeile 3, Spalte 1?"},
        {5, CodeLine::Compare, 1, 1,
         "Vergleich mit Dame 1: sie greift Zeile 3, Spalte 1 über die Spalte an. Das Feld ist besetzt."},
        {9, CodeLine::Place, 2, 3, "Keine frühere Dame greift Zeile 3, Spalte 2 an: Dame 3 steht dort."},
    };
    for (const Moment& moment : moments) {
        const HistoryPage page = DescribeHistory(game, Texts{}, "", moment.subStep);
        EXPECT_EQ(kPseudocode[page.codeLine].line, moment.line) << moment.why;
        EXPECT_EQ(page.counters[0].run, moment.attackTests) << moment.why;
        EXPECT_EQ(page.counters[1].run, moment.comparisons) << moment.why;
        EXPECT_EQ(page.why, moment.why);
        EXPECT_TRUE(page.position.starts_with("Schritt 0, Teilschritt " + std::to_string(moment.subStep) + " von "))
            << page.position;
    }
    EXPECT_EQ(DescribeHistory(game, Texts{}, "", 5).board[FeldOf(1, 0)].mark, CellMark::Line);
    EXPECT_EQ(DescribeHistory(game, Texts{}, "", 4).stack.back(),
              "Dame 3: sucht ein Feld, 1 Feld probiert seit Zeile 1, Spalte 1");
    EXPECT_EQ(DescribeHistory(game, Texts{}, "", 9).stack.back(),
              "Dame 3: Zeile 3, Spalte 2, 2 Felder probiert seit Zeile 1, Spalte 1");
}

TEST_F(SearchHistoryTest, AQueenPlacedByHandIsMarkedSoBeforeTheRunAtItsStepsAndAtItsEnd)
{
    PlaceByHand({{0, 0}, {1, 4}});
    EXPECT_EQ(Page().stack[1], "Dame 2: Zeile 2, Spalte 5, von Hand gesetzt");
    SingleStep(game);
    EXPECT_EQ(Page().stack[1], "Dame 2: Zeile 2, Spalte 5, von Hand gesetzt");
    cmdStart_Click(game);
    EXPECT_EQ(Page().stack[1], "Dame 2: Zeile 2, Spalte 5, von Hand gesetzt");
}

TEST(HistoryPacing, AnOpenSuchverlaufFollowsEveryTempoButSofortAndSpeaksOnlyAtLangsamOrBetweenSearches)
{
    // The second argument tells whether a search is running. With false, both answers must be yes
    // at every tempo, Sofort included.
    for (const TempoLevel& level : kTempoLevels) {
        EXPECT_EQ(FollowsTheSearch(level.tempo, true), level.tempo != Tempo::Sofort) << level.name;
        EXPECT_TRUE(FollowsTheSearch(level.tempo, false)) << level.name;
        EXPECT_EQ(AnnouncesTheReason(level.tempo, true), level.tempo == Tempo::Langsam) << level.name;
        EXPECT_TRUE(AnnouncesTheReason(level.tempo, false)) << level.name;
    }
}

}  // namespace
}  // namespace velmar::ui
