/*
 * Checks how the program's arguments and its stored settings become the state the game starts
 * with. ReadCommandLine turns arguments into a result that either starts the game or carries text
 * and an exit status; StartSettings then lays that result over the stored settings. Reading
 * settings is tested through a lookup function and writing them through key and value pairs, so no
 * real storage is touched.
 */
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
    // Values must match exactly: capitals, "ja" instead of "1", or extra bytes after a valid name
    // all give the default. "0" gives it too, because the Suchverlauf is closed by default.
    const struct {
        std::map<std::string, std::string> stored;
        Settings read;
    } cases[] = {
        {{}, {}},
        {{{"tempo", "langsam"}, {"suchverlauf", "1"}}, {Tempo::Langsam, true}},
        {{{"tempo", "LANGSAM"}, {"suchverlauf", "ja"}}, {}},
        {{{"tempo", "schnell\x01\xff"}, {"suchverlauf", ""}}, {}},
        {{{"tempo", ""}, {"suchverlauf", "0"}}, {}},
    };
    for (const auto& c : cases) {
        // A key that is absent gives nullopt, while a key stored with an empty value gives an
        // empty string; the cases cover both.
        const Settings read = ReadSettings([&c](std::string_view key) -> std::optional<std::string> {
            const auto value = c.stored.find(std::string(key));
            return value == c.stored.end() ? std::nullopt : std::optional(value->second);
        });
        EXPECT_EQ(read, c.read);
    }
    std::map<std::string, std::string> kept;
    for (const auto& [key, value] : SettingsToStore({Tempo::Mittel, true})) {
        kept[std::string(key)] = value;
    }
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"tempo", "mittel"}, {"suchverlauf", "1"}}));
}

TEST(CommandLine, HelpAndVersionPrintAndEnd)
{
    const CommandLine help = ReadCommandLine({"--help"});
    EXPECT_FALSE(help.startGame);
    EXPECT_EQ(help.exitStatus, 0);
    // Looks only for fragments, so the rest of the help text can be reworded without touching this
    // test.
    EXPECT_NE(help.out.find("--tempo TEMPO"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("sofort|schnell|mittel|langsam"), std::string::npos) << help.out;

    const CommandLine version = ReadCommandLine({"-v"});
    EXPECT_FALSE(version.startGame);
    EXPECT_EQ(version.out, std::string("Velmar ") + identity::kVersion + "\n");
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
