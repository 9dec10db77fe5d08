#include "spoken_names.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(SquareName(Texts{}, c.iField, c.iDame, MarkOf(c.colour)), c.expected);
    }
}

TEST(SpokenNames, MarkersByNumberAndColourAndWhereTheyStand)
{
    EXPECT_EQ(DameName(Texts{}, 0), "Dame 1, weiß");
    EXPECT_EQ(DameName(Texts{}, 7), "Dame 8, schwarz");
    EXPECT_EQ(DamePlace(Texts{}, FeldOf(2, 4)), "auf Zeile 3, Spalte 5");
    EXPECT_EQ(DamePlace(Texts{}, kNone), "neben dem Brett");
}

}  // namespace
}  // namespace velmar::ui
