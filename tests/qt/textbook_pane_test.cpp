#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <gif_lib.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include "frm_velmar.h"
#include "paced_window.h"
#include "textbook_lesson.h"
#include "units.h"

namespace velmar::qt {
namespace {

using ui::HistorySearch;

// The Suchverlauf's textbook pane, chosen and set through its controls as a player does.
class TextbookPaneTest : public PacedWindowTest {
protected:
    TextbookPane& OpenTextbook(ui::Tempo tempo, HistorySearch search, int n, bool all)
    {
        Open(tempo);
        Key(Qt::Key_V);
        QCoreApplication::processEvents();
        history = window->history();
        EXPECT_NE(history, nullptr);
        Choose(search, n, all);
        return *history->textbook();
    }
    void Choose(HistorySearch search, int n, bool all)
    {
        QComboBox* combo = history->textbook()->isVisible() ? history->textbook()->search() : history->search();
        combo->setCurrentIndex(static_cast<int>(search));
        emit combo->activated(static_cast<int>(search));
        TextbookPane& pane = *history->textbook();
        pane.size()->setValue(n);
        if (pane.all()->isChecked() != all) {
            Click(pane.all());
        }
        QCoreApplication::processEvents();
    }
    TextbookPane& pane() const { return *history->textbook(); }
    ui::TextbookLesson& lesson() { return history->textbook()->lesson(); }
    QString Position() const { return pane().position()->text(); }
    void KeyInPane(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        history->activateWindow();
        ASSERT_TRUE(WaitUntilActive(history));
        focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    static QString Cell(const QTableWidget* table, int row, int column)
    {
        const QTableWidgetItem* item = table->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    // Each counter's number by its name.
    static std::map<QString, QString> Counters(const QTableWidget* table)
    {
        std::map<QString, QString> counters;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column + 1 < table->columnCount(); column += 2) {
                if (!Cell(table, row, column).isEmpty()) {
                    counters[Cell(table, row, column)] = Cell(table, row, column + 1);
                }
            }
        }
        return counters;
    }

    HistoryWindow* history = nullptr;
};

TEST_F(TextbookPaneTest, ChoosingATextbookSearchShowsItsPaneInTheSameWindowAndVelmarsSucheBringsTheOldOneBack)
{
    Open(ui::Tempo::Langsam);
    const QRect game = window->frameGeometry();
    Key(Qt::Key_V);
    QCoreApplication::processEvents();
    history = window->history();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->search()->currentText(), QStringLiteral("Velmars Suche"));
    EXPECT_FALSE(pane().isVisible());

    Choose(HistorySearch::Rows, 4, true);
    EXPECT_TRUE(pane().isVisible());
    EXPECT_FALSE(history->state()->isVisible()) << "Velmar's pane is hidden meanwhile";
    EXPECT_FALSE(history->board()->isVisible());
    EXPECT_EQ(pane().title()->text(), QStringLiteral("Eine Dame je Zeile, 4 × 4, alle Lösungen"));
    EXPECT_EQ(pane().state()->text(), QStringLiteral("Schritt 0 von 16"));
    EXPECT_EQ(pane().solve()->text(), QStringLiteral("Lösung"));
    EXPECT_TRUE(pane().solve()->isEnabled());
    EXPECT_FALSE(pane().stop()->isEnabled());
    EXPECT_EQ(pane().tree()->accessibleDescription(), QStringLiteral("Knoten 0: leeres Brett"));
    EXPECT_EQ(pane().slider()->maximum(), 17) << "step 0 to 16, and the run's end";

    Choose(HistorySearch::ForwardChecking, 5, false);
    EXPECT_EQ(pane().title()->text(), QStringLiteral("Mit Vorausschau, 5 × 5, die erste Lösung"));
    EXPECT_EQ(pane().search()->currentText(), QStringLiteral("Mit Vorausschau"));

