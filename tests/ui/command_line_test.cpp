#include "command_line.h"

#include <gtest/gtest.h>

#include "velmar_identity.h"

namespace velmar::ui {
namespace {

TEST(CommandLine, StartsAtTheTempoAskedFor)
{
    const struct {
        std::vector<std::string> arguments;
        Tempo tempo;
    } cases[] = {
        {{}, Tempo::Schnell},
        {{"--tempo", "langsam"}, Tempo::Langsam},
        {{"--tempo=sofort"}, Tempo::Sofort},
        {{"--tempo", "mittel", "--tempo", "langsam"}, Tempo::Langsam},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_TRUE(line.startGame);
        EXPECT_EQ(line.tempo, c.tempo);
        EXPECT_EQ(line.out + line.err, "");
    }
}

TEST(CommandLine, HelpAndVersionPrintAndEnd)
{
    const CommandLine help = ReadCommandLine({"--help"});
    EXPECT_FALSE(help.startGame);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--tempo TEMPO"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("sofort|schnell|mittel|langsam"), std::string::npos) << help.out;

    const CommandLine version = ReadCommandLine({"-v"});
    EXPECT_FALSE(version.startGame);
    EXPECT_EQ(version.out, std::string("Velmar ") + identity::kVersion + "\n");
}

TEST(CommandLine, MistakesAreNamedInGermanAndEndWithStatusTwo)
{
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
