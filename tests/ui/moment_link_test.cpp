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

}  // namespace
}  // namespace velmar::ui
