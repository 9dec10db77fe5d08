#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "frm_velmar.h"
#include "paced_window.h"
#include "stored_settings.h"
#include "units.h"
#include "while_modal.h"
#include "window_wait.h"

namespace velmar::qt {
namespace {

class HistoryWindowTest : public PacedWindowTest {
protected:
    HistoryWindow& OpenHistory()
    {
        Key(Qt::Key_V);
        QCoreApplication::processEvents();  // it shows once the key's handler has returned
        HistoryWindow* history = window->history();
        EXPECT_NE(history, nullptr);
        EXPECT_TRUE(history->isVisible());
        return *history;
    }
    QString Counter(const HistoryWindow& history, int row, int column = 0) const
    {
        return history.counters()->item(row, column)->text();
    }
    // The Suchverlauf as the active window, the focus on `control`: where the player's keys go.
    void TakeTheKeys(HistoryWindow& history, QWidget* control)
    {
        history.activateWindow();
        ASSERT_TRUE(WaitUntilActive(&history));
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
    void KeyIn(HistoryWindow& history, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(history.focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    // Where Tab stops, from the state line on.
    static std::vector<QWidget*> TabStops(HistoryWindow& history)
    {
        std::vector<QWidget*> stops;
        QWidget* control = history.stepBack();
        do {
            if (control->window() == &history && (control->focusPolicy() & Qt::TabFocus) != 0 && control->isVisible() &&
                control->focusProxy() == nullptr) {
                stops.push_back(control);
            }
            control = control->nextInFocusChain();
        } while (control != history.stepBack());
        return stops;
    }
    static std::string Describe(const QWidget* control)
    {
        return (control->metaObject()->className() + (QStringLiteral(" ") + control->accessibleName())).toStdString();
    }
    // The letter after "&", in a button's text or a label's that takes another control the focus.
    static QChar MnemonicOf(const QWidget* control)
    {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && label->buddy()) {
            text = label->text();
        }
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
    }
};

TEST_F(HistoryWindowTest, TheKeyVOpensItBesideTheGameAndItFollowsTheSearchStepByStep)
{
    Open(ui::Tempo::Langsam);
    const QRect game = window->frameGeometry();
    HistoryWindow& history = OpenHistory();
    if (window->screen()->availableGeometry().right() > game.right() + history.width() + 8) {
        EXPECT_FALSE(history.frameGeometry().intersects(game)) << "beside the main window, never over it";
    }
    EXPECT_EQ(history.windowTitle(), QStringLiteral("Suchverlauf"));

    PlaceByHand(42, 11);
    clock.inputAt = JumpingClock::kStart + milliseconds(350);
    clock.input = [&] { Click(Button(Control::cmdStop)); };
    Click(Button(Control::cmdStart));
    ASSERT_TRUE(window->game().bStop);
    const std::int64_t step = window->game().record.run.backtrackingSteps;
    EXPECT_EQ(history.state()->text(), QStringLiteral("Angehalten nach Schritt %1.").arg(step));
    EXPECT_EQ(Counter(history, 3), QString::number(step));
    EXPECT_EQ(history.step()->value(), step);
    EXPECT_EQ(history.stack()->count(), window->game().iAnzahl + 1);
    EXPECT_EQ(history.code()->currentRow(), static_cast<int>(ui::CodeLine::Events))
        << "stopped in its event processing";
    EXPECT_FALSE(history.why()->text().isEmpty());

    Click(history.stepBack());
    EXPECT_EQ(window->game().record.run.backtrackingSteps, step - 1);
    EXPECT_EQ(history.state()->text(), QStringLiteral("Angehalten nach Schritt %1.").arg(step - 1));
    EXPECT_EQ(Button(Control::cmdStart)->text(), QStringLiteral("Weiter"));

    history.step()->setValue(1);
    Click(history.goButton());
    EXPECT_EQ(window->game().record.run.backtrackingSteps, 1);
    history.step()->setValue(999'999);
    Click(history.goButton());
    EXPECT_TRUE(history.notice()->isVisible());
    EXPECT_EQ(window->game().record.run.backtrackingSteps, 1) << "a step the run does not have changes nothing";
}

TEST_F(HistoryWindowTest, TheLogAndThePictureOfTheGameGoIntoFilesForALesson)
{
    Open(ui::Tempo::Sofort);
    HistoryWindow& history = OpenHistory();
    PlaceByHand(42, 11);
    Click(Button(Control::cmdStart));
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("suchverlauf.txt"));
    ASSERT_TRUE(history.SaveLog(log));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Velmar "))) << "the log's header";
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nSchritt\tAktion\tDame\tFeld\tGrund\n0\tStart\tDame 1\tZeile 6, Spalte 3")));
    EXPECT_EQ(text.count(QStringLiteral("\tRückschritt")), 67356);
    EXPECT_TRUE(text.contains(QStringLiteral("Rückschritt über zwei Ebenen"))) << "UTF-8 kept";

    const QString picture = folder.filePath(QStringLiteral("velmar.png"));
    ASSERT_TRUE(history.SavePicture(picture));
    const QImage image(picture);
    const qreal ratio = window->devicePixelRatio();
    EXPECT_EQ(image.width(), qRound((window->width() + history.width()) * ratio)) << "both windows side by side";
    EXPECT_EQ(image.height(), qRound(std::max(window->height(), history.height()) * ratio));
}

TEST_F(HistoryWindowTest, VAndTheCloseBoxCloseItAndThePlayersChoicesAreKeptButEscapeIsStop)
{
    QTemporaryDir folder;
    QSettings stored(folder.filePath(QStringLiteral("velmar.conf")), QSettings::IniFormat);
    window.emplace(
        ui::Settings{}, [&stored](const ui::Settings& settings) { StoreSettings(stored, settings); }, &clock);
    window->show();
    ASSERT_TRUE(WaitUntilActive(&*window));
    HistoryWindow& history = OpenHistory();
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::kStartTempo, true}));
    TakeTheKeys(history, history.code());
    KeyIn(history, Qt::Key_Escape);
    EXPECT_TRUE(history.isVisible()) << "Escape is Stop, also where no search runs";
    KeyIn(history, Qt::Key_V);
    EXPECT_FALSE(history.isVisible());
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::kStartTempo, false}));
    EXPECT_TRUE(window->isActiveWindow()) << "the keys go back to the game";

    Key(Qt::Key_V);
    QCoreApplication::processEvents();
    ASSERT_TRUE(history.isVisible());
    history.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(history.isVisible());
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::kStartTempo, false}));
    Item(QStringLiteral("Langsamer"))->trigger();
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::Tempo::Mittel, false}));
}

