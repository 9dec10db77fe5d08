/*
 * Compares the main window with its layout and checks the basic play by mouse. The fixture builds
 * the window without showing it: geometry, captions and clicks can be tested that way, and grab()
 * paints it into an image on demand. Only the tests for focus and for mouse movement show it
 * themselves. Markers move with a delay, so Settle has to run between a click and a look at their
 * place. Colours are read at the centre of a widget, where a marker hides the square beneath it.
 */
#include "frm_velmar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "layout.h"
#include "units.h"
#include "window_wait.h"

namespace velmar::qt {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // The status line is a label and not a button, so it needs its own branch; the cast gives both
    // branches a common type.
    QWidget* Widget(Control control) const
    {
        return control == Control::lblStatus ? static_cast<QWidget*>(window.controls().lblStatus)
                                             : window.controls().button(control);
    }
    // Marker moves reach the widgets when the window next processes events.
    static void Settle() { QCoreApplication::processEvents(); }
    // The position is relative to the parent, so it can be used directly on a picture of the
    // window. The middle is rounded down: x from 84 to 117 gives 100.
    static QPoint Centre(const QWidget* widget) { return widget->geometry().center(); }

    FrmVelmar window;
};

TEST_F(MainWindowTest, IsAFixedWindowAtItsPlaceWithoutMinimizeOrMaximize)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmar - Problem"));
    EXPECT_EQ(window.geometry(), QRect(147, 142, 458, 314));
    // Equal limits make the size fixed.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(MainWindowTest, EveryControlStandsWhereTheLayoutPutsIt)
{
    for (const layout::ControlLayout& control : layout::kControls) {
        EXPECT_EQ(Widget(control.control)->geometry(), PxRect(control.rect)) << control.caption;
    }
    // Fixed pixel values beside the loop above, which would not notice a wrong table or a wrong
    // conversion because it uses both itself.
    EXPECT_EQ(Widget(Control::cmdInfo)->geometry(), QRect(372, 18, 58, 31));
    EXPECT_EQ(Widget(Control::cmdCheck)->geometry(), QRect(372, 282, 58, 31));
    EXPECT_EQ(Widget(Control::lblStatus)->geometry(), QRect(231, 291, 118, 19));
    EXPECT_EQ(window.controls().felder[0]->geometry(), QRect(84, 15, 34, 34));
    // Square 9 is (1,1). Squares are 34 pixels wide but only 33 apart, so neighbours share one
    // line of pixels: 84 + 33 = 117, and for column 7, 84 + 7 * 33 = 315.
    EXPECT_EQ(window.controls().felder[9]->geometry(), QRect(117, 48, 34, 34));
    EXPECT_EQ(window.controls().felder[63]->geometry(), QRect(315, 246, 34, 34));
}

TEST_F(MainWindowTest, StartsWithStopDisabledCheckHiddenAndTheCaptionsOfTheLayout)
{
    const auto& controls = window.controls();
    EXPECT_FALSE(controls.button(Control::cmdStop)->isEnabled());
    // isHidden() asks for the button's own state. isVisible() would be false for every control
    // here, because the window has not been shown.
    EXPECT_TRUE(controls.button(Control::cmdCheck)->isHidden());
    EXPECT_FALSE(controls.chkColor()->isChecked());
    EXPECT_EQ(controls.button(Control::cmdStart)->text(), QStringLiteral("Lösung"));
    EXPECT_EQ(controls.chkColor()->text(), QStringLiteral("Besetzte Felder anzeigen"));
    Settle();  // the caption's font is fitted once the window processes events, before it first paints
    EXPECT_GE(controls.chkColor()->width(), controls.chkColor()->sizeHint().width()) << "the caption is not cut";
    EXPECT_EQ(controls.lblStatus->text(), QString());
    for (const Control button :
         {Control::cmdInfo, Control::cmdClear, Control::cmdSetzen, Control::cmdStart, Control::cmdExit}) {
        EXPECT_TRUE(controls.button(button)->isEnabled());
    }
}

TEST_F(MainWindowTest, SquaresShowTheCheckerboardAndMarkersWaitInTheParkingColumn)
{
    const QImage image = window.grab().toImage();
    for (int i = 0; i < 64; ++i) {
        // Light where row plus column is even: square 9 is 1 + 1 and light, square 1 is 0 + 1 and
        // grey.
        const bool light = (i / 8 + i % 8) % 2 == 0;
        EXPECT_EQ(image.pixelColor(Centre(window.controls().felder.at(i))),
                  light ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0))
            << "square " << i;
    }
    for (int i = 0; i < 8; ++i) {
        const DameShape* dame = window.controls().damen.at(i);
        // Markers are 500 layout units apart. The sum is formed before it is converted, so
        // rounding does not add up from marker to marker.
        EXPECT_EQ(dame->geometry(), QRect(23, Px(375 + 500 * i), 22, 16)) << "marker " << i;
        EXPECT_EQ(image.pixelColor(Centre(dame)), ToQColor(layout::kDameFill.at(i))) << "marker " << i;
    }
}

