#include "catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "catalogue_table.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "game_fixture.h"
#include "help_text.h"
#include "info_layout.h"
#include "layout.h"
#include "moment_link.h"
#include "placement.h"
#include "run_steps.h"
#include "search_history.h"
#include "search_tree.h"
#include "solver.h"
#include "spoken_names.h"
#include "textbook_history.h"
#include "textbook_lesson.h"

namespace velmar::ui {
namespace {

using testing::GameTest;

TEST(Catalogue, EveryTextHasItsEnglish)
{
    for (const CatalogueEntry& entry : kCatalogue) {
        EXPECT_FALSE(entry.english.empty()) << entry.german;
    }
}

TEST(Catalogue, ATextComesInItsLanguageWithItsBlanksFilled)
{
    const Texts german(Language::Deutsch);
    const Texts english(Language::English);
    const Texts pseudo(Language::Pseudo);
    const struct {
        std::string shown;
        std::string expected;
    } cases[] = {
        {german("Lösung"), "Lösung"},
        {english("Lösung"), "Solve"},
        {pseudo("Lösung"), "[[Lösung]]"},
        {english("Schritt %1, Teilschritt %2 von %3", {"284", "3", "40"}), "Step 284, sub-step 3 of 40"},
        {german("Dame %1 wartet auf %2, weiter ab %3", {"6", "A", "B"}), "Dame 6 wartet auf A, weiter ab B"},
        {english("Dame %1 findet bis Zeile 8 kein Feld: Rückschritt %2, Dame %1 geht neben das Brett.", {"7", "12"}),
         "Queen 7 finds no square up to row 8: backtracking step 12, queen 7 goes beside the board."},
        {english("nicht im Katalog"), "nicht im Katalog"},
        {pseudo("nicht im Katalog"), "nicht im Katalog"},
        {english.Written(" Damen : 3"), "Queens: 3"},
        {english.Written("Frei :12"), "Free: 12"},
        {english.Written("Lösung 17 von 92"), "Solution 17 of 92"},
        {english.Written("... besetztes Feld  ..."), "... taken square ..."},
        {pseudo.Written(" Damen : 3"), "[[ Damen : 3]]"},
        {german.Written(" Damen : 3"), " Damen : 3"},
        {english.Written(" Damen : "), " Damen : "},
        {english.Written(" Damen : 3x"), " Damen : 3x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, c.expected);
    }
}

TEST(Catalogue, OnlyGermanAndEnglishAreOfferedByTheirCodes)
{
    EXPECT_EQ(LanguageOfCode("de"), Language::Deutsch);
    EXPECT_EQ(LanguageOfCode("en"), Language::English);
    EXPECT_EQ(LanguageOfCode("qps-ploc"), Language::Pseudo);
    EXPECT_EQ(LanguageOfCode("EN"), std::nullopt);
    EXPECT_EQ(LanguageOfCode(""), std::nullopt);
    for (const Language language : {Language::Deutsch, Language::English, Language::Pseudo}) {
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    }
}

// What is left of a text in the pseudo-language once every text of the
// catalogue in it is taken out: only numbers and signs, when every word came from there.
std::string Unmarked(const std::string& text)
{
    std::string left;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "[[") == 0) {
            ++depth;
            ++i;
        } else if (depth > 0 && text.compare(i, 2, "]]") == 0) {
            --depth;
            ++i;
        } else if (depth == 0) {
            left += text[i];
        }
    }
    return left;
}

// A page's text without its tags.
std::string WithoutTags(const std::string& html)
{
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        inTag = c == '<' || (inTag && c != '>');
        if (!inTag && c != '>') {
            text += c;
        }
    }
    return text;
}