TEST_F(HistoryWindowTest, EscapeWhereverTheFocusIsInItStopsARunningSearchAndItStaysOpen)
{
    Open(ui::Tempo::Langsam);
    HistoryWindow& history = OpenHistory();
    for (QWidget* focus : TabStops(history)) {
        SCOPED_TRACE(Describe(focus));
        Click(Button(Control::cmdClear));
        PlaceByHand(42, 11);
        TakeTheKeys(history, focus);
        clock.inputAt = clock.now + milliseconds(350);
        clock.input = [&] { KeyIn(history, Qt::Key_Escape); };
        Click(Button(Control::cmdStart));
        EXPECT_TRUE(window->game().bStop);
        EXPECT_GT(window->game().record.run.backtrackingSteps, 0);
        EXPECT_TRUE(history.isVisible());
        EXPECT_EQ(Button(Control::cmdStart)->text(), QStringLiteral("Weiter"));
    }
}

TEST_F(HistoryWindowTest, EAndShiftEThereStepTheSearchAsInTheMainWindow)
{
    Open(ui::Tempo::Langsam);
    HistoryWindow& history = OpenHistory();
    PlaceByHand(42, 11);
    std::int64_t step = 0;
    for (QWidget* focus : TabStops(history)) {
        SCOPED_TRACE(Describe(focus));
        TakeTheKeys(history, focus);
        KeyIn(history, Qt::Key_E);
        EXPECT_EQ(window->game().record.run.backtrackingSteps, ++step) << "a single step";
        EXPECT_TRUE(window->game().bStop);
        EXPECT_EQ(history.state()->text(), QStringLiteral("Angehalten nach Schritt %1.").arg(step));
    }
    KeyIn(history, Qt::Key_E, Qt::ShiftModifier);
    EXPECT_EQ(window->game().record.run.backtrackingSteps, step - 1);
}

