/*
 * Checks what assistive software is told about the game window: names, roles, descriptions, focus
 * state and the list of children. The fixture opens an active window, the tests change the game
 * through handlers, clicks or keys, and two helpers ask Qt for the accessible side of a widget.
 * The expected texts count rows and columns from 1, while the code counts from 0. After queens are
 * placed or cleared, the event loop has to run once before the texts are read.
 */
#include "accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "frm_velmar.h"
#include "placement.h"
#include "window_wait.h"

namespace velmar::qt {
namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    // Qt owns the interface and keeps one per object, so callers must not delete it, and comparing
    // two of these pointers tells whether they describe the same widget.
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest()
    {
        window.show();
        window.activateWindow();
        // EXPECT is used because ASSERT returns from its function, which a constructor does not
        // allow. The focus checks below depend on the window being active.
        EXPECT_TRUE(WaitUntilActive(&window));
    }
    // Both arguments count from 0: Feld(2, 4) is index 2 * 8 + 4 = 20.
    FeldLabel* Feld(int zeile, int spalte) const { return window.controls().felder.at(zeile * 8 + spalte); }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    FrmVelmar window{ui::Tempo::Sofort};
};

TEST_F(AccessibilityTest, SquaresSayWhereTheyAreAndWhatStandsOnThem)
{
    EXPECT_EQ(Name(Feld(0, 0)), QStringLiteral("Zeile 1, Spalte 1: frei"));
    EXPECT_EQ(Name(Feld(7, 4)), QStringLiteral("Zeile 8, Spalte 5: frei"));
    EXPECT_EQ(Accessible(Feld(0, 0))->role(), QAccessible::Cell);

    cmdSetzen_Click(window.game());
    Feld_Click(window.game(), FeldOf(2, 4));
    // Numbers follow the order of placing, so (2,4) holds queen 1 although (0,0) lies in an
    // earlier row.
    Feld_Click(window.game(), FeldOf(0, 0));
    QCoreApplication::processEvents();  // the markers reach their squares
    EXPECT_EQ(Name(Feld(2, 4)), QStringLiteral("Zeile 3, Spalte 5: Dame 1"));
    EXPECT_EQ(Name(Feld(0, 0)), QStringLiteral("Zeile 1, Spalte 1: Dame 2"));

    QTest::mouseClick(window.controls().chkColor(), Qt::LeftButton);
    EXPECT_EQ(Name(Feld(2, 4)), QStringLiteral("Zeile 3, Spalte 5: Dame 1, besetzt"));
    // (2,0) shares its row with queen 1 and its column with queen 2. (1,2) is one row and two
    // columns away from both, so neither reaches it.
    EXPECT_EQ(Name(Feld(2, 0)), QStringLiteral("Zeile 3, Spalte 1: frei, besetzt"));
    EXPECT_EQ(Name(Feld(1, 2)), QStringLiteral("Zeile 2, Spalte 3: frei")) << "not taken by either queen";

    QTest::mouseClick(window.controls().button(Control::cmdClear), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Name(Feld(2, 4)), QStringLiteral("Zeile 3, Spalte 5: frei"));
}

TEST_F(AccessibilityTest, MarkersSayTheirNumberColourAndPlace)
{
    const QStringList names = {"Dame 1, weiß", "Dame 2, gelb",   "Dame 3, orange",     "Dame 4, rot",
                               "Dame 5, grün", "Dame 6, türkis", "Dame 7, dunkelblau", "Dame 8, schwarz"};
    for (int i = 0; i < kQueens; ++i) {
        EXPECT_EQ(Name(window.controls().damen.at(i)), names.at(i));
        EXPECT_EQ(Accessible(window.controls().damen.at(i))->text(QAccessible::Description),
                  QStringLiteral("neben dem Brett"));
    }
    cmdSetzen_Click(window.game());
    Feld_Click(window.game(), FeldOf(6, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(Accessible(window.controls().damen[0])->text(QAccessible::Description),
              QStringLiteral("auf Zeile 7, Spalte 2"));
}

TEST_F(AccessibilityTest, TheBoardsFrameIsTheFocus)
{
    BoardCursor* board = window.controls().board;
    board->setFocus();
    ASSERT_TRUE(board->hasFocus());
    // The board widget holds the keyboard focus itself and reports the framed square as its
    // focused child.
    EXPECT_EQ(Accessible(board)->focusChild(), Accessible(Feld(0, 0)));
    EXPECT_TRUE(Accessible(Feld(0, 0))->state().focused);

    Key(Qt::Key_Down);
    Key(Qt::Key_Right);

    EXPECT_EQ(Accessible(board)->focusChild(), Accessible(Feld(1, 1)));
    EXPECT_TRUE(Accessible(Feld(1, 1))->state().focused);
    EXPECT_FALSE(Accessible(Feld(0, 0))->state().focused);
    window.controls().button(Control::cmdStart)->setFocus();
    EXPECT_FALSE(Accessible(Feld(1, 1))->state().focused) << "only while the board has the focus";
}

TEST_F(AccessibilityTest, TheHiddenCheckButtonIsNotThereUntilShown)
{
    QAccessibleInterface* frame = Accessible(&window);
    const auto children = [frame] {
        QList<QObject*> objects;
        for (int i = 0; i < frame->childCount(); ++i) {
            objects << frame->child(i)->object();
            // Index and child must agree in both directions, also after a button has joined the
            // list.
            EXPECT_EQ(frame->indexOfChild(frame->child(i)), i);
        }
        return objects;
    };
    QAbstractButton* check = window.controls().button(Control::cmdCheck);
    EXPECT_FALSE(children().contains(check));
    EXPECT_TRUE(children().contains(window.controls().button(Control::cmdStop))) << "disabled is still there";
    check->show();
    EXPECT_TRUE(children().contains(check));
}

}  // namespace
}  // namespace velmar::qt
