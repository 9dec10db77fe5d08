#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "paced_window.h"
#include "solutions.h"
#include "units.h"

namespace velmar::qt {
namespace {

class ExtrasWindowTest : public PacedWindowTest {
protected:
    ExtrasWindowTest() { Open(ui::Tempo::Langsam); }
    QString Status() const { return window->controls().lblStatus->text(); }
    QColor Shown(std::int16_t iField)
    {
        // Reads the colour from a fresh picture of the whole window at the middle of the square. A
        // marker standing there would cover the square's own colour.
        return window->grab().toImage().pixelColor(window->controls().felder.at(iField)->geometry().center());
    }
};

TEST_F(ExtrasWindowTest, CtrlZTakesBackTheLastQueenAndParksItsMarker)
{
    PlaceByHand(FeldOf(0, 0), FeldOf(1, 4));
    QCoreApplication::processEvents();
    const QPoint parked(Px(layout::DameLeft(kParkingColumn)), Px(layout::DameTop(1)));
    ASSERT_NE(window->controls().damen[1]->pos(), parked);

    Key(Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();

    EXPECT_EQ(window->controls().damen[1]->pos(), parked);
    EXPECT_EQ(window->game().iAnzahl, 1);
    EXPECT_EQ(Status(), QStringLiteral(" Damen : 1"));
}

TEST_F(ExtrasWindowTest, TShowsWhetherTheQueensCanBeCompletedAndWhereTheNextMayGo)
{
    PlaceByHand(FeldOf(0, 0), FeldOf(1, 4));
    Key(Qt::Key_T);
    EXPECT_EQ(Status(), QStringLiteral("... lösbar ..."));
    // Columns 0, 4, 7 begin a solution. (2,1) is attacked by neither queen, yet no solution
    // continues from it.
    EXPECT_EQ(Shown(FeldOf(2, 7)), ToQColor(kHintSquareColour));
    EXPECT_EQ(Shown(FeldOf(2, 1)), QColor(0xC0, 0xC0, 0xC0)) << "free but hopeless: the checkerboard";
    EXPECT_EQ(window->controls().felder[FeldOf(2, 7)]->accessibleName(),
              QStringLiteral("Zeile 3, Spalte 8: frei, Tipp"));

    Key(Qt::Key_Z, Qt::ControlModifier);
    // No solution begins with columns 0 and 2: those starting in column 0 go on with 4, 5 or 6.
    Feld_Click(window->game(), FeldOf(1, 2));
    Key(Qt::Key_T);
    EXPECT_EQ(Status(), QStringLiteral("... nicht lösbar ..."));
    for (std::int16_t i = 0; i < kSquares; ++i) {
        EXPECT_NE(Shown(i), ToQColor(kHintSquareColour)) << "square " << i;
    }
}

TEST_F(ExtrasWindowTest, PageDownAndUpStepThroughTheSolutions)
{
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Status(), QStringLiteral("Lösung 3 von 92"));
    // The status counts from 1 and the table from 0, so solution 3 is at index 2.
    const Lineup third = kSolutions.at(2);
    for (int i = 0; i < kQueens; ++i) {
        EXPECT_EQ(window->game().DameSpalte.at(i), third.squares.at(i).spalte);
    }
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Status(), QStringLiteral("Lösung 2 von 92"));
}

TEST_F(ExtrasWindowTest, TheExtrasAreLockedWhileASearchRuns)
{
    PlaceByHand(FeldOf(5, 2), FeldOf(1, 3));
    std::vector<bool> enabled;
    clock.inputAt = JumpingClock::kStart + milliseconds(250);
    // Must be set before Start is clicked, because it runs while that click is still being
    // handled. Escape comes last: it ends the search, and the keys before it have to meet the
    // locked state.
    clock.input = [&] {
        for (const char* item : {"Zurück", "Tipp", "Nächste Lösung", "Vorige Lösung"}) {
            enabled.push_back(Item(QString::fromUtf8(item))->isEnabled());
        }
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_T);
        Key(Qt::Key_PageDown);
        Key(Qt::Key_Escape);
    };
    Click(Button(Control::cmdStart));

    // Exactly four entries also show that the callback ran once.
    EXPECT_EQ(enabled, std::vector<bool>(4, false));
    EXPECT_EQ(Status(), QStringLiteral("... Unterbrechung ...")) << "the keys did nothing";
    EXPECT_EQ(window->game().DameZeile[0], 5);
    for (const char* item : {"Zurück", "Tipp", "Nächste Lösung", "Vorige Lösung"}) {
        EXPECT_TRUE(Item(QString::fromUtf8(item))->isEnabled()) << item << " after the Stop";
    }
}

// The menu's last item chooses the language; every window speaks it at once,
// Qt's own words in its dialogs too, and the game stays as it was.
TEST_F(ExtrasWindowTest, TheLanguageMenuSwitchesEveryTextAtOnceAndKeepsTheGame)
{
    Open(ui::Tempo::Sofort);
    PlaceByHand(0, 12);
    QMenu* languages = window->extras().menu().actions().back()->menu();
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(window->extras().menu().actions().back()->text(), QStringLiteral("Sprache · Language"));
    ASSERT_EQ(languages->actions().size(), 2);
    EXPECT_TRUE(languages->actions().front()->isChecked()) << "Deutsch";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"))
        << "Qt's own words, from qt6-translations-l10n";

    languages->actions().back()->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmar - Problem"));
    EXPECT_EQ(Button(Control::cmdStart)->text(), QStringLiteral("Solve"));
    EXPECT_EQ(Button(Control::cmdClear)->text(), QStringLiteral("New"));
    EXPECT_EQ(window->controls().chkColor()->text(), QStringLiteral("Show taken squares"));
    EXPECT_EQ(window->controls().lblStatus->text(), QStringLiteral("Queens: 2"));
    EXPECT_TRUE(languages->actions().back()->isChecked()) << "English";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(window->game().iAnzahl, 2);

    languages->actions().front()->trigger();
    EXPECT_EQ(Button(Control::cmdStart)->text(), QStringLiteral("Lösung"));
    EXPECT_EQ(window->controls().lblStatus->text(), QStringLiteral(" Damen : 2"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace velmar::qt