// Where a control would keep a key for itself, as the step field keeps
// letters and "+" as text, the key does not reach the game.
TEST_F(HistoryWindowTest, NoControlThereKeepsAKeyOfTheGameForItself)
{
    Open(ui::Tempo::Langsam);
    HistoryWindow& history = OpenHistory();
    QList<QWidget*> controls = history.findChildren<QWidget*>();
    controls.removeIf([](const QWidget* control) { return control->focusPolicy() == Qt::NoFocus; });
    ASSERT_TRUE(controls.contains(history.step()));
    for (QAction* item : window->actions()) {
        for (const QKeySequence& key : item->shortcuts()) {
            for (QWidget* control : controls) {
                QKeyEvent asked(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers(),
                                key[0].key() < Qt::Key_Escape ? QString(QChar(key[0].key())).toLower() : QString());
                asked.ignore();
                QCoreApplication::sendEvent(control, &asked);
                EXPECT_FALSE(asked.isAccepted()) << key.toString().toStdString() << " kept by " << Describe(control);
            }
        }
    }
    TakeTheKeys(history, history.step());
    const ui::Tempo before = window->input().tempo();
    KeyIn(history, Qt::Key_Plus);
    EXPECT_NE(window->input().tempo(), before) << "+ in the step field is faster";
    EXPECT_EQ(history.step()->text(), QStringLiteral("0"));
}

