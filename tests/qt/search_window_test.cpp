#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The squares of the markers on the board, in the markers' order.
std::vector<testing::RowColumn> SquaresOnScreen(const FrmVelmar& window)
{
    QCoreApplication::processEvents();  // marker moves reach the widgets with the next event processing
    std::vector<testing::RowColumn> squares;
    for (const DameShape* dame : window.controls().damen) {
        for (int i = 0; i < 64; ++i) {
            if (window.controls().felder.at(i)->geometry().contains(dame->geometry())) {
                squares.emplace_back(i / 8, i % 8);
            }
        }
    }
    return squares;
}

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
    void ExpectASolutionOnScreen() { EXPECT_TRUE(testing::IsSolution(SquaresOnScreen(window))); }

    FrmVelmar window{ui::Tempo::Sofort};  // the searches as fast as the machine allows
};

struct RandomStartCase {
    const char* seed;
    std::vector<testing::RowColumn> markers;  // where the run ends: the random start's two queens first
    const char* status;
};

class RandomStartWindowTest : public ::testing::TestWithParam<RandomStartCase> {};

// The start comes from the test's seed in VELMAR_RANDOM_SEED, as the program takes it, not from the clock.
TEST_P(RandomStartWindowTest, LoesungOnAnEmptyBoardEndsWithASolutionOrSaysThereIsNone)
{
    const RandomStartCase& c = GetParam();
    qputenv("VELMAR_RANDOM_SEED", c.seed);
    FrmVelmar window(ui::Tempo::Sofort);
    qunsetenv("VELMAR_RANDOM_SEED");
    window.show();
    ASSERT_TRUE(WaitUntilExposed(&window));

    QTest::mouseClick(window.controls().button(Control::cmdStart), Qt::LeftButton);

    EXPECT_EQ(window.controls().lblStatus->text(), QString::fromUtf8(c.status));
    EXPECT_EQ(SquaresOnScreen(window), c.markers);
    EXPECT_EQ(window.controls().button(Control::cmdStart)->text(), QStringLiteral("Lösung"));
    EXPECT_FALSE(window.controls().button(Control::cmdStop)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomStartWindowTest,
    ::testing::Values(
        RandomStartCase{"3", {{4, 3}, {1, 4}, {0, 2}, {2, 6}, {3, 0}, {5, 1}, {6, 7}, {7, 5}}, "... Velmar !! ..."},
        // (0,0) and (7,6): the limit puts the two queens back
        RandomStartCase{"1125", {{0, 0}, {7, 6}}, "... keine Lösung ..."}),
    [](const ::testing::TestParamInfo<RandomStartCase>& row) { return std::string("seed") + row.param.seed; });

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
