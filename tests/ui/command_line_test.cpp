#include "command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "velmar_identity.h"

namespace velmar::ui {
namespace {

TEST(CommandLine, StartsAtTheTempoAskedFor)
{
    // Without arguments there is no tempo at all rather than a default one, which lets the stored
    // tempo apply later. When --tempo is repeated, the last one counts.
    const struct {
        std::vector<std::string> arguments;
        std::optional<Tempo> tempo;
        bool history;
        bool settings;
    } cases[] = {
        {{}, std::nullopt, false, true},
        {{"--tempo", "langsam"}, Tempo::Langsam, false, true},
        {{"--tempo=sofort"}, Tempo::Sofort, false, true},
        {{"--tempo", "mittel", "--tempo", "langsam"}, Tempo::Langsam, false, true},
        {{"--verlauf", "--keine-einstellungen"}, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_TRUE(line.startGame);
        EXPECT_EQ(line.tempo, c.tempo);
        EXPECT_EQ(line.history, c.history);
        EXPECT_EQ(line.settings, c.settings);
        // Joining both texts checks in one go that neither has anything in it.
        EXPECT_EQ(line.out + line.err, "");
    }
}

TEST(CommandLine, TheTempoAskedForOverridesTheStoredOneAndEitherOpensTheSuchverlauf)
{
    const Settings stored{Tempo::Langsam, true};
    EXPECT_EQ(StartSettings(ReadCommandLine({}), stored), stored);
    // Only the tempo is replaced; the open Suchverlauf still comes from the stored settings.
    EXPECT_EQ(StartSettings(ReadCommandLine({"--tempo", "sofort"}), stored), (Settings{Tempo::Sofort, true}));
    EXPECT_EQ(StartSettings(ReadCommandLine({"--verlauf"}), Settings{}), (Settings{kStartTempo, true}));
}

TEST(Settings, AStoredValueThatIsMissingUnknownOrDamagedGivesTheDefault)
{
    const struct {
        std::map<std::string, std::string> stored;
        Settings read;
    } cases[] = {
        {{}, {}},
        {{{"tempo", "langsam"}, {"suchverlauf", "1"}}, {Tempo::Langsam, true}},
        {{{"tempo", "LANGSAM"}, {"suchverlauf", "ja"}}, {}},
        {{{"tempo", "schnell\x01\xff"}, {"suchverlauf", ""}}, {}},
        {{{"tempo", ""}, {"suchverlauf", "0"}}, {}},
        {{{"sprache", "en"}}, {.language = Language::English}},
        {{{"sprache", "EN"}}, {}},
        {{{"sprache", "qps-ploc"}}, {}},
        {{{"sprache", "fr"}}, {}},
    };
    for (const auto& c : cases) {
        const Settings read = ReadSettings([&c](std::string_view key) -> std::optional<std::string> {
            const auto value = c.stored.find(std::string(key));
            return value == c.stored.end() ? std::nullopt : std::optional(value->second);
        });
        EXPECT_EQ(read, c.read);
    }
    std::map<std::string, std::string> kept;
    for (const auto& [key, value] : SettingsToStore({Tempo::Mittel, true, Language::English})) {
        kept[std::string(key)] = value;
    }
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"tempo", "mittel"}, {"suchverlauf", "1"}, {"sprache", "en"}}));
}