    pane().search()->setCurrentIndex(0);
    emit pane().search()->activated(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane().isVisible());
    EXPECT_TRUE(history->state()->isVisible());
    EXPECT_TRUE(history->board()->isVisible());
    EXPECT_EQ(history->state()->text(), QStringLiteral("Noch kein Suchlauf seit dem Start oder \"Neu\"."));
    EXPECT_EQ(window->frameGeometry(), game) << "the main window stays where it is";
    EXPECT_EQ(window->game().iAnzahl, 0);
}

// One run walked by the pane's buttons and keys, each checked against where it should stand.
TEST_F(TextbookPaneTest, ItsButtonsAndKeysWalkTheStepsAndTeilschritteAndLeaveTheGameAlone)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::Rows, 4, true);
    const struct {
        std::function<void()> input;
        QString position;
        const char* what;
    } walk[] = {
        {[&] { KeyInPane(textbook.code(), Qt::Key_Period); }, QStringLiteral("Schritt 0, Teilschritt 1 von 2"), "."},
        {[&] { KeyInPane(textbook.stack(), Qt::Key_E); }, QStringLiteral("Schritt 1"), "E"},
        {[&] { Click(textbook.stepForward()); }, QStringLiteral("Schritt 2"), "Schritt vor"},
        {[&] { KeyInPane(textbook.solve(), Qt::Key_E, Qt::ShiftModifier); }, QStringLiteral("Schritt 1"), "Shift+E"},
        {[&] { Click(textbook.subStepForward()); }, QStringLiteral("Schritt 1, Teilschritt 1 von 8"),
         "Teilschritt vor"},
        {[&] { Click(textbook.subStepBack()); }, QStringLiteral("Schritt 1"), "Teilschritt zurück"},
        {[&] { KeyInPane(textbook.comparison(), Qt::Key_Comma); }, QStringLiteral("Schritt 0, Teilschritt 2 von 2"),
         ","},
        {[&] { Click(textbook.runEnd()); }, QStringLiteral("Ende des Laufs"), "Ende des Laufs"},
        {[&] { Click(textbook.stepBack()); }, QStringLiteral("Schritt 16"), "Schritt zurück"},
        {[&] {
             textbook.step()->setValue(2);
             Click(textbook.goButton());
         },
         QStringLiteral("Schritt 2"), "Gehe zu"},
        {[&] { textbook.slider()->setValue(5); }, QStringLiteral("Schritt 5"), "slider"},
    };
    for (const auto& [input, position, what] : walk) {
        SCOPED_TRACE(what);
        input();
        EXPECT_EQ(Position(), position);
    }
    textbook.step()->setValue(2);
    Click(textbook.goButton());
    EXPECT_EQ(textbook.state()->text(), QStringLiteral("Schritt 2 von 16"));
    EXPECT_EQ(textbook.code()->currentItem()->text().trimmed(), QStringLiteral("setze eine Dame auf (zeile, spalte)"));
    EXPECT_EQ(textbook.why()->text(), QStringLiteral("Keine Dame bedroht Zeile 2, Spalte 3: die Dame kommt dorthin."));
    ASSERT_EQ(textbook.stack()->count(), 2);
    EXPECT_EQ(textbook.stack()->item(1)->text(),
              QStringLiteral("Setze(zeile = 2): spalte = 3, Dame gesetzt, probiert 1, 2"));
    const std::map<QString, QString> counters = Counters(textbook.counters());
    EXPECT_EQ(counters.at(QStringLiteral("Damen gesetzt")), QStringLiteral("2"));
    EXPECT_EQ(counters.at(QStringLiteral("Felder geprüft")), QStringLiteral("4"));
    EXPECT_EQ(counters.at(QStringLiteral("Vergleiche mit einer Dame")), QStringLiteral("3"));
    EXPECT_EQ(textbook.tree()->accessibleDescription(),
              QStringLiteral("Knoten 2: Zeile 2, Spalte 3; Pfad: Spalten 1, 3"));
    EXPECT_EQ(std::ranges::count(textbook.board()->shapes(), ui::ShapeKind::Disc, &ui::Shape::kind), 2)
        << "two queens on the pane's board";
    EXPECT_EQ(window->game().record.run.backtrackingSteps, 0) << "E stepped the lesson, not the game";
    EXPECT_EQ(window->game().iAnzahl, 0);

    textbook.step()->setFocus(Qt::TabFocusReason);
    textbook.step()->selectAll();
    KeyInPane(textbook.step(), Qt::Key_E);
    EXPECT_EQ(Position(), QStringLiteral("Schritt 2")) << "E in the step field is a letter of \"Ende\"";
    EXPECT_EQ(textbook.step()->text(), QStringLiteral("e"));
    EXPECT_EQ(window->game().record.run.backtrackingSteps, 0);

    // The game's other keys work here as in Velmar's pane.
    const ui::Tempo tempo = window->input().tempo();
    KeyInPane(textbook.code(), Qt::Key_Plus);
    EXPECT_NE(window->input().tempo(), tempo) << "+ is faster";
    KeyInPane(textbook.code(), Qt::Key_V);
    EXPECT_FALSE(history->isVisible()) << "V closes the Suchverlauf";
}

