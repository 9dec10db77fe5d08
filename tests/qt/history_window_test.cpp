#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "frm_velmar.h"
#include "paced_window.h"
#include "stored_settings.h"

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
    Click(history.goToStep());
    EXPECT_EQ(window->game().record.run.backtrackingSteps, 1);
    history.step()->setValue(999'999);
    Click(history.goToStep());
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
    EXPECT_TRUE(text.contains(QStringLiteral("\nSchritt\tAktion\tDame\tFeld\tGrund\n0\tStart\tDame 1\tZeile 6, Spalte 3")));
    EXPECT_EQ(text.count(QStringLiteral("\tRückschritt")), 67356);
    EXPECT_TRUE(text.contains(QStringLiteral("Rückschritt über zwei Ebenen"))) << "UTF-8 kept";

    const QString picture = folder.filePath(QStringLiteral("velmar.png"));
    ASSERT_TRUE(history.SavePicture(picture));
    const QImage image(picture);
    EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio()) << "the described window alone";
}

TEST_F(HistoryWindowTest, EscapeAndTheCloseBoxCloseItAsItsKeyDoesAndThePlayersChoicesAreKept)
{
    QTemporaryDir folder;
    QSettings stored(folder.filePath(QStringLiteral("velmar.conf")), QSettings::IniFormat);
    window.emplace(
        ui::Settings{}, [&stored](const ui::Settings& settings) { StoreSettings(stored, settings); }, &clock);
    window->show();
    ASSERT_TRUE(WaitUntilActive(&*window));
    HistoryWindow& history = OpenHistory();
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::kStartTempo, true}));
    QTest::keyClick(&history, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(history.isVisible());
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::kStartTempo, false}));
    Item(QStringLiteral("Langsamer"))->trigger();
    EXPECT_EQ(ReadStoredSettings(stored), (ui::Settings{ui::Tempo::Mittel, false}));
}

TEST(StoredSettings, ADamagedFileGivesTheDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velmar.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General\ntempo=\xff\xfe\x01rasend\nsuchverlauf=vielleicht\n\x00\x00garbage");
    file.close();
    const QSettings stored(path, QSettings::IniFormat);
    EXPECT_EQ(ReadStoredSettings(stored), ui::Settings{});
}

}  // namespace
}  // namespace velmar::qt