bool HasWords(const std::string& text)
{
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Every text a front end shows, in the pseudo-language, at every moment the
// test reaches: any word that does not come from the catalogue is found.
class PseudoLanguageTest : public GameTest {
protected:
    PseudoLanguageTest() { view.recording = false; }

    void Check(const std::string& text, const std::string& where)
    {
        EXPECT_FALSE(HasWords(Unmarked(text))) << where << ": " << text;
    }
    void Check(const std::vector<std::string>& shown, const std::string& where)
    {
        for (const std::string& text : shown) {
            Check(text, where);
        }
    }
    void CheckPage(std::size_t subStep = 0)
    {
        const HistoryPage page = DescribeHistory(game, texts, "", subStep);
        const std::string where = "step " + std::to_string(page.step) + "." + std::to_string(subStep);
        Check({page.state, page.why, page.tried, page.position, page.heard, PictureFileName(texts, page),
               SmallBoardWords(texts, page.board)},
              where);
        Check(page.stack, where);
        Check(page.recent, where);
        for (const CounterRow& counter : page.counters) {
            Check(counter.name, where);
        }
    }

    const Texts texts{Language::Pseudo};
};

TEST_F(PseudoLanguageTest, EveryTextOfTheWindowsMenuHelpAndNamesComesFromTheCatalogue)
{
    Check(texts(layout::kCaption), "title");
    for (const layout::ControlLayout& control : layout::kControls) {
        if (!control.caption.empty()) {
            Check(texts(control.caption), control.name.data());
        }
    }
    Check(texts(info_layout::kCaption), "info");
    Check(texts(info_layout::kOkCaption), "info");
    for (const std::string_view line : info_layout::kInfoLines) {
        Check(texts(line), "info");
    }
    for (const Command& command : kCommands) {
        Check(MenuText(texts, command), "menu");
    }
    Check({texts(kTempoMenuText), texts(kLanguageMenuText), texts(kHelpTitle), texts(kHistoryTitle), HelpAsText(texts),
           WithoutTags(HelpAsHtml(texts, KeySet::Browser))},
          "menu and help");
    for (const TempoLevel& level : kTempoLevels) {
        Check(TempoTooltip(texts, level.tempo), "tooltip");
    }
    for (std::int16_t i = 0; i < kQueens; ++i) {
        Check({DameName(texts, i), DamePlace(texts, kNone), DamePlace(texts, i)}, "marker");
    }
    for (const SquareMark mark : {SquareMark::None, SquareMark::Occupied, SquareMark::Hint}) {
        Check({SquareName(texts, 9, kNone, mark), SquareName(texts, 9, 2, mark)}, "square");
    }
    Check({texts(kBoardName), texts(kBoardDescription)}, "board");
    Check(EveryStepNotice(texts), "notice");
    Check(CounterNames(texts), "counters");
    for (const PseudocodeLine& line : kPseudocode) {
        Check(texts(line.text), "pseudocode");
    }
    for (const std::string_view word : {kHistoryWords.counters,       kHistoryWords.runColumn,
                                        kHistoryWords.sinceNeuColumn, kHistoryWords.stack,
                                        kHistoryWords.code,           kHistoryWords.why,
                                        kHistoryWords.smallBoard,     kHistoryWords.stepField,
                                        kHistoryWords.goButton,       kHistoryWords.copyLog,
                                        kHistoryWords.saveLog,        kHistoryWords.savePicture,
                                        kHistoryWords.logFile,        kHistoryWords.pictureFile,
                                        kHistoryWords.stepForward,    kHistoryWords.stepBack,
                                        kHistoryWords.subStepForward, kHistoryWords.subStepBack,
                                        kHistoryWords.runEnd,         kHistoryWords.endValue,
                                        kHistoryWords.slider,         kHistoryWords.position,
                                        kHistoryWords.recent,         kHistoryWords.logWithSubSteps,
                                        kHistoryWords.logCopied,      kHistoryWords.savePictureOfBoth,
                                        kHistoryWords.copyLink,       kHistoryWords.linkCopied,
                                        kHistoryWords.stepFieldLabel, kHistoryWords.goButtonLabel,
                                        kHistoryWords.countersLabel,  kHistoryWords.stackLabel,
                                        kHistoryWords.codeLabel,      kHistoryWords.whyLabel,
                                        kHistoryWords.recentLabel,    kHistoryWords.copyLogLabel,
                                        kHistoryWords.saveLogLabel}) {
        Check(texts(word), "Suchverlauf");
    }
}

TEST_F(PseudoLanguageTest, EveryStatusTextTheGameWritesComesFromTheCatalogue)
{
    const char* written[] = {" Damen : 3",
                             " Sehr gut !",
                             "... besetztes Feld  ...",
                             "... freies Feld ...",
                             "Frei :64",
                             "Alles besetzt",
                             "... Ich denke ...",
                             "... Velmar !! ...",
                             "... Unterbrechung ...",
                             "... keine Lösung ...",
                             "Lösung 92 von 92",
                             "... lösbar ...",
                             "... nicht lösbar ...",
                             " ... Feld anklicken ...",
                             "Weiter",
                             "Lösung"};
    for (const char* text : written) {
        Check(texts.Written(text), "status");
    }
}

// The root, a solution and the nodes forward checking cut off: every kind of
// node a screen reader names.
TEST_F(PseudoLanguageTest, TheSearchTreesWordsComeFromTheCatalogue)
{
    for (const textbook::Strategy strategy : {textbook::Strategy::Rows, textbook::Strategy::ForwardChecking}) {
        const textbook::TextbookRun run(textbook::Problem{5, strategy, textbook::Goal::All});
        SearchTreeView tree(run);
        for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
            tree.SetStep(step);
            Check(tree.TreeWords(texts), "search tree, node " + std::to_string(step));
        }
    }
}

