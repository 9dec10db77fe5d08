#include "command_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "board_procedures.h"
#include "game_fixture.h"
#include "help_text.h"
#include "solver.h"

namespace velmar::ui {
namespace {

using testing::GameTest;

const Command& CommandOf(CommandId id)
{
    for (const Command& command : kCommands) {
        if (command.id == id) {
            return command;
        }
    }
    // An id without an entry throws, which fails the test that asked for it instead of running
    // some other command.
    throw std::logic_error("no such command");
}

// The front end: its buttons as the recording view last set them.
class FakeHost final : public CommandHost {
public:
    explicit FakeHost(const testing::RecordingView& view) : view_(view) {}

    bool IsButtonEnabled(Control button) const override { return view_.enabled.at(button); }
    Tempo tempo() const override { return tempo_; }
    void SetTempo(Tempo tempo) override { tempo_ = tempo; }
    void ShowHelp() override { ++helpShown; }
    void ToggleHistory() override { ++historyToggled; }
    void StepBack() override { ++stepsBack; }
    void StepSub(int direction) override { subSteps += direction; }
    Language language() const override { return language_; }
    void SetLanguage(Language language) override { language_ = language; }

    int helpShown = 0;
    int historyToggled = 0;
    int stepsBack = 0;
    int subSteps = 0;

private:
    const testing::RecordingView& view_;
    Tempo tempo_ = kStartTempo;
    Language language_ = kStartLanguage;
};

class CommandTableTest : public GameTest {
protected:
    // view belongs to the base class and therefore exists before the host that refers to it.
    FakeHost host{view};
};

TEST_F(CommandTableTest, WhileASearchRunsOnlyStopTheTempoTheSuchverlaufTheHelpAndTheLanguageAreEnabled)
{
    LockButtonsForSearch(view);
    for (const Command& command : kCommands) {
        const bool free = command.id == CommandId::Stop || command.id == CommandId::SetTempo ||
                          command.id == CommandId::Faster || command.id == CommandId::Slower ||
                          command.id == CommandId::History || command.id == CommandId::Help ||
                          command.id == CommandId::SetLanguage;
        EXPECT_EQ(IsEnabled(command, host), free) << command.text;
    }
    EnableButton(view);
    for (const Command& command : kCommands) {
        EXPECT_EQ(IsEnabled(command, host), command.id != CommandId::Stop) << command.text;
    }
}

TEST_F(CommandTableTest, EachCommandRunsItsHandler)
{
    PlaceByHand({{0, 0}, {1, 4}});
    RunCommand(CommandOf(CommandId::TakeBack), game, host);
    EXPECT_EQ(game.iAnzahl, 1);

    RunCommand(CommandOf(CommandId::Hint), game, host);
    EXPECT_EQ(view.status, "... lösbar ...");

    RunCommand(CommandOf(CommandId::PreviousSolution), game, host);
    EXPECT_EQ(view.status, "Lösung 92 von 92");
    RunCommand(CommandOf(CommandId::NextSolution), game, host);
    EXPECT_EQ(view.status, "Lösung 1 von 92");

    RunCommand(CommandOf(CommandId::New), game, host);
    EXPECT_EQ(game.iAnzahl, 0);

    PlaceByHand({{0, 0}});
    RunCommand(CommandOf(CommandId::SingleStep), game, host);
    EXPECT_TRUE(game.bStop) << "one step, then it waits for Weiter";
    EXPECT_EQ(view.status, "... Unterbrechung ...");

    RunCommand(CommandOf(CommandId::StepBack), game, host);
    EXPECT_EQ(host.stepsBack, 1);
    RunCommand(CommandOf(CommandId::SubStepForward), game, host);
    RunCommand(CommandOf(CommandId::SubStepForward), game, host);
    RunCommand(CommandOf(CommandId::SubStepBack), game, host);
    EXPECT_EQ(host.subSteps, 1);
    RunCommand(CommandOf(CommandId::History), game, host);
    EXPECT_EQ(host.historyToggled, 1);
    RunCommand(CommandOf(CommandId::Help), game, host);
    EXPECT_EQ(host.helpShown, 1);

    RunCommand(CommandOf(CommandId::End), game, host);
    EXPECT_FALSE(view.mainWindowOpen);
}

TEST_F(CommandTableTest, StopOnlyWhileTheStopButtonIsEnabled)
{
    // cmdStart_Click returns only when the search has ended or paused, so a Stop during the search
    // has to be scheduled inside its event processing.
    view.AtProcessing(1, [this] { RunCommand(CommandOf(CommandId::Stop), game, host); });
    PlaceByHand({{0, 0}});
    // RunCommand checks by itself whether the command is enabled; here it has to leave the game
    // alone.
    RunCommand(CommandOf(CommandId::Stop), game, host);
    EXPECT_FALSE(game.bStop) << "no search runs: Stop is disabled";

    cmdStart_Click(game);
    EXPECT_TRUE(game.bStop) << "the key stopped the search at its first event processing";
    EXPECT_EQ(view.status, "... Unterbrechung ...");
}

TEST_F(CommandTableTest, TheTempoCommandsStepThroughTheLevelsAndStopAtTheEnds)
{
    // The second and fourth cases start at an end of the scale, where a further step must neither
    // wrap round nor leave the range.
    const struct {
        CommandId id;
        Tempo tempo;
        Tempo expected;
    } cases[] = {
        {CommandId::Faster, Tempo::Schnell, Tempo::Sofort},
        {CommandId::Faster, Tempo::Sofort, Tempo::Sofort},
        {CommandId::Slower, Tempo::Mittel, Tempo::Langsam},
        {CommandId::Slower, Tempo::Langsam, Tempo::Langsam},
    };
    for (const auto& c : cases) {
        host.SetTempo(c.tempo);
        RunCommand(CommandOf(c.id), game, host);
        EXPECT_EQ(host.tempo(), c.expected) << CommandOf(c.id).text;
    }
    for (const Command& command : kCommands) {
        if (command.id == CommandId::SetTempo) {
            RunCommand(command, game, host);
            // Each SetTempo entry is told apart by its text, which has to be the name of the level
            // it sets.
            EXPECT_EQ(LevelOf(host.tempo()).name, command.text);
        }
    }
}

TEST(CommandKeys, NoTwoCommandsShareAKey)
{
    for (const KeySet keys : {KeySet::Desktop, KeySet::Browser}) {
        std::set<std::string> labels;
        for (const Command& command : kCommands) {
            if (const std::optional<Shortcut> shortcut = ShortcutOf(command, keys)) {
                EXPECT_TRUE(labels.insert(KeyLabel(Texts{}, *shortcut)).second) << command.text;
            }
        }
    }
}

// A browser acts on these itself and never hands them to the page.
TEST(CommandKeys, APageNamesNoKeyThatItsBrowserKeeps)
{
    const std::set<std::string> kept = {"Strg+N", "Strg+Q", "Strg+T", "Strg+W", "F5", "F11"};
    for (const Command& command : kCommands) {
        if (const std::optional<Shortcut> shortcut = ShortcutOf(command, KeySet::Browser)) {
            EXPECT_EQ(kept.count(KeyLabel(Texts{}, *shortcut)), 0U) << command.text;
        }
    }
    EXPECT_EQ(KeyLabel(Texts{}, *ShortcutOf(CommandOf(CommandId::New), KeySet::Browser)), "N");
    EXPECT_EQ(KeyLabel(Texts{}, *ShortcutOf(CommandOf(CommandId::New), KeySet::Desktop)), "Strg+N");
    EXPECT_EQ(KeyLabel(Texts{}, *ShortcutOf(CommandOf(CommandId::TakeBack), KeySet::Browser)), "Strg+Z")
        << "the page gets it";
}

TEST(CommandKeys, AMenuItemShowsItsKeyAfterATab)
{
    EXPECT_EQ(MenuText(Texts{}, CommandOf(CommandId::TakeBack)), "Zurück\tStrg+Z");
    EXPECT_EQ(MenuText(Texts{}, CommandOf(CommandId::NextSolution)), "Nächste Lösung\tBild ab");
    EXPECT_EQ(MenuText(Texts{}, kCommands.front()), "Sofort") << "no key, no tab";
}

// The manual page spells umlauts as roff does; the comparison reads them as the game writes them.
std::string ManualPage()
{
    // The macro has to expand to a string literal, because it is joined with the path at compile
    // time.
    std::ifstream file(VELMAR_SOURCE_DIR "/resources/velmar.6");
    EXPECT_TRUE(file.good()) << "resources/velmar.6";
    std::stringstream text;
    text << file.rdbuf();
    std::string page = text.str();
    // Turns "Zur\[:u]ck" into "Zurück". The search resumes where the replacement was put, which is
    // fine because no replacement contains the sequence it stands for.
    for (const auto& [roff, utf8] : {std::pair{"\\[:u]", "ü"}, {"\\[:o]", "ö"}, {"\\[:a]", "ä"}, {"\\-", "-"}}) {
        for (std::size_t at = page.find(roff); at != std::string::npos; at = page.find(roff, at)) {
            page.replace(at, std::string(roff).size(), utf8);
        }
    }
    return page;
}

TEST(CommandKeys, TheHelpAndTheManualPageNameEveryCommandWithItsKey)
{
    const std::string manual = ManualPage();
    const std::string help = HelpAsText(Texts{});
    for (const Command& command : kCommands) {
        if (!command.shortcut) {
            continue;
        }
        const std::string key = KeyLabel(Texts{}, *command.shortcut);
        EXPECT_NE(help.find(key + ": " + std::string(command.help)), std::string::npos) << key;
        EXPECT_NE(manual.find(key), std::string::npos) << key << " in the manual page";
        EXPECT_NE(manual.find(command.text), std::string::npos) << command.text << " in the manual page";
    }
}

TEST(Help, NamesTheKeysOfItsFrontEnd)
{
    for (const KeySet keys : {KeySet::Desktop, KeySet::Browser}) {
        const std::string html = HelpAsHtml(Texts{}, keys);
        for (const Command& command : kCommands) {
            if (const std::optional<Shortcut> shortcut = ShortcutOf(command, keys)) {
                const std::string item =
                    "<li><b>" + KeyLabel(Texts{}, *shortcut) + "</b>: " + std::string(command.help) + ".";
                EXPECT_NE(html.find(item), std::string::npos) << item;
            }
        }
    }
    EXPECT_EQ(HelpAsHtml(Texts{}, KeySet::Browser).find("Strg+N"), std::string::npos);
}

TEST(Help, TheSameTextAsHtmlAndAsPlainText)
{
    const std::string html = HelpAsHtml(Texts{});
    EXPECT_NE(html.find("<li><b>Strg+Z</b>: die letzte Dame zurücknehmen.</li>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h3>Tasten</h3>"), std::string::npos);
    const std::string text = HelpAsText(Texts{});
    EXPECT_NE(text.find("\n- Strg+Z: die letzte Dame zurücknehmen.\n"), std::string::npos) << text;
    EXPECT_EQ(text.find_first_of("<>*"), std::string::npos) << "no markup left in the plain text";
}

}  // namespace
}  // namespace velmar::ui