TEST_F(MainWindowTest, FocusRunsFromLoesungThroughTheButtonsToTheCheckBoxThenTheBoard)
{
    window.controls().button(Control::cmdCheck)->show();  // hidden controls take no focus
    std::vector<QWidget*> chain;
    QWidget* widget = Widget(layout::kFocusOrder.front());
    // The focus chain is a ring, so the walk ends when it is back at its start; do-while lets the
    // first widget in before that test. Widgets that Tab cannot reach are also in the ring and are
    // left out.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != Widget(layout::kFocusOrder.front()));
    std::vector<QWidget*> expected;
    for (const Control control : layout::kFocusOrder) {
        expected.push_back(Widget(control));
    }
    // The board is not part of the layout's order and must come after all of it.
    expected.push_back(window.controls().board);
    EXPECT_EQ(chain, expected);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(WaitUntilActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), Widget(Control::cmdStart));
}

TEST_F(MainWindowTest, ClickingSquaresAfterSetzenPutsTheMarkersOnThem)
{
    const auto& controls = window.controls();
    QTest::mouseClick(controls.button(Control::cmdSetzen), Qt::LeftButton);
    QTest::mouseClick(controls.felder[0], Qt::LeftButton);
    // The refused click must not use up a number: the next accepted square gets marker 1, and
    // marker 2 stays parked.
    QTest::mouseClick(controls.felder[63], Qt::LeftButton);  // on the diagonal: refused
    EXPECT_EQ(controls.lblStatus->text(), QStringLiteral("... besetztes Feld  ..."));
    EXPECT_LE(controls.lblStatus->sizeHint().width(), controls.lblStatus->width()) << "the text is not cut";
    QTest::mouseClick(controls.felder[FeldOf(1, 2)], Qt::LeftButton);
    Settle();

    EXPECT_EQ(controls.damen[0]->geometry(), QRect(89, 25, 22, 16));
    // Two columns to the right add 1000 units and one row down adds 500, counted from the marker's
    // place on (0,0).
    EXPECT_EQ(controls.damen[1]->pos(), QPoint(Px(1340 + 1000), Px(375 + 500)));
    EXPECT_EQ(controls.damen[2]->pos(), QPoint(23, Px(1375))) << "still parked";
    EXPECT_EQ(controls.lblStatus->text(), QStringLiteral(" Damen : 2"));
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(Centre(controls.damen[1])), QColor(0xFF, 0xFF, 0x00))
        << "the marker is drawn above its square";
}

TEST_F(MainWindowTest, MovingTheMouseOverASquareGivesTheHint)
{
    const auto& controls = window.controls();
    window.show();
    // Mouse movement is tested on a window that is really on the screen, so this test shows it and
    // waits.
    ASSERT_TRUE(WaitUntilExposed(&window));
    QTest::mouseClick(controls.button(Control::cmdSetzen), Qt::LeftButton);
    QTest::mouseClick(controls.felder[0], Qt::LeftButton);

    // (2,1) is two rows and one column from the queen on (0,0) and so free; (5,5) is on her
    // diagonal.
    QTest::mouseMove(controls.felder[FeldOf(2, 1)]);
    EXPECT_EQ(controls.lblStatus->text(), QStringLiteral("... freies Feld ..."));
    QTest::mouseMove(controls.felder[FeldOf(5, 5)]);
    EXPECT_EQ(controls.lblStatus->text(), QStringLiteral("... besetztes Feld  ..."));
}

TEST_F(MainWindowTest, TickingTheBoxPaintsTheTakenSquaresAboveTheMarkerLine)
{
    const auto& controls = window.controls();
    QTest::mouseClick(controls.button(Control::cmdSetzen), Qt::LeftButton);
    QTest::mouseClick(controls.felder[0], Qt::LeftButton);
    QTest::mouseClick(controls.chkColor(), Qt::LeftButton);
    Settle();

    EXPECT_TRUE(controls.chkColor()->isChecked());
    // From the corner the queen takes 7 squares in her row, 7 in her column, 7 on the diagonal and
    // her own, 22 in all: 64 - 22 = 42.
    EXPECT_EQ(controls.lblStatus->text(), QStringLiteral("Frei :42"));
    const QImage image = window.grab().toImage();
    const QColor occupied(0xFF, 0xFF, 0xC0);
    // One square from the diagonal and one from the row are painted; (2,1) is free and keeps its
    // grey.
    EXPECT_EQ(image.pixelColor(Centre(controls.felder[FeldOf(7, 7)])), occupied);
    EXPECT_EQ(image.pixelColor(Centre(controls.felder[FeldOf(0, 5)])), occupied);
    EXPECT_EQ(image.pixelColor(Centre(controls.felder[FeldOf(2, 1)])), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixelColor(Centre(controls.damen[0])), QColor(Qt::white))
        << "the marker stays above its painted square";
    // Near the corner of the square, since the marker covers its centre: this shows that the
    // queen's own square is painted as well.
    EXPECT_EQ(image.pixelColor(controls.felder[0]->geometry().topLeft() + QPoint(3, 3)), occupied);

    QTest::mouseClick(controls.chkColor(), Qt::LeftButton);
    // 7 + 7 is even, so without the tick the square is white again.
    EXPECT_EQ(window.grab().toImage().pixelColor(Centre(controls.felder[FeldOf(7, 7)])), QColor(Qt::white));
}

}  // namespace
}  // namespace velmar::qt