TEST_F(PseudoLanguageTest, EveryTextOfTheSuchverlaufAtEveryTeilschrittAndOfTheLogComesFromTheCatalogue)
{
    CheckPage();
    PlaceByHand({{0, 0}, {1, 4}});
    Feld_Click(game, testing::FeldAt({1, 5}));  // refused
    CheckPage();
    cmdStart_Click(game);
    Check(StepLog(game, texts, {Tempo::Sofort, false}), "log");
    ASSERT_EQ(GoToStep(game, 0), StepChoice::Done);
    for (int step = 0; step < 12 && !AtRunEnd(game); ++step) {
        CheckPage();
        for (std::size_t k = 1; k < DescribeHistory(game, texts).subSteps; ++k) {
            CheckPage(k);
        }
        SingleStep(game);
    }
    Check(StepLog(game, texts, {Tempo::Langsam, true}), "log with Teilschritte");
    ASSERT_EQ(GoToRunEnd(game), StepChoice::Done);
    CheckPage();

    cmdClear_Click(game);
    view.DrawSquares({56, 55});  // a random start that ends at the limit
    cmdStart_Click(game);
    ASSERT_EQ(GoToStep(game, LastStep(game)), StepChoice::Done);
    for (std::size_t k = 0; k < DescribeHistory(game, texts).subSteps; ++k) {
        CheckPage(k);
    }
}

TEST_F(PseudoLanguageTest, TheCommandLineAndTheLinksSpeakFromTheCatalogue)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"--bogus"}, {"--tempo", "rasend"}, {"extra"}, {"--tempo"}}) {
        std::vector<std::string> pseudo = arguments;
        pseudo.insert(pseudo.begin(), {"--sprache", "qps-ploc"});
        const CommandLine line = ReadCommandLine(pseudo);
        // The help is one text, whose own brackets are no marks.
        EXPECT_TRUE(line.out.empty() || (line.out.starts_with("[[") && line.out.ends_with("]]"))) << line.out;
        // Each line of standard error begins with the program's name.
        const std::string err = line.err.empty() ? "" : line.err.substr(line.err.find(' ') + 1);
        Check(err.substr(0, err.find('\n')), arguments.front());
    }
    std::string why;
    ReadQueens(texts, "99", why);
    Check(why, "queens");
    Moment moment;
    ReadStep(texts, "x", moment, why);
    Check(why, "step");
    Check(OpenMoment(game, texts, {{{{{0, 0}, {1, 1}}}, 2}, 3, false}), "moment");
}

