/*
 * Checks the conversion of twips to pixels and of colour numbers to QColor.
 */
#include "units.h"

#include <gtest/gtest.h>

namespace velmar::qt {
namespace {

TEST(Units, TwipsBecomeLogicalPixelsRoundedToTheNearest)
{
    EXPECT_EQ(Px(1260), 84);
    EXPECT_EQ(Px(495), 33);
    // Fifteen twips make one pixel: 340 / 15 is 22.67 and becomes 23.
    EXPECT_EQ(Px(340), 23);
    EXPECT_EQ(Px(7), 0);
    EXPECT_EQ(Px(8), 1);
    EXPECT_EQ(Px(-30), -2);
    EXPECT_EQ(ToQColor(0x000080FF), QColor(0xFF, 0x80, 0x00)) << "&H00BBGGRR& order";
    EXPECT_EQ(ToQColor(kLightSquareColour), QColor(Qt::white));
    EXPECT_EQ(ToQColor(kDarkSquareColour), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
}  // namespace velmar::qt