TEST_F(TextbookPaneTest, LoesungPlaysAtTheTempoUntilStopOrEscapeAndAtSofortGoesToTheEnd)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::Rows, 4, true);
    Click(textbook.solve());
    EXPECT_TRUE(textbook.stop()->isEnabled());
    EXPECT_FALSE(textbook.solve()->isEnabled());
    clock.now += milliseconds(600);  // two Teilschritte at Langsam
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Position() == QStringLiteral("Schritt 0, Teilschritt 2 von 2"); }, kWindowWaitMs))
        << Position().toStdString();
    KeyInPane(textbook.tree(), Qt::Key_Escape);
    EXPECT_FALSE(textbook.stop()->isEnabled());
    EXPECT_EQ(textbook.solve()->text(), QStringLiteral("Weiter"));
    clock.now += milliseconds(600);
    QTest::qWait(50);
    EXPECT_EQ(Position(), QStringLiteral("Schritt 0, Teilschritt 2 von 2")) << "stopped";

    Click(textbook.solve());
    Click(textbook.stop());
    EXPECT_FALSE(textbook.stop()->isEnabled());

    Item(QStringLiteral("Sofort"))->trigger();
    Click(textbook.solve());
    EXPECT_EQ(Position(), QStringLiteral("Ende des Laufs"));
    EXPECT_FALSE(textbook.solve()->isEnabled());
    EXPECT_EQ(Counters(textbook.counters()).at(QStringLiteral("Lösungen gefunden")), QStringLiteral("2"));
}

TEST_F(TextbookPaneTest, AClickOnTheTreeGoesToThatNodeAndItsKeysWalkAndZoomIt)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::Rows, 4, true);
    Click(textbook.runEnd());
    const ui::TreeShapes shapes = textbook.tree()->CompleteShapes();
    ASSERT_GE(shapes.marks.size(), 17U) << "the whole tree of 4 × 4 in view";
    // Only the nodes up to the current one are drawn: from the last one back.
    for (const std::size_t i : {shapes.marks.size() - 1, std::size_t{5}, std::size_t{0}}) {
        const ui::TreeMark& mark = shapes.marks.at(i);
        SCOPED_TRACE(mark.node);
        QTest::mouseClick(textbook.tree(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(mark.left + mark.size / 2, mark.top + mark.size / 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(Position(), QStringLiteral("Schritt %1").arg(mark.node));
        EXPECT_TRUE(textbook.tree()->accessibleDescription().startsWith(QStringLiteral("Knoten %1").arg(mark.node)));
    }

    Choose(HistorySearch::Rows, 8, true);
    textbook.step()->setValue(40);
    Click(textbook.goButton());
    const ui::Tempo tempo = window->input().tempo();
    const struct {
        Qt::Key key;
        QString state;
    } walk[] = {
        {Qt::Key_Up, QStringLiteral("Schritt 1 von 2056")},     {Qt::Key_Right, QStringLiteral("Schritt 228 von 2056")},
        {Qt::Key_Down, QStringLiteral("Schritt 229 von 2056")}, {Qt::Key_Up, QStringLiteral("Schritt 228 von 2056")},
        {Qt::Key_Left, QStringLiteral("Schritt 1 von 2056")},
    };
    for (const auto& [key, state] : walk) {
        KeyInPane(textbook.tree(), key);
        EXPECT_EQ(textbook.state()->text(), state) << QKeySequence(key).toString().toStdString();
    }
    const int zoom = lesson().tree().zoom();
    ASSERT_GT(zoom, 0) << "8 × 8 starts zoomed in on the current node";
    KeyInPane(textbook.tree(), Qt::Key_Minus);
    EXPECT_EQ(lesson().tree().zoom(), zoom - 1);
    EXPECT_EQ(window->input().tempo(), tempo) << "Minus in the tree zooms it out, the tempo stays";
    Click(textbook.zoomIn());
    EXPECT_EQ(lesson().tree().zoom(), zoom);
    Click(textbook.zoomOut());
    EXPECT_EQ(lesson().tree().zoom(), zoom - 1);
    EXPECT_TRUE(lesson().tree().following());
    QWheelEvent wheel(QPointF(20, 20), textbook.tree()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(textbook.tree(), &wheel);
    EXPECT_FALSE(lesson().tree().following()) << "the wheel scrolls the tree away from the current node";
    KeyInPane(textbook.tree(), Qt::Key_Home);
    EXPECT_TRUE(lesson().tree().following()) << "Pos1 has it follow again";
    EXPECT_EQ(textbook.zoomIn()->accessibleName(), QStringLiteral("Baum vergrößern"));
    EXPECT_EQ(textbook.tree()->accessibleName(), QStringLiteral("Suchbaum"));
}

TEST_F(TextbookPaneTest, TheComparisonShowsEachSearchsFiguresUnderTheirGroups)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::ForwardChecking, 4, false);
    const QTableWidget* table = textbook.comparison();
    ASSERT_EQ(table->rowCount(), 6) << "a heading and the two textbook searches, to the first and to all";
    EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("Bis zur ersten Lösung"));
    EXPECT_EQ(table->columnSpan(0, 0), table->columnCount());
    EXPECT_EQ(Cell(table, 3, 0), QStringLiteral("Alle Lösungen"));
    EXPECT_EQ(Cell(table, 2, 0), QStringLiteral("Mit Vorausschau"));
    EXPECT_EQ(Cell(table, 2, 1), QStringLiteral("8")) << "placements to its first solution";
    EXPECT_EQ(Cell(table, 2, 2), QStringLiteral("18")) << "squares tested";
    EXPECT_EQ(Cell(table, 4, 0), QStringLiteral("Eine Dame je Zeile"));
    EXPECT_EQ(Cell(table, 4, 1), QStringLiteral("16")) << "placements to all solutions";
    EXPECT_EQ(table->horizontalHeaderItem(1)->text().simplified(), QStringLiteral("Damen gesetzt"));

    Choose(HistorySearch::Rows, 4, false);
    EXPECT_EQ(Counters(textbook.counters()).size(), lesson().View().page.counters.size())
        << "no counter of the other search stays";
    Choose(HistorySearch::ForwardChecking, 8, false);
    const ui::LessonView view = lesson().View();
    ASSERT_EQ(view.comparison.size(), 3U) << "at 8 × 8 Velmar's search too";
    ASSERT_EQ(table->rowCount(), 7) << "Velmar's search stops at its first solution: not among all solutions";
    EXPECT_TRUE(Cell(table, 3, 0).startsWith(QStringLiteral("Velmars Suche")));
    for (std::size_t i = 0; i < view.comparison.size(); ++i) {
        const ui::ComparisonRow& row = view.comparison[i];
        for (std::size_t figure = 0; figure < row.first.size(); ++figure) {
            EXPECT_EQ(Cell(table, 1 + static_cast<int>(i), 1 + static_cast<int>(figure)), FromUtf8(row.first[figure]));
            if (i < 2) {
                EXPECT_EQ(Cell(table, 5 + static_cast<int>(i), 1 + static_cast<int>(figure)),
                          FromUtf8(row.all[figure]));
            }
        }
    }
    EXPECT_EQ(Cell(table, 4, 0), QStringLiteral("Alle Lösungen"));
}

