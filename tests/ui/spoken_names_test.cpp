#include "spoken_names.h"

#include <gtest/gtest.h>

#include "command_line.h"
#include "cursor_rules.h"
#include "velmar_identity.h"

namespace velmar::ui {
namespace {

TEST(SpokenNames, SquaresCountFromOneAndSayWhatStandsOnThemAndHowTheyAreMarked)
{
    const struct {
        std::int16_t iField;
        std::int16_t iDame;
        Colour colour;
        const char* expected;
    } cases[] = {
        {FeldOf(0, 0), kNone, kLightSquareColour, "Zeile 1, Spalte 1: frei"},
        {FeldOf(2, 4), 1, kDarkSquareColour, "Zeile 3, Spalte 5: Dame 2"},
        {FeldOf(7, 7), kNone, kOccupiedSquareColour, "Zeile 8, Spalte 8: frei, besetzt"},
        {FeldOf(0, 0), 0, kOccupiedSquareColour, "Zeile 1, Spalte 1: Dame 1, besetzt"},
        {FeldOf(2, 7), kNone, kHintSquareColour, "Zeile 3, Spalte 8: frei, Tipp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SquareName(c.iField, c.iDame, MarkOf(c.colour)), c.expected);
    }
}

TEST(SpokenNames, MarkersByNumberAndColourAndWhereTheyStand)
{
    EXPECT_EQ(DameName(0), "Dame 1, weiß");
    EXPECT_EQ(DameName(7), "Dame 8, schwarz");
    EXPECT_EQ(DamePlace(FeldOf(2, 4)), "auf Zeile 3, Spalte 5");
    EXPECT_EQ(DamePlace(kNone), "neben dem Brett");
}

TEST(CursorRules, TheArrowsMoveOneSquareAndStopAtTheEdgesHomeAndEndGoToTheEndsOfTheRow)
{
    const struct {
        std::int16_t from;
        CursorKey key;
        std::int16_t to;
    } cases[] = {
        {FeldOf(0, 0), CursorKey::Left, FeldOf(0, 0)},  {FeldOf(0, 0), CursorKey::Up, FeldOf(0, 0)},
        {FeldOf(0, 0), CursorKey::Right, FeldOf(0, 1)}, {FeldOf(0, 0), CursorKey::Down, FeldOf(1, 0)},
        {FeldOf(3, 4), CursorKey::Home, FeldOf(3, 0)},  {FeldOf(3, 4), CursorKey::End, FeldOf(3, 7)},
        {FeldOf(7, 7), CursorKey::Right, FeldOf(7, 7)}, {FeldOf(7, 7), CursorKey::Down, FeldOf(7, 7)},
        {FeldOf(0, 7), CursorKey::Right, FeldOf(0, 7)}, {FeldOf(1, 0), CursorKey::Left, FeldOf(1, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveCursor(c.from, c.key), c.to) << "from " << c.from;
    }
}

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