TEST_F(HistoryWindowTest, TabGoesThroughEachControlOnceInTheOrderTheyStand)
{
    Open(ui::Tempo::Langsam);
    HistoryWindow& history = OpenHistory();
    const std::vector<QWidget*> stops = TabStops(history);
    TakeTheKeys(history, stops.front());
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        KeyIn(history, Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> round = stops;
    round.push_back(stops.front());
    EXPECT_EQ(visited, round);
    for (QWidget* control : std::initializer_list<QWidget*>{history.stepBack(), history.step(), history.goButton(),
                                                            history.counters(), history.stack(), history.code()}) {
        EXPECT_EQ(std::ranges::count(stops, control), 1) << Describe(control);
    }
    EXPECT_LT(std::ranges::find(stops, history.goButton()), std::ranges::find(stops, history.counters()));
    EXPECT_LT(std::ranges::find(stops, history.counters()), std::ranges::find(stops, history.code()));
}

TEST_F(HistoryWindowTest, EveryUnderlinedLetterDoesWhatItsControlDoes)
{
    Open(ui::Tempo::Langsam);
    HistoryWindow& history = OpenHistory();
    PlaceByHand(42, 11);
    Key(Qt::Key_E);
    Key(Qt::Key_E);
    // Qt only cycles the focus through controls that share a letter.
    std::map<QChar, std::string> controlOf;
    for (const QWidget* control : history.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&history)) {
            continue;  // the textbook pane's, hidden meanwhile
        }
        const QChar letter = MnemonicOf(control);
        if (!letter.isNull()) {
            EXPECT_FALSE(controlOf.contains(letter)) << "Alt+" << QString(letter).toStdString() << " twice";
            controlOf[letter] = Describe(control);
        }
    }

    const auto focusGoesTo = [&](QWidget* control) {
        return [&history, control] { return history.focusWidget() == control; };
    };
    // A button clicks a moment after its letter.
    const auto positionBecomes = [&](const QString& start) {
        return [&history, start] {
            return QTest::qWaitFor([&] {
                const QString now = history.position()->text();
                return start.endsWith(QLatin1Char(' ')) ? now.startsWith(start) : now == start;
            });
        };
    };
    const auto aDialogNamed = [&](std::string_view title) {
        return [title] {
            bool seen = false;
            WhileModal check([&](QDialog& dialog) { seen = dialog.windowTitle() == FromUtf8(title); });
            EXPECT_TRUE(QTest::qWaitFor([&] { return check.ran(); }, kWindowWaitMs));
            return seen;
        };
    };
    history.step()->setValue(999'999);
    const struct {
        Qt::Key letter;
        std::function<bool()> done;
    } cases[] = {
        {Qt::Key_S, focusGoesTo(history.step())},
        {Qt::Key_W, focusGoesTo(history.why())},
        {Qt::Key_D, focusGoesTo(history.stack())},
        {Qt::Key_C, focusGoesTo(history.code())},
        {Qt::Key_U, focusGoesTo(history.search())},
        {Qt::Key_G, [&] { return QTest::qWaitFor([&] { return history.notice()->isVisible(); }); }},
        {Qt::Key_Z, [&] { return QTest::qWaitFor([&] { return window->game().record.run.backtrackingSteps == 1; }); }},
        {Qt::Key_T, positionBecomes(QStringLiteral("Schritt 1, Teilschritt 1 von "))},
        {Qt::Key_I, positionBecomes(QStringLiteral("Schritt 1"))},
        {Qt::Key_V, positionBecomes(QStringLiteral("Schritt 2"))},
        {Qt::Key_E, positionBecomes(QStringLiteral("Ende des Laufs"))},
        {Qt::Key_M, [&] { return QTest::qWaitFor([&] { return history.withSubSteps()->isChecked(); }); }},
        {Qt::Key_K,
         [] {
             return QTest::qWaitFor(
                 [] { return QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Velmar ")); });
         }},
        {Qt::Key_P, aDialogNamed(ui::kHistoryWords.saveLog)},
        {Qt::Key_B, aDialogNamed(ui::kHistoryWords.savePicture)},
    };
    for (const auto& [letter, done] : cases) {
        SCOPED_TRACE(QKeySequence(letter).toString().toStdString());
        EXPECT_EQ(controlOf.erase(QKeySequence(letter).toString().at(0)), 1U);
        TakeTheKeys(history, history.stepBack());  // again, after a dialog
        KeyIn(history, letter, Qt::AltModifier);
        EXPECT_TRUE(done()) << history.position()->text().toStdString();
    }
    for (const auto& [letter, control] : controlOf) {
        ADD_FAILURE() << "Alt+" << QString(letter).toStdString() << " of " << control << " untried";
    }
}

// On a screen of 1366x768 logical pixels, at 100 % and 200 % (tests/CMakeLists.txt
// gives it); elsewhere there is no such screen to fit into.
// In German and in English, whose words run longer.
class SmallScreen : public HistoryWindowTest, public ::testing::WithParamInterface<ui::Language> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::primaryScreen()->size() != QSize(1366, 768)) {
            GTEST_SKIP() << "needs a 1366x768 screen";
        }
    }
    HistoryWindow& OpenInTheLanguage()
    {
        Open(ui::Tempo::Sofort);
        window->input().ShowLanguageForThisStart(GetParam());
        return OpenHistory();
    }
    QString Shown(std::string_view german) const { return FromUtf8(ui::Texts(GetParam())(german)); }
    // Whether the label shows all of its text, as it wraps at its width.
    static bool ShowsAll(const QLabel* label)
    {
        const QRect room = label->contentsRect();
        return label->fontMetrics()
                   .boundingRect(QRect(0, 0, room.width(), 10'000), Qt::TextWordWrap, label->text())
                   .height() <= room.height();
    }
};

TEST_P(SmallScreen, TheSuchverlaufAndTheGameFitSideBySideAndTheGameStaysWhereItIs)
{
    Open(ui::Tempo::Sofort);
    window->input().ShowLanguageForThisStart(GetParam());
    const QRect game = window->frameGeometry();
    HistoryWindow& history = OpenHistory();
    EXPECT_EQ(window->frameGeometry(), game);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(history.frameGeometry()))
        << "at " << history.frameGeometry().x() << "," << history.frameGeometry().y() << " "
        << history.frameGeometry().width() << "x" << history.frameGeometry().height();
    EXPECT_FALSE(history.frameGeometry().intersects(game));
    EXPECT_GE(history.size().width(), history.minimumSizeHint().width()) << "not squeezed";
    EXPECT_GE(history.size().height(), history.minimumSizeHint().height());
}

