/*
 * Tests the pace of the search, the keys and the menu with a clock that jumps, so long waits cost
 * no real time. The pacer asks the clock to wait for a deadline; the clock handles pending events,
 * delivers the scripted input if it is due by then, and moves on. Elapsed time is therefore exact
 * and can be compared with a number of steps. Scripted input has to be set before the click that
 * starts the search, as that click returns only at the end of the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "frm_velmar.h"
#include "game_fixture.h"
#include "paced_window.h"
#include "placement.h"
#include "replay.h"
#include "solver.h"
#include "units.h"

namespace velmar::qt {
namespace {

using TempoWindowTest = PacedWindowTest;

// Two squares for queens placed by hand, numbered row by row, and the tempo to search at. The pair
// 42, 11 stands for (5,2) and (1,3).
struct PairCase {
    std::int16_t first;
    std::int16_t second;
    ui::Tempo tempo;
};

class SameSearchAtEveryTempo : public TempoWindowTest, public ::testing::WithParamInterface<PairCase> {};

// The worst start (two-level steps), a short one, and one that reaches the limit.
TEST_P(SameSearchAtEveryTempo, GivesTheCountsAndSquaresOfTheReplayAtThePaceOfTheTempo)
{
    const PairCase& c = GetParam();
    // Built directly and not through Open, as the handlers are called without mouse or keyboard
    // and need no active window.
    window.emplace(c.tempo, &clock);
    PlaceByHand(c.first, c.second);
    Game& game = window->game();

    const SearchRun run = cmdStart_Click(game);

    // The replay works out the same search without a window; its counts and squares must not
    // depend on the tempo.
    const replay::RunReport expected = replay::ReplayHandPair(c.first, c.second);
    EXPECT_EQ(run.end, expected.run.end);
    EXPECT_EQ(run.backtrackingSteps, expected.run.backtrackingSteps);
    EXPECT_EQ(run.squaresTried, expected.run.squaresTried);
    for (int slot = 0; slot < kQueens; ++slot) {
        EXPECT_EQ(std::make_pair(int{game.DameZeile.at(slot)}, int{game.DameSpalte.at(slot)}), expected.table.at(slot))
            << "slot " << slot;
    }
    const auto step = std::chrono::duration_cast<milliseconds>(ui::LevelOf(c.tempo).step);
    // The jumping clock moves only by the waits it is asked for, so the elapsed time is an exact
    // multiple of the step.
    EXPECT_EQ(clock.Elapsed(), step * expected.eventProcessings) << "one step per event processing";
}

// Each start runs at Sofort and at one slower tempo, against the same replay, which shows that the
// pace does not change the search.
INSTANTIATE_TEST_SUITE_P(Starts, SameSearchAtEveryTempo,
                         ::testing::Values(PairCase{42, 11, ui::Tempo::Sofort}, PairCase{42, 11, ui::Tempo::Schnell},
                                           PairCase{0, 12, ui::Tempo::Sofort}, PairCase{0, 12, ui::Tempo::Langsam},
                                           PairCase{56, 55, ui::Tempo::Sofort}, PairCase{56, 55, ui::Tempo::Mittel}));

TEST_F(TempoWindowTest, AStopClickWhileAStepWaitsEndsTheSearchAtThatStep)
{
    Open(ui::Tempo::Langsam);
    PlaceByHand(42, 11);
    // Due between the third deadline at 300 ms and the fourth at 400 ms. The clock stops at 350
    // and hands over the click, so the fourth wait returns early.
    clock.inputAt = JumpingClock::kStart + milliseconds(350);
    clock.input = [this] { Click(Button(Control::cmdStop)); };

    Click(Button(Control::cmdStart));

    EXPECT_EQ(clock.Elapsed(), milliseconds(350)) << "steps at 100, 200 and 300 ms, the fourth cut short";
    EXPECT_EQ(window->controls().lblStatus->text(), QStringLiteral("... Unterbrechung ..."));
    // A second game without a window serves as the reference: same queens, stopped at its fourth
    // event processing, with no clock involved.
    testing::RecordingView view;
    Game stopped(view);
    Form_Load(stopped);
    cmdSetzen_Click(stopped);
    Feld_Click(stopped, 42);
    Feld_Click(stopped, 11);
    view.AtProcessing(4, [&] { cmdStop_Click(stopped); });
    cmdStart_Click(stopped);
    // One slot more than there are queens, so the comparison also covers the slot behind the last
    // queen.
    EXPECT_EQ(testing::SlotsOf(window->game(), kQueens + 1), testing::SlotsOf(stopped, kQueens + 1));
}

TEST_F(TempoWindowTest, PlusAndMinusStepThroughTheTemposWhichTheMenuAndTooltipsShow)
{
    Open(ui::kStartTempo);
    // Reads the tempo from the tick in the menu, so the menu is checked apart from the tempo the
    // input object reports.
    const auto checked = [this] {
        for (const ui::TempoLevel& level : ui::kTempoLevels) {
            if (Item(FromUtf8(level.name))->isChecked()) {
                return level.tempo;
            }
        }
        return ui::Tempo::Sofort;
    };
    EXPECT_EQ(checked(), ui::Tempo::Schnell) << "the game starts at \"Schnell\"";
    // Down from Schnell to Langsam and up to Sofort, with one press too many at each end, which
    // must leave the tempo as it is. Keys of the number pad carry an extra modifier and have to
    // work as well.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        ui::Tempo tempo;
    } presses[] = {
        {Qt::Key_Minus, Qt::NoModifier, ui::Tempo::Mittel},  {Qt::Key_Minus, Qt::KeypadModifier, ui::Tempo::Langsam},
        {Qt::Key_Minus, Qt::NoModifier, ui::Tempo::Langsam}, {Qt::Key_Plus, Qt::KeypadModifier, ui::Tempo::Mittel},
        {Qt::Key_Plus, Qt::NoModifier, ui::Tempo::Schnell},  {Qt::Key_Plus, Qt::NoModifier, ui::Tempo::Sofort},
        {Qt::Key_Plus, Qt::NoModifier, ui::Tempo::Sofort}};
    for (const auto& press : presses) {
        Key(press.key, press.modifiers);
        EXPECT_EQ(window->input().tempo(), press.tempo);
        EXPECT_EQ(checked(), press.tempo);
        const QString name = FromUtf8(ui::LevelOf(press.tempo).name);
        for (const Control button : {Control::cmdStart, Control::cmdStop}) {
            EXPECT_TRUE(Button(button)->toolTip().contains(name)) << Button(button)->toolTip().toStdString();
            EXPECT_TRUE(Button(button)->toolTip().contains(QStringLiteral("rechte Maustaste")));
        }
    }
}

TEST_F(TempoWindowTest, TheMenuShowsEveryItemWithItsKey)
{
    Open(ui::kStartTempo);
    // The shortcut that reacts and the label that is drawn are separate things, so both are
    // listed. The label is the part of the item's text after the tab.
    const struct {
        const char* item;
        QKeySequence key;
        const char* label;
    } items[] = {{"Schneller", QKeySequence(Qt::Key_Plus), "+"},
                 {"Langsamer", QKeySequence(Qt::Key_Minus), "-"},
                 {"Einzelschritt", QKeySequence(Qt::Key_E), "E"},
                 {"Zurück", QKeySequence(Qt::CTRL | Qt::Key_Z), "Strg+Z"},
                 {"Tipp", QKeySequence(Qt::Key_T), "T"},
                 {"Nächste Lösung", QKeySequence(Qt::Key_PageDown), "Bild ab"},
                 {"Vorige Lösung", QKeySequence(Qt::Key_PageUp), "Bild auf"},
                 {"Stop", QKeySequence(Qt::Key_Escape), "Esc"},
                 {"Neu", QKeySequence(Qt::CTRL | Qt::Key_N), "Strg+N"},
                 {"Ende", QKeySequence(Qt::CTRL | Qt::Key_Q), "Strg+Q"},
                 {"Hilfe", QKeySequence(Qt::Key_F1), "F1"}};
    for (const auto& item : items) {
        QAction* action = Item(QString::fromUtf8(item.item));
        EXPECT_EQ(action->shortcut(), item.key) << item.item;
        EXPECT_EQ(action->text().section(QLatin1Char('\t'), 1), QString::fromUtf8(item.label)) << item.item;
    }
    QStringList tempoMenu;
    for (QAction* action : Item(QStringLiteral("Tempo"))->menu()->actions()) {
        tempoMenu << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    // The list also fixes the order; the empty text is the separator between the tempos and the
    // two step items.
    EXPECT_EQ(tempoMenu, (QStringList{"Sofort", "Schnell", "Mittel", "Langsam", "", "Schneller", "Langsamer"}));
}

TEST_F(TempoWindowTest, RightClickAnywhereOnTheWindowOpensTheMenu)
{
    Open(ui::kStartTempo);
    const auto& controls = window->controls();
    const std::pair<const char*, QWidget*> places[] = {
        {"a square", controls.felder[9]},       {"a marker", controls.damen[3]},
        {"Info", Button(Control::cmdInfo)},     {"the disabled Stop", Button(Control::cmdStop)},
        {"the check box", controls.chkColor()}, {"the status line", controls.lblStatus},
    };
    for (const auto& [what, widget] : places) {
        QWidget* opened = nullptr;
        // Queued before the click, so it runs while the menu is up, notes it and closes it. A menu
        // left open would catch the click on the next place.
        QTimer::singleShot(0, [&opened] {
            opened = QApplication::activePopupWidget();
            if (opened != nullptr) {
                opened->close();
            }
        });
        const QPoint inWindow = widget->mapTo(&*window, widget->rect().center());
        // Sent to the native window at a position, as the window system would do it, so that Qt
        // picks the receiver. A disabled button gets no mouse events of its own, and this way its
        // case is tested too.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inWindow);
        EXPECT_EQ(opened, &window->extras().menu()) << what << " at " << inWindow.x() << "," << inWindow.y();
    }
}

TEST_F(TempoWindowTest, EscapeStopsTheRunningSearchAndNewWaitsForIt)
{
    Open(ui::Tempo::Langsam);
    PlaceByHand(42, 11);
    // With steps of 100 ms this falls into the wait for the third deadline.
    clock.inputAt = JumpingClock::kStart + milliseconds(250);
    // Ctrl+N comes first, while the search is still running; after Escape the lock would be open
    // and the key would prove nothing.
    clock.input = [this] {
        Key(Qt::Key_N, Qt::ControlModifier);  // "Neu" is locked during the search
        Key(Qt::Key_Escape);
    };
    Click(Button(Control::cmdStart));
    EXPECT_TRUE(window->game().bStop);
    // Square 42 lies in row 42 / 8 = 5, so queen 0 is still where the hand put it.
    EXPECT_EQ(window->game().DameZeile[0], 5) << "the queens were not cleared";
    EXPECT_EQ(clock.Elapsed(), milliseconds(250));
}

TEST_F(TempoWindowTest, EinzelschrittWaitsForWeiterAndThenGoesOneStep)
{
    Open(ui::Tempo::Langsam);
    PlaceByHand(42, 11);
    QAction* step = Item(QStringLiteral("Einzelschritt"));
    // Starts as true, so the check below also fails if the scripted input did not run.
    bool enabledDuringSearch = true;
    clock.inputAt = JumpingClock::kStart + milliseconds(250);
    // Captures locals by reference, which holds because the input runs inside the click on the
    // start button below.
    clock.input = [&] {
        enabledDuringSearch = step->isEnabled();
        Key(Qt::Key_E);  // does nothing here
        Click(Button(Control::cmdStop));
    };
    Click(Button(Control::cmdStart));
    EXPECT_FALSE(enabledDuringSearch);
    ASSERT_TRUE(window->game().bStop);
    EXPECT_TRUE(step->isEnabled());
    // Taken after the stop and before the key, so that a step which moved nothing would show up as
    // equal slots.
    const auto before = testing::SlotsOf(window->game(), kQueens);
    const milliseconds stoppedAt = clock.Elapsed();

    Key(Qt::Key_E);

    EXPECT_TRUE(window->game().bStop);
    EXPECT_NE(testing::SlotsOf(window->game(), kQueens), before);
    EXPECT_EQ(clock.Elapsed(), stoppedAt) << "a single step does not wait for its tempo";
    EXPECT_EQ(window->controls().lblStatus->text(), QStringLiteral("... Unterbrechung ..."));
}

}  // namespace
}  // namespace velmar::qt