// Reads a GIF back with giflib: its pictures, their delays, and a pixel's colour.
class ReadGif {
public:
    explicit ReadGif(const QString& path)
    {
        int error = 0;
        file_ = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
        if (file_ != nullptr && DGifSlurp(file_) != GIF_OK) {
            DGifCloseFile(file_, &error);
            file_ = nullptr;
        }
    }
    ~ReadGif()
    {
        int error = 0;
        if (file_ != nullptr) {
            DGifCloseFile(file_, &error);
        }
    }
    ReadGif(const ReadGif&) = delete;
    ReadGif& operator=(const ReadGif&) = delete;

    bool ok() const { return file_ != nullptr; }
    int pictures() const { return file_->ImageCount; }
    QSize size() const { return {file_->SWidth, file_->SHeight}; }
    int Delay(int picture) const
    {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(file_, picture, &control);
        return control.DelayTime;
    }
    QColor Pixel(int picture, int x, int y) const
    {
        const SavedImage& image = file_->SavedImages[picture];
        const ColorMapObject* palette =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : file_->SColorMap;
        const GifColorType colour = palette->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
        return {colour.Red, colour.Green, colour.Blue};
    }
    bool LoopsForEver() const
    {
        for (int i = 0; i < file_->SavedImages[0].ExtensionBlockCount; ++i) {
            const ExtensionBlock& block = file_->SavedImages[0].ExtensionBlocks[i];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                QByteArray(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
                return true;
            }
        }
        return false;
    }

private:
    GifFileType* file_ = nullptr;
};