TEST_P(SmallScreen, EveryCounterAndPseudocodeLineShowsWholeWithoutScrollBars)
{
    HistoryWindow& history = OpenInTheLanguage();
    PlaceByHand(42, 11);
    Click(Button(Control::cmdStart));
    QCoreApplication::processEvents();

    QTableWidget* counters = history.counters();
    const QRect cells = counters->viewport()->rect();
    EXPECT_LE(counters->horizontalHeader()->length(), cells.width());
    EXPECT_LE(counters->verticalHeader()->length(), cells.height());
    EXPECT_EQ(counters->horizontalHeaderItem(0)->text(), Shown(ui::kHistoryWords.runColumn));
    EXPECT_EQ(counters->horizontalHeaderItem(1)->text(), Shown(ui::kHistoryWords.sinceNeuColumn));
    EXPECT_TRUE(counters->horizontalHeader()->isVisible());
    const QFontMetrics metrics = counters->fontMetrics();
    for (int row = 0; row < counters->rowCount(); ++row) {
        const QString name = counters->verticalHeaderItem(row)->text();
        EXPECT_LE(metrics.horizontalAdvance(name), counters->verticalHeader()->width()) << name.toStdString();
        for (int column = 0; column < counters->columnCount(); ++column) {
            const QRect cell = counters->visualItemRect(counters->item(row, column));
            EXPECT_TRUE(cells.contains(cell)) << name.toStdString() << " column " << column;
            EXPECT_LE(metrics.horizontalAdvance(counters->item(row, column)->text()), cell.width());
        }
    }
    EXPECT_EQ(Counter(history, 3), QStringLiteral("67356")) << "a long run, long numbers";

    QListWidget* code = history.code();
    ASSERT_EQ(code->count(), static_cast<int>(ui::kPseudocode.size()));
    for (int line = 0; line < code->count(); ++line) {
        const QRect shown = code->visualItemRect(code->item(line));
        EXPECT_TRUE(code->viewport()->rect().contains(shown)) << "line " << line;
        EXPECT_LE(code->fontMetrics().horizontalAdvance(code->item(line)->text()), shown.width())
            << "unwrapped, its indentation kept: line " << line;
    }
}

// The reasons of steps from all over a long run, the longest among them.
TEST_P(SmallScreen, TheReasonsShowWholeAndAStepMessageMovesNothing)
{
    HistoryWindow& history = OpenInTheLanguage();
    PlaceByHand(42, 11);
    Click(Button(Control::cmdStart));
    const std::int64_t last = window->game().record.run.backtrackingSteps;
    for (std::int64_t step = 1; step <= last; step += 997) {
        window->input().Deliver({ui::InputKind::ChooseStep, static_cast<int>(step)});
        EXPECT_TRUE(ShowsAll(history.why())) << "step " << step << ": " << history.why()->text().toStdString();
        EXPECT_TRUE(ShowsAll(history.tried())) << "step " << step << ": " << history.tried()->text().toStdString();
        EXPECT_TRUE(ShowsAll(history.state()));
    }

    std::vector<QRect> before;
    for (const QWidget* control : history.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        before.push_back(control->geometry());
    }
    history.step()->setValue(999'999);
    Click(history.goButton());
    ASSERT_TRUE(history.notice()->isVisible());
    EXPECT_TRUE(ShowsAll(history.notice()));
    QCoreApplication::processEvents();
    std::vector<QRect> after;
    for (const QWidget* control : history.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        after.push_back(control->geometry());
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreen, ::testing::Values(ui::Language::Deutsch, ui::Language::English));

TEST(StoredSettings, ADamagedFileGivesTheDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velmar.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General\ntempo=\xff\xfe\x01rasend\nsuchverlauf=vielleicht\n\x00\x00garbage");
    // Closed first, so that the bytes are in the file when QSettings reads it.
    file.close();
    const QSettings stored(path, QSettings::IniFormat);
    EXPECT_EQ(ReadStoredSettings(stored), ui::Settings{});
}

}  // namespace
}  // namespace velmar::qt