TEST_F(PseudoLanguageTest, EveryTextOfATextbookSearchAtEveryTeilschrittItsComparisonAndItsLogComesFromTheCatalogue)
{
    using textbook::Goal;
    using textbook::Strategy;
    for (const Strategy strategy : {Strategy::Rows, Strategy::ForwardChecking}) {
        for (const Goal goal : {Goal::First, Goal::All}) {
            const textbook::TextbookRun run({4, strategy, goal});
            for (std::int64_t step = 0; step <= run.lastStep() + 1; ++step) {
                const std::size_t subSteps = DescribeTextbook(run, step, 0, texts).subSteps;
                for (std::size_t k = 0; k < subSteps; ++k) {
                    const TextbookPage page = DescribeTextbook(run, step, k, texts);
                    const std::string where = page.title + " " + std::to_string(step) + "." + std::to_string(k);
                    Check(
                        {page.title, page.state, page.position, page.why, page.heard, TextbookBoardWords(texts, page)},
                        where);
                    for (int row = 0; row < page.n; ++row) {
                        for (int column = 0; column < page.n; ++column) {
                            Check(TextbookSquareName(texts, page, row, column), where);
                        }
                    }
                    Check(page.stack, where);
                    for (const TextbookCodeLine& line : page.code) {
                        Check(line.text, where);
                    }
                    for (const TextbookCounter& counter : page.counters) {
                        Check(counter.name, where);
                    }
                }
            }
            Check(TextbookLog(run, texts, false), "log");
            Check(TextbookLog(run, texts, true), "log with Teilschritte");
        }
    }
    for (const int n : {4, 8}) {
        for (const ComparisonRow& row : Comparison(n, texts)) {
            Check(row.search, "comparison");
            Check(std::vector<std::string>(row.first.begin(), row.first.end()), "comparison");
            Check(std::vector<std::string>(row.all.begin(), row.all.end()), "comparison");
        }
    }
    const ComparisonHeadings headings = ComparisonColumns(texts);
    Check({headings.search, headings.first, headings.all}, "comparison");
    Check(std::vector<std::string>(headings.figures.begin(), headings.figures.end()), "comparison");
    std::string why;
    for (const auto& [search, n, step] : {std::tuple{"x", "8", "1"}, {"zeilen", "13", "1"}, {"zeilen", "8", "x"}}) {
        ReadTextbookMoment(texts, search, std::string(n), false, std::string(step), why);
        Check(why, search);
    }
    TextbookStep(texts, textbook::TextbookRun({4, Strategy::Rows, Goal::First}), {{}, 99, false}, why);
    Check(why, "past the end");
    Check({AddressMismatch(texts, true, true, false), AddressMismatch(texts, false, false, true)}, "address");
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--suche"},
                                               {"--suche", "x"},
                                               {"--n", "8"},
                                               {"--suche", "zeilen", "--n"},
                                               {"--suche=zeilen", "--damen=11"}}) {
        std::vector<std::string> pseudo = arguments;
        pseudo.insert(pseudo.begin(), {"--sprache", "qps-ploc"});
        const CommandLine line = ReadCommandLine(pseudo);
        ASSERT_FALSE(line.warning.empty()) << arguments.front();
        Check(line.warning.substr(line.warning.find(' ') + 1), arguments.front());
    }
}

TEST_F(PseudoLanguageTest, TheTextbookPanesWordsCaptionsAndFileNamesComeFromTheCatalogue)
{
    for (const std::string_view name : kSearchNames) {
        Check(texts(name), "search");
    }
    const LessonWords& words = kLessonWords;
    for (const std::string_view word :
         {words.searchLabel, words.sizeLabel, words.all, words.solve, words.resume, words.stop, words.board, words.tree,
          words.treeLabel, words.zoomIn, words.zoomOut, words.stack, words.stackLabel, words.comparison,
          words.comparisonLabel, words.saveGif, words.gifWithTree, words.saveTree}) {
        Check(texts(word), "pane");
    }
    for (const LessonKey& key : kLessonKeys) {
        Check(texts(key.help), "key");
    }
    struct StillClock final : PaceClock, PacedWindow {
        TimePoint Now() const override { return {}; }
        void WaitForEvents(TimePoint /*deadline*/) override {}
        void ShowBoard() override {}
        void HandleEvents() override {}
        bool SearchInterrupted() const override { return false; }
    } clock;
    const Pacer pacer(clock, clock);
    TextbookLesson lesson(texts, pacer, clock);
    lesson.Choose({HistorySearch::ForwardChecking, 6, true});
    lesson.Do(LessonAction::StepBack);
    LessonView shown = lesson.View();
    Check({shown.solveCaption, shown.notice, shown.heard, shown.treeWords}, "at the start");
    lesson.Do(LessonAction::RunEnd);
    lesson.Do(LessonAction::StepForward);
    shown = lesson.View();
    Check({shown.solveCaption, shown.notice, shown.heard, shown.treeWords}, "at the end");
    const textbook::Problem& problem = lesson.run().problem();
    Check({GifFileName(texts, problem), TreeFileName(texts, problem), TextbookLogFileName(texts, problem)}, "files");
}

}  // namespace
}  // namespace velmar::ui
