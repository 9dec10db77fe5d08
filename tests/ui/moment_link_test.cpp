#include "moment_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.h"
#include "game_fixture.h"
#include "known_results.h"
#include "run_steps.h"
#include "search_history.h"
#include "solver.h"

namespace velmar::ui {
namespace {

using testing::GameTest;
using testing::RowColumn;

TEST(MomentLink, ReadsQueensAsRowAndColumnFromOneAndRefusesAnythingElse)
{
    struct Case {
        const char* text;
        std::vector<RowColumn> queens;  // empty: refused
    };
    const std::vector<Case> cases = {
        {"11,25", {{0, 0}, {1, 4}}},
        {"88", {{7, 7}}},
        {"11,22,33,44,55,66,77,88", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        {"", {}},
        {"11,", {}},
        {"11;25", {}},
        {"19", {}},
        {"01", {}},
        {"1,1", {}},
        {"111", {}},
        {"11,22,33,44,55,66,77,88,12", {}},
    };
    for (const Case& c : cases) {
        std::string why;
        const std::optional<Lineup> queens = ReadQueens(Texts{}, c.text, why);
        ASSERT_EQ(queens.has_value(), !c.queens.empty()) << c.text;
        if (queens) {
            ASSERT_EQ(queens->count, static_cast<std::int16_t>(c.queens.size())) << c.text;
            for (std::size_t i = 0; i < c.queens.size(); ++i) {
                EXPECT_EQ(RowColumn(queens->squares[i].zeile, queens->squares[i].spalte), c.queens[i]) << c.text;
            }
        } else {
            EXPECT_NE(why.find(c.text), std::string::npos) << "the message names the value: " << why;
        }
    }
}

TEST(MomentLink, ReadsAStepOrTheEnd)
{
    Moment moment;
    std::string why;
    EXPECT_TRUE(ReadStep(Texts{}, "284", moment, why));
    EXPECT_EQ(moment.step, 284);
    EXPECT_TRUE(ReadStep(Texts{}, "ende", moment, why));
    EXPECT_TRUE(moment.atEnd);
    EXPECT_FALSE(moment.step.has_value());
    for (const char* bad : {"", "-1", "12a", "1000000", " 3", "Ende"}) {
        EXPECT_FALSE(ReadStep(Texts{}, bad, moment, why)) << bad;
    }
}

TEST(MomentLink, ReadsATextbookSearchItsSizeItsGoalAndItsStepAndRefusesAnythingElse)
{
    using textbook::Goal;
    using textbook::Strategy;
    const struct {
        const char* search;
        std::optional<std::string> n;
        bool all;
        std::optional<std::string> step;
        std::optional<TextbookMoment> moment;  // none: refused
        const char* named;
    } cases[] = {
        {"zeilen", std::nullopt, false, std::nullopt,
         TextbookMoment{{8, Strategy::Rows, Goal::First}, std::nullopt, false}, ""},
        {"vorausschau", "12", true, "40", TextbookMoment{{12, Strategy::ForwardChecking, Goal::All}, 40, false}, ""},
        {"zeilen", "4", false, "ende", TextbookMoment{{4, Strategy::Rows, Goal::First}, std::nullopt, true}, ""},
        {"Zeilen", "8", false, std::nullopt, std::nullopt, "\"Zeilen\" ist keine Suche"},
        {"", "8", false, std::nullopt, std::nullopt, "\"\" ist keine Suche"},
        {"zeilen", "3", false, std::nullopt, std::nullopt, "\"3\" ist kein N"},
        {"zeilen", "13", false, std::nullopt, std::nullopt, "\"13\" ist kein N"},
        {"zeilen", "8x", false, std::nullopt, std::nullopt, "\"8x\" ist kein N"},
        {"zeilen", "", false, std::nullopt, std::nullopt, "\"\" ist kein N"},
        {"vorausschau", "8", true, "-1", std::nullopt, "\"-1\" ist kein Schritt"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(ReadTextbookMoment(Texts{}, c.search, c.n, c.all, c.step, why), c.moment) << c.search;
        EXPECT_NE(why.find(c.named), std::string::npos) << why;
        EXPECT_EQ(why.empty(), c.moment.has_value()) << why;
    }
}

TEST(MomentLink, ATextbookRunsLinkGoesBackToItsStep)
{
    using textbook::Goal;
    using textbook::Strategy;
    const textbook::TextbookRun rows({8, Strategy::Rows, Goal::All});
    EXPECT_EQ(TextbookQuery(rows, 40), "suche=zeilen&n=8&alle&schritt=40");
    EXPECT_EQ(TextbookQuery(rows, rows.lastStep() + 1), "suche=zeilen&n=8&alle&schritt=ende");
    const textbook::TextbookRun forward({5, Strategy::ForwardChecking, Goal::First});
    EXPECT_EQ(TextbookQuery(forward, 0), "suche=vorausschau&n=5&schritt=0");

    std::string why;
    const std::optional<TextbookMoment> moment =
        ReadTextbookMoment(Texts{}, "zeilen", std::string("8"), true, std::string("40"), why);
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(TextbookStep(Texts{}, rows, *moment, why), 40);
    EXPECT_EQ(TextbookStep(Texts{}, rows, {moment->problem, std::nullopt, true}, why), rows.lastStep() + 1);
    EXPECT_EQ(TextbookStep(Texts{}, rows, {moment->problem, std::nullopt, false}, why), 0);
    EXPECT_EQ(why, "");
    EXPECT_EQ(TextbookStep(Texts{}, rows, {moment->problem, 3000, false}, why), rows.lastStep() + 1);
    EXPECT_EQ(why, "Der Lauf hat nur 2056 Schritte: der Suchverlauf zeigt sein Ende.");
}

class MomentLinkTest : public GameTest {
protected:
    MomentLinkTest() { view.recording = false; }
};

TEST_F(MomentLinkTest, OpensTheRunStoppedAtTheStepAndSaysWhereItStands)
{
    Moment moment;
    moment.queens.squares[0] = {0, 0};
    moment.queens.squares[1] = {1, 4};
    moment.queens.count = 2;
    moment.step = 284;
    EXPECT_EQ(OpenMoment(game, Texts{}, moment), "");
    EXPECT_EQ(CurrentStep(game), 284);
    EXPECT_TRUE(game.bStop);
    EXPECT_EQ(view.status, "... Unterbrechung ...");
    EXPECT_EQ(MomentQuery(game), "damen=11,25&schritt=284");

    SingleStep(game);
    EXPECT_EQ(MomentQuery(game), "damen=11,25&schritt=285") << "the link follows the game";
    ASSERT_EQ(GoToRunEnd(game), StepChoice::Done);
    EXPECT_EQ(MomentQuery(game), "damen=11,25&schritt=ende");
    EXPECT_EQ(Slots(), testing::kFirstSolution);
}

TEST_F(MomentLinkTest, TheEndAndStepZeroAreMomentsToo)
{
    Moment moment;
    moment.queens.squares[0] = {0, 0};
    moment.queens.count = 1;
    moment.atEnd = true;
    EXPECT_EQ(OpenMoment(game, Texts{}, moment), "");
    EXPECT_EQ(view.status, "... Velmar !! ...");
    EXPECT_EQ(CurrentStep(game), 25935);

    cmdClear_Click(game);
    moment.atEnd = false;
    moment.step = 0;
    EXPECT_EQ(OpenMoment(game, Texts{}, moment), "");
    EXPECT_EQ(view.status, " Damen : 1");
    EXPECT_EQ(MomentQuery(game), "damen=11&schritt=0");
}

TEST_F(MomentLinkTest, ABadMomentSaysWhyAndLeavesTheGameAsItWasLoaded)
{
    struct Case {
        std::vector<Square> queens;
        std::optional<std::int64_t> step;
        std::string why;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {1, 1}}, 3, "Dame 2 auf Zeile 2, Spalte 2: das Feld ist besetzt."},
        {{{0, 0}, {1, 4}}, 5000, StepChoiceText(Texts{}, StepChoice::NotAStep)},
        {{}, 3, "Ein Schritt braucht eine bis sieben Damen, von denen der Lauf ausgeht."},
    };
    for (const Case& c : cases) {
        Form_Load(game);
        Moment moment;
        for (const Square& square : c.queens) {
            moment.queens.squares[static_cast<std::size_t>(moment.queens.count++)] = square;
        }
        moment.step = c.step;
        EXPECT_EQ(OpenMoment(game, Texts{}, moment), c.why);
        EXPECT_EQ(game.iAnzahl, 0) << c.why;
        EXPECT_FALSE(game.bSetzen) << c.why;
        EXPECT_TRUE(game.record.parts.empty()) << c.why;
        EXPECT_EQ(MomentQuery(game), "");
    }
}

TEST(AddressMismatch, DamenWithSucheAndNOrAlleWithoutSucheAreNamedAndEverythingElseGoes)
{
    const Texts texts;
    struct Case {
        bool queens;
        bool search;
        bool sizeOrAll;
        bool mismatch;
    };
    for (const Case& c :
         {Case{true, true, false, true}, Case{false, false, true, true}, Case{true, false, true, true},
          Case{false, true, true, false}, Case{true, false, false, false}, Case{false, false, false, false}}) {
        EXPECT_EQ(AddressMismatch(texts, c.queens, c.search, c.sizeOrAll).empty(), !c.mismatch)
            << c.queens << c.search << c.sizeOrAll;
    }
    EXPECT_EQ(AddressMismatch(Texts(Language::English), false, false, true),
              "n and alle need suche: the search whose board they mean, such as suche=zeilen.");
}

}  // namespace
}  // namespace velmar::ui