TEST(CommandLine, TheQueensAndTheStepOfALinkLeadToItsMoment)
{
    const Lineup two{{{{0, 0}, {1, 4}}}, 2};
    const Lineup one{{{{7, 7}}}, 1};
    const struct {
        std::vector<std::string> arguments;
        Moment moment;
    } cases[] = {
        {{"--damen", "11,25", "--schritt", "284"}, {two, 284, false}},
        {{"--schritt=284", "--damen=11,25"}, {two, 284, false}},
        {{"--damen", "11,25", "--schritt", "ende"}, {two, std::nullopt, true}},
        {{"--damen", "88"}, {one, std::nullopt, false}},
        {{"--damen", "88", "--damen", "11,25", "--schritt", "0", "--verlauf"}, {two, 0, false}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_TRUE(line.startGame);
        EXPECT_EQ(line.moment, c.moment) << c.arguments.front();
        EXPECT_EQ(line.warning + line.err + line.out, "");
    }
    EXPECT_FALSE(ReadCommandLine({}).moment.has_value());
}

TEST(CommandLine, ATextbookSearchItsSizeGoalAndStepLeadToItsMoment)
{
    using textbook::Goal;
    using textbook::Strategy;
    const struct {
        std::vector<std::string> arguments;
        TextbookMoment moment;
    } cases[] = {
        {{"--suche", "zeilen"}, {{8, Strategy::Rows, Goal::First}, std::nullopt, false}},
        {{"--suche", "vorausschau", "--n", "12", "--alle"},
         {{12, Strategy::ForwardChecking, Goal::All}, std::nullopt, false}},
        {{"--alle", "--schritt=40", "--suche=zeilen", "--n=4"}, {{4, Strategy::Rows, Goal::All}, 40, false}},
        {{"--suche", "zeilen", "--schritt", "ende", "--verlauf"},
         {{8, Strategy::Rows, Goal::First}, std::nullopt, true}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_TRUE(line.startGame);
        EXPECT_EQ(line.textbook, c.moment) << c.arguments.front();
        EXPECT_FALSE(line.moment.has_value());
        EXPECT_EQ(line.warning + line.err + line.out, "");
    }
    EXPECT_FALSE(ReadCommandLine({"--damen", "11", "--schritt", "3"}).textbook.has_value());
}

TEST(CommandLine, ALinkThatCannotBeReadIsNamedAndTheGameStartsAsUsual)
{
    const struct {
        std::vector<std::string> arguments;
        const char* named;
    } cases[] = {
        {{"--damen", "11,2x"}, "\"11,2x\" sind keine Damen"},
        {{"--damen="}, "\"\" sind keine Damen"},
        {{"--damen", "11,25", "--schritt", "viele"}, "\"viele\" ist kein Schritt"},
        {{"--damen", "11,25", "--schritt=1000000"}, "\"1000000\" ist kein Schritt"},
        {{"--schritt", "284"}, "--schritt braucht --damen"},
        {{"--damen"}, "--damen braucht einen Wert"},
        {{"--damen", "--keine-einstellungen"}, "--damen braucht einen Wert"},
        {{"--damen", "11,25", "--schritt"}, "--schritt braucht einen Wert"},
        {{"--suche", "x"}, "\"x\" ist keine Suche: \"zeilen\" oder \"vorausschau\""},
        {{"--suche"}, "--suche braucht einen Wert: zeilen|vorausschau"},
        {{"--suche", "zeilen", "--n", "13"}, "\"13\" ist kein N: eine Zahl von 4 bis 12"},
        {{"--suche=vorausschau", "--n=3"}, "\"3\" ist kein N"},
        {{"--suche", "zeilen", "--n", "--alle"}, "--n braucht einen Wert"},
        {{"--n", "8"}, "--n und --alle brauchen --suche"},
        {{"--alle", "--schritt", "3"}, "--n und --alle brauchen --suche"},
        {{"--suche", "zeilen", "--damen", "11"}, "--damen und --suche gehen nicht zusammen"},
        {{"--suche", "zeilen", "--schritt", "Ende"}, "\"Ende\" ist kein Schritt"},
        {{"--suche", "zeilen", "--schritt"}, "--schritt braucht einen Wert"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_TRUE(line.startGame) << c.named;
        EXPECT_FALSE(line.moment.has_value()) << c.named;
        EXPECT_FALSE(line.textbook.has_value()) << c.named;
        EXPECT_TRUE(line.warning.starts_with("velmar: ")) << line.warning;
        EXPECT_TRUE(line.warning.ends_with("\n")) << line.warning;
        EXPECT_NE(line.warning.find(c.named), std::string::npos) << line.warning;
        EXPECT_EQ(line.err + line.out, "");
    }
    EXPECT_FALSE(ReadCommandLine({"--damen", "--keine-einstellungen"}).settings) << "no option is taken for a value";
    EXPECT_TRUE(ReadCommandLine({"--damen", "x", "--bogus"}).err.find("--bogus") != std::string::npos)
        << "an unknown option still ends the program";
}

TEST(CommandLine, HelpAndVersionPrintAndEnd)
{
    const CommandLine help = ReadCommandLine({"--help"});
    EXPECT_FALSE(help.startGame);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--tempo TEMPO"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("sofort|schnell|mittel|langsam"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--damen DAMEN"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--schritt SCHRITT"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("[--suche zeilen|vorausschau [--n N] [--alle] [--schritt SCHRITT]]"), std::string::npos)
        << help.out;

    const CommandLine version = ReadCommandLine({"-v"});
    EXPECT_FALSE(version.startGame);
    EXPECT_EQ(version.out, std::string("Velmar ") + identity::kVersion + "\n");
}

// The language asked for is for this start: the kept one stays, for the next.
TEST(CommandLine, TheLanguageAskedForSpeaksFromTheFirstWordOn)
{
    EXPECT_EQ(ReadCommandLine({}).language, std::nullopt);
    EXPECT_EQ(ReadCommandLine({"--sprache", "en"}).language, Language::English);
    EXPECT_EQ(ReadCommandLine({"--sprache=de", "--verlauf"}).language, Language::Deutsch);
    const Settings kept{Tempo::Langsam, false, Language::English};
    EXPECT_EQ(StartSettings(ReadCommandLine({"--sprache", "de"}), kept).language, Language::English);

    EXPECT_EQ(ReadCommandLine({"--help", "--sprache", "en"}).out.rfind("Usage: velmar", 0), 0U);
    EXPECT_EQ(ReadCommandLine({"--help"}).out.rfind("Aufruf: velmar", 0), 0U);
    const CommandLine mistake = ReadCommandLine({"--sprache", "en", "--tempo", "rasend"});
    EXPECT_EQ(mistake.err, "velmar: unknown tempo \"rasend\": sofort|schnell|mittel|langsam.\n"
                           "\"velmar --help\" shows the options.\n");
    const CommandLine link = ReadCommandLine({"--sprache=en", "--schritt", "3"});
    EXPECT_TRUE(link.startGame);
    EXPECT_EQ(link.warning,
              "velmar: --schritt needs --damen or --suche: the run the step belongs to. The game starts as usual.\n");
    for (const auto& unknown : {std::vector<std::string>{"--sprache", "fr"}, {"--sprache"}, {"--sprache="}}) {
        const CommandLine line = ReadCommandLine(unknown);
        EXPECT_EQ(line.exitStatus, 2);
        EXPECT_NE(line.err.find("unbekannte Sprache"), std::string::npos) << line.err;
    }
}

TEST(CommandLine, MistakesAreNamedInGermanAndEndWithStatusTwo)
{
    // A mistake outweighs --help: with "--help --bogus" nothing goes to out and the status is 2.
    // For "-x=1" the message names the option without its value.
    const struct {
        std::vector<std::string> arguments;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "unbekannte Option \"--bogus\""}, {{"-x=1"}, "unbekannte Option \"-x\""},
        {{"--tempo"}, "--tempo braucht einen Wert"},    {{"--tempo", "rasend"}, "unbekanntes Tempo \"rasend\""},
        {{"extra"}, "unerwartetes Argument \"extra\""}, {{"--help", "--bogus"}, "unbekannte Option \"--bogus\""},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_FALSE(line.startGame);
        EXPECT_EQ(line.exitStatus, 2);
        EXPECT_EQ(line.out, "");
        EXPECT_NE(line.err.find(c.named), std::string::npos) << line.err;
    }
}

}  // namespace
}  // namespace velmar::ui
