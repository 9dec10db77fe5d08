/*
 * Runs real searches through mouse clicks on the visible window. A click on the start button
 * returns only when its search has ended, so whatever should happen during the search is queued
 * beforehand with a zero timer, which fires when the search processes events. The results are read
 * from the widgets and, where they do not show enough, from the game behind them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "frm_info.h"
#include "frm_velmar.h"
#include "queens_oracle.h"
#include "while_modal.h"
#include "window_wait.h"

namespace velmar::qt {
namespace {

class SearchWindowTest : public ::testing::Test {
protected:
    SearchWindowTest()
    {
        window.show();
        EXPECT_TRUE(WaitUntilExposed(&window));
    }

    QAbstractButton* Button(Control control) const { return window.controls().button(control); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Squares are numbered row by row: (5,2) is 5 * 8 + 2 = 42. The `at` call throws on a number
    // outside the list.
    void ClickSquare(int row, int column)
    {
        Click(window.controls().felder.at(static_cast<std::size_t>(row * 8 + column)));
    }

    // Queens by hand on (5,2) and (1,3) give the longest search there is.
    void PlaceTheLongestStart()
    {
        // Placing mode has to be on first, since clicks on squares place queens only in that mode.
        Click(Button(Control::cmdSetzen));
        ClickSquare(5, 2);
        ClickSquare(1, 3);
    }

    // The window shows a solution: eight markers on eight squares that share no line.
    void ExpectASolutionOnScreen()
    {
        QCoreApplication::processEvents();  // marker moves reach the widgets with the next event processing
        std::vector<testing::RowColumn> squares;
        for (const DameShape* dame : window.controls().damen) {
            for (int i = 0; i < 64; ++i) {
                // A marker counts only when it lies wholly inside a square, so one parked beside
                // the board or left between two squares adds nothing to the list.
                if (window.controls().felder.at(i)->geometry().contains(dame->geometry())) {
                    squares.emplace_back(i / 8, i % 8);
                }
            }
        }
        EXPECT_TRUE(testing::IsSolution(squares));
    }

    FrmVelmar window{ui::Tempo::Sofort};  // the searches as fast as the machine allows
};

TEST_F(SearchWindowTest, LoesungOnAnEmptyBoardEndsWithASolutionOrSaysThereIsNone)
{
    Click(Button(Control::cmdStart));
    const QString status = window.controls().lblStatus->text();
    // The two starting queens are drawn at random here, and some pairs run into the search limit,
    // so both endings are right.
    ASSERT_TRUE(status == QStringLiteral("... Velmar !! ...") || status == QStringLiteral("... keine Lösung ..."))
        << status.toStdString();
    if (window.game().iAnzahl == 8) {
        ExpectASolutionOnScreen();
    }
    EXPECT_EQ(Button(Control::cmdStart)->text(), QStringLiteral("Lösung"));
    EXPECT_FALSE(Button(Control::cmdStop)->isEnabled());
}

TEST_F(SearchWindowTest, StopInterruptsAndWeiterFinishesTheSearch)
{
    PlaceTheLongestStart();
    QTimer::singleShot(0, &window, [this] { Click(Button(Control::cmdStop)); });
    Click(Button(Control::cmdStart));

    EXPECT_EQ(window.controls().lblStatus->text(), QStringLiteral("... Unterbrechung ..."));
    EXPECT_EQ(Button(Control::cmdStart)->text(), QStringLiteral("Weiter"));
    EXPECT_TRUE(Button(Control::cmdStart)->isEnabled());
    EXPECT_FALSE(Button(Control::cmdStop)->isEnabled());

    // The second click resumes the stopped run, so it needs no queens placed again.
    Click(Button(Control::cmdStart));
    EXPECT_EQ(window.controls().lblStatus->text(), QStringLiteral("... Velmar !! ..."));
    ExpectASolutionOnScreen();
}

TEST_F(SearchWindowTest, ClosingTheWindowDuringASearchEndsItWithoutHarm)
{
    PlaceTheLongestStart();
    // The close arrives inside the search, which still has to unwind. The window object belongs to
    // the fixture and outlives its closing, so its state can be read afterwards.
    QTimer::singleShot(0, &window, [this] { window.close(); });
    Click(Button(Control::cmdStart));

    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.game().bBusy);
    EXPECT_TRUE(window.game().bUnloaded);
}

TEST_F(SearchWindowTest, InfoDuringASearchHoldsTheSearchUntilOkIsPressed)
{
    PlaceTheLongestStart();
    // Set up before the search starts, because the dialog blocks the code that opened it and only
    // a timer can press its button.
    const WhileModal modal([this](QDialog& dialog) {
        auto* info = dynamic_cast<FrmInfo*>(&dialog);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(window.game().bBusy) << "the search waits behind the dialog";
        QTest::mouseClick(info->command1(), Qt::LeftButton);
    });
    QTimer::singleShot(0, &window, [this] { Click(Button(Control::cmdInfo)); });
    Click(Button(Control::cmdStart));

    EXPECT_TRUE(modal.ran());
    EXPECT_EQ(window.controls().lblStatus->text(), QStringLiteral("... Velmar !! ..."));
}

}  // namespace
}  // namespace velmar::qt