TEST_F(TextbookPaneTest, TheGifHasAPictureForEachStepOfThePlanTheBoardPaintedAsInThePaneAndTheTreeBeside)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::ForwardChecking, 4, false);
    const ui::GifPlan plan = ui::PlanGif(lesson().run());
    QTemporaryDir folder;
    const int cell = 160 / 4;
    for (const bool withTree : {false, true}) {
        SCOPED_TRACE(withTree ? "with the tree" : "the board alone");
        if (textbook.gifWithTree()->isChecked() != withTree) {
            Click(textbook.gifWithTree());
        }
        const QString path = folder.filePath(withTree ? QStringLiteral("tree.gif") : QStringLiteral("board.gif"));
        ASSERT_TRUE(textbook.SaveGif(path));
        const ReadGif gif(path);
        ASSERT_TRUE(gif.ok());
        EXPECT_EQ(gif.pictures(), static_cast<int>(plan.steps.size()));
        const int board = ui::TextbookBoardSize(4);
        EXPECT_EQ(gif.size(), withTree ? QSize(board + 8 + 320, 200) : QSize(board, board));
        EXPECT_TRUE(gif.LoopsForEver());
        EXPECT_EQ(gif.Delay(0), plan.delayCentiseconds);
        EXPECT_EQ(gif.Delay(gif.pictures() - 1), plan.lastDelayCentiseconds);
        // Row 1, column 2: a dark square at the start, the first solution's queen at the end.
        EXPECT_EQ(gif.Pixel(0, cell + cell / 2, cell / 2), ToQColor(kDarkSquareColour));
        EXPECT_EQ(gif.Pixel(gif.pictures() - 1, cell + cell / 2, cell / 2), ToQColor(layout::kDameFill.front()));
        if (withTree) {
            EXPECT_EQ(gif.Pixel(0, board + 8 + 2, 2), ToQColor(ui::kTreeGround)) << "the tree's ground beside";
        }
    }
}

TEST_F(TextbookPaneTest, TheTreeAsSvgTheLogAndTheLinkGoWhereTheLessonNeedsThem)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::Rows, 4, true);
    Click(textbook.runEnd());
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("baum.svg"));
    ASSERT_TRUE(textbook.SaveTree(picture));
    QFile svg(picture);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int discs = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("circle")) {
            ++discs;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(discs, static_cast<int>(textbook.tree()->CompleteShapes().marks.size()));
    EXPECT_GE(discs, 17) << "every node of the 4 × 4 run";

    const QString log = folder.filePath(QStringLiteral("lauf.txt"));
    ASSERT_TRUE(textbook.SaveLog(log));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Velmar "))) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Eine Dame je Zeile")));

    textbook.step()->setValue(2);
    Click(textbook.goButton());
    textbook.CopyLink();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("velmar --suche zeilen --n 4 --alle --schritt 2"));
    EXPECT_EQ(textbook.notice()->text(), QStringLiteral("Der Link zu diesem Stand ist in der Zwischenablage."));
}

TEST_F(TextbookPaneTest, EachUnderlinedLetterOfThePaneIsItsOwnAndTakesTheFocusThere)
{
    TextbookPane& textbook = OpenTextbook(ui::Tempo::Langsam, HistorySearch::Rows, 4, true);
    std::map<QChar, QWidget*> controlOf;
    for (QWidget* control : textbook.findChildren<QWidget*>()) {
        QString text;
        QWidget* focus = control;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && label->buddy()) {
            text = label->text();
            focus = label->buddy();
        }
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0) {
            const QChar letter = text.at(at + 1).toUpper();
            EXPECT_FALSE(controlOf.contains(letter)) << "Alt+" << QString(letter).toStdString() << " twice";
            controlOf[letter] = focus;
        }
    }
    EXPECT_GE(controlOf.size(), 15U);
    for (const Qt::Key letter : {Qt::Key_B, Qt::Key_W, Qt::Key_S}) {
        SCOPED_TRACE(QKeySequence(letter).toString().toStdString());
        KeyInPane(textbook.stepBack(), letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget()->focusProxy() != nullptr ? QApplication::focusWidget()->focusProxy()
                                                                       : QApplication::focusWidget(),
                  controlOf.at(QKeySequence(letter).toString().at(0)));
    }
}

