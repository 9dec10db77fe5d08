/*
 * Plays the game with keys alone: arrows move a frame over the board, Space and Enter click the
 * framed square, and command keys stand in for buttons. The fixture opens an active window, since
 * keys are sent to whichever widget has the focus. Tests therefore give the board the focus before
 * using Keys, while command keys go to the window itself. Results are read from the game's data,
 * the status line and painted pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "frm_velmar.h"
#include "help_window.h"
#include "layout.h"
#include "units.h"
#include "window_wait.h"

namespace velmar::qt {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(WaitUntilActive(&window));
    }
    BoardCursor* Board() const { return window.controls().board; }
    QAbstractButton* Button(Control control) const { return window.controls().button(control); }
    QString Status() const { return window.controls().lblStatus->text(); }
    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys) {
            // The focus widget is looked up again for each key, as a key may move the focus.
            QTest::keyClick(QApplication::focusWidget(), key);
        }
    }
    QColor Pixel(QPoint at) { return window.grab().toImage().pixelColor(at); }
    // A pixel of the frame: inside the square's border, clear of its marker.
    QPoint FramePixel(std::int16_t iField) const
    {
        // For square 0 at (84, 15) this is (86, 32). The marker starts 5 pixels in from the left
        // edge, so 2 pixels stay clear of it.
        return window.controls().felder.at(iField)->geometry().topLeft() + QPoint(2, 17);
    }

    FrmVelmar window{ui::Tempo::Sofort};
};

TEST_F(KeyboardTest, TheArrowsMoveTheFrameWhichStopsAtTheEdges)
{
    Board()->setFocus();
    EXPECT_EQ(Board()->square(), 0) << "it starts on the first square";
    // The rows build on each other: each one starts where the one before it ended. From (1,7)
    // Right stays on the square instead of wrapping to (2,0), and from (7,0) Down has no further
    // row.
    const struct {
        std::initializer_list<Qt::Key> keys;
        std::int16_t square;
    } moves[] = {
        {{Qt::Key_Left, Qt::Key_Up}, FeldOf(0, 0)},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, FeldOf(1, 2)},
        {{Qt::Key_End}, FeldOf(1, 7)},
        {{Qt::Key_Right}, FeldOf(1, 7)},
        {{Qt::Key_Home}, FeldOf(1, 0)},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         FeldOf(7, 0)},
        {{Qt::Key_Down}, FeldOf(7, 0)},
    };
    for (const auto& move : moves) {
        Keys(move.keys);
        EXPECT_EQ(Board()->square(), move.square);
    }
    // Losing and regaining the focus must not send the frame back to the first square.
    Button(Control::cmdStart)->setFocus();
    Board()->setFocus();
    EXPECT_EQ(Board()->square(), FeldOf(7, 0)) << "it stays where it was";
}

TEST_F(KeyboardTest, SpaceAndEnterClickTheFramedSquareAndMovingGivesTheHoverHint)
{
    Button(Control::cmdSetzen)->click();
    Board()->setFocus();
    Keys({Qt::Key_Space});
    EXPECT_EQ(window.game().iAnzahl, 1);
    EXPECT_EQ(Status(), QStringLiteral(" Damen : 1"));

    Keys({Qt::Key_Right});
    EXPECT_EQ(Status(), QStringLiteral("... besetztes Feld  ...")) << "the hint for (0,1)";
    // From (0,1) through (1,1) to (1,2), which is one row and two columns from the queen on (0,0)
    // and so not attacked.
    Keys({Qt::Key_Down, Qt::Key_Right});
    EXPECT_EQ(Status(), QStringLiteral("... freies Feld ...")) << "the hint for (1,2)";
    // (1,1) lies on the diagonal of (0,0). The count stays at 1, and the next accepted square
    // still becomes queen 2, at index 1.
    Keys({Qt::Key_Left, Qt::Key_Return});
    EXPECT_EQ(window.game().iAnzahl, 1) << "(1,1) is refused";
    EXPECT_EQ(Status(), QStringLiteral("... besetztes Feld  ..."));
    // Qt has separate codes for the main Return key and the keypad's Enter; both must place a
    // queen.
    Keys({Qt::Key_Right, Qt::Key_Enter});
    EXPECT_EQ(window.game().iAnzahl, 2);
    EXPECT_EQ(window.game().DameSpalte[1], 2);
}

TEST_F(KeyboardTest, TheFrameShowsOnEverySquareColourOnlyWhileTheBoardHasTheFocus)
{
    const std::int16_t dark = FeldOf(0, 1);
    Button(Control::cmdSetzen)->click();
    Board()->setFocus();
    Keys({Qt::Key_Right});
    Keys({Qt::Key_Space});  // the white queen on the dark square (0,1)
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(FramePixel(dark)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(window.controls().damen[0]->geometry().center()), QColor(Qt::white))
        << "the marker stays whole in its frame";

    QTest::mouseClick(window.controls().chkColor(), Qt::LeftButton);  // (0,1) turns pale yellow
    // The board gets the focus again explicitly, because the mouse click before went to another
    // widget.
    Board()->setFocus();
    EXPECT_EQ(Pixel(FramePixel(dark)), QColor(Qt::black));
    Button(Control::cmdStart)->setFocus();
    // The same pixel as before, now in the colour of a taken square: a queen's own square counts
    // as taken too.
    EXPECT_EQ(Pixel(FramePixel(dark)), ToQColor(kOccupiedSquareColour)) << "no frame without the focus";
}

TEST_F(KeyboardTest, CommandKeysRunTheirButtonsOnlyWhileTheButtonsAreEnabled)
{
    Button(Control::cmdSetzen)->click();
    Board()->setFocus();
    Keys({Qt::Key_Space});
    ASSERT_EQ(window.game().iAnzahl, 1);

    // Sent to the window and not to the board, so the command has to work from the window's own
    // keys.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.game().bStop) << "Stop is disabled";
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.game().iAnzahl, 0);
    EXPECT_TRUE(window.game().bSetzen) << "as \"Neu\": placing mode stays";

    Button(Control::cmdExit)->setEnabled(false);  // as during a search
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window.isVisible());
    Button(Control::cmdExit)->setEnabled(true);
    // The same key that had no effect two steps earlier now closes the window, so only the
    // button's state made the difference.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.game().bUnloaded);
}

TEST_F(KeyboardTest, F1OpensTheHelpBesideTheGame)
{
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow& help = window.extras().help();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal()) << "the game goes on beside it";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Looks for one key phrase per topic, so the wording around them can change freely.
    for (const char* topic : {"Setzen", "Pfeiltasten", "Strg+N", "Einzelschritt", "rechte Maustaste"}) {
        EXPECT_TRUE(help.text()->text().contains(QString::fromUtf8(topic))) << topic;
    }
}

}  // namespace
}  // namespace velmar::qt
