#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alt_letters.h"

namespace velmar::ui {
namespace {

TEST(AltLetters, ACaptionWhoseLetterIsTakenMarksItsFirstFreeLetterOrNone)
{
    const struct {
        std::vector<std::string> captions;
        std::vector<std::string> unique;
    } cases[] = {
        {{"&Ende des Laufs", "Such&e"}, {"&Ende des Laufs", "&Suche"}},
        {{"&Schritt", "&Ende", "Such&e"}, {"&Schritt", "&Ende", "S&uche"}},
        {{"&Gehe zu", "Als &GIF speichern"}, {"&Gehe zu", "&Als GIF speichern"}},
        {{"&ab", "&ba", "a&b"}, {"&ab", "&ba", "ab"}},
        {{"&Ende", "&einmal"}, {"&Ende", "e&inmal"}},
        {{"Stop", "&N", "&n 2"}, {"Stop", "&N", "n &2"}},
        {{"Zä&hler", "Hä&ufig"}, {"Zä&hler", "Hä&ufig"}},
    };
    for (const auto& [captions, unique] : cases) {
        EXPECT_EQ(WithUniqueAltLetters(captions), unique) << captions.back();
    }
}

}  // namespace
}  // namespace velmar::ui