// On a screen of 1366x768 (tests/CMakeLists.txt gives it), in German and in English.
class TextbookSmallScreen : public TextbookPaneTest, public ::testing::WithParamInterface<ui::Language> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::primaryScreen()->size() != QSize(1366, 768)) {
            GTEST_SKIP() << "needs a 1366x768 screen";
        }
    }
    static bool ShowsAll(const QLabel* label)
    {
        const QRect room = label->contentsRect();
        return label->fontMetrics()
                   .boundingRect(QRect(0, 0, room.width(), 10'000), Qt::TextWordWrap, label->text())
                   .height() <= room.height();
    }
    static void ExpectEveryCellInView(const QTableWidget* table)
    {
        const QRect cells = table->viewport()->rect();
        const QFontMetrics metrics = table->fontMetrics();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                if (item == nullptr || table->columnSpan(row, column) != 1) {
                    continue;
                }
                const QRect cell = table->visualItemRect(item);
                EXPECT_TRUE(cells.contains(cell)) << item->text().toStdString();
                const QRect text =
                    metrics.boundingRect(QRect(0, 0, cell.width(), 10'000), Qt::TextWordWrap, item->text());
                EXPECT_LE(text.width(), cell.width()) << item->text().toStdString();
                EXPECT_LE(text.height(), cell.height()) << "wrapped whole: " << item->text().toStdString();
            }
        }
    }
};

TEST_P(TextbookSmallScreen, AllSolutionsOfTwelveByTwelveFitBesideTheGameWithEveryPartWhole)
{
    Open(ui::Tempo::Sofort);
    window->input().ShowLanguageForThisStart(GetParam());
    const QRect game = window->frameGeometry();
    Key(Qt::Key_V);
    QCoreApplication::processEvents();
    history = window->history();
    ASSERT_NE(history, nullptr);
    Choose(HistorySearch::ForwardChecking, 8, true);
    QCoreApplication::processEvents();  // the window takes its size
    EXPECT_TRUE(window->screen()->availableGeometry().contains(history->frameGeometry()))
        << "8 × 8, with Velmar's search in the comparison: " << history->frameGeometry().height() << " high";
    ExpectEveryCellInView(pane().comparison());
    Choose(HistorySearch::Rows, 12, true);
    QCoreApplication::processEvents();
    TextbookPane& textbook = pane();

    EXPECT_EQ(window->frameGeometry(), game);
    const QRect frame = history->frameGeometry();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(frame))
        << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_FALSE(frame.intersects(game)) << "the game's right edge at " << game.right() << ", the Suchverlauf from "
                                         << frame.left();
    EXPECT_GE(history->width(), history->minimumSizeHint().width()) << "not squeezed";
    EXPECT_GE(history->height(), history->minimumSizeHint().height());

    const std::int64_t last = lesson().run().lastStep();
    for (std::int64_t step = 1; step <= last + 1; step += last / 7) {
        window->input().Deliver({ui::InputKind::LessonStep, static_cast<int>(std::min(step, ui::kHighestStep + 1))});
        for (const QLabel* label : {textbook.state(), textbook.why(), textbook.title(), textbook.position()}) {
            EXPECT_TRUE(ShowsAll(label)) << "step " << step << ": " << label->text().toStdString();
        }
        ExpectEveryCellInView(textbook.counters());
    }
    window->input().Deliver({ui::InputKind::Lesson, static_cast<int>(ui::LessonAction::RunEnd)});
    ExpectEveryCellInView(textbook.counters());
    ExpectEveryCellInView(textbook.comparison());
    const QHeaderView* headings = textbook.comparison()->horizontalHeader();
    EXPECT_LE(headings->length(), textbook.comparison()->viewport()->width());

    QListWidget* code = textbook.code();
    for (const HistorySearch search : {HistorySearch::Rows, HistorySearch::ForwardChecking}) {
        Choose(search, 12, true);
        for (int line = 0; line < code->count(); ++line) {
            const QRect shown = code->visualItemRect(code->item(line));
            EXPECT_TRUE(code->viewport()->rect().contains(shown)) << "line " << line;
            EXPECT_LE(code->fontMetrics().horizontalAdvance(code->item(line)->text()), shown.width())
                << "unwrapped, its indentation kept: line " << line;
        }
    }
    Click(textbook.runEnd());
    Click(textbook.stepForward());
    EXPECT_FALSE(textbook.notice()->text().isEmpty()) << "no step after the run's end";
    EXPECT_TRUE(ShowsAll(textbook.notice())) << textbook.notice()->text().toStdString();
    EXPECT_EQ(history->frameGeometry(), frame) << "a notice moves nothing";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextbookSmallScreen,
                         ::testing::Values(ui::Language::Deutsch, ui::Language::English));

}  // namespace
}  // namespace velmar::qt
