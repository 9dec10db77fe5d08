#include "frm_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "commands.h"
#include "frm_velmar.h"
#include "while_modal.h"
#include "window_wait.h"

namespace velmar::qt {
namespace {

TEST(InfoDialog, IsLaidOutAsAFixedDialogInTheMiddleOfTheScreen)
{
    const Pictures pictures;
    FrmInfo dialog(nullptr, ui::Texts{}, {}, pictures);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info über Velmar - Problem"));
    EXPECT_EQ(dialog.size(), QSize(428, 162));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog.windowIcon().isNull());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((dialog.geometry().center() - screenCentre).manhattanLength(), 1);

    EXPECT_EQ(dialog.image1()->geometry(), QRect(15, 15, 112, 100));
    EXPECT_FALSE(dialog.image1()->pixmap().isNull()) << "the picture is built in";
    EXPECT_EQ(dialog.image1()->pixmap().size(), dialog.image1()->size()) << "stretched to fill its place";
    EXPECT_TRUE(dialog.image1()->testAttribute(Qt::WA_TransparentForMouseEvents));

    EXPECT_EQ(dialog.label1()->geometry(), QRect(141, 15, 249, 106));
    EXPECT_EQ(dialog.label1()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(dialog.label1()->font().pointSize(), 12);
    EXPECT_TRUE(dialog.label1()->wordWrap());
    const QStringList lines = dialog.label1()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Velmar - Problem"));
    EXPECT_TRUE(lines[0].startsWith(QLatin1Char(' '))) << "the title sits slightly in";
    EXPECT_EQ(lines[2], QStringLiteral("Anregungen an :"));

    EXPECT_EQ(dialog.command1()->geometry(), QRect(189, 123, 89, 33));
    EXPECT_EQ(dialog.command1()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.command1()->isDefault());
    EXPECT_EQ(dialog.command1()->font().pointSize(), 12);
}

class InfoFromTheWindow : public ::testing::Test {
protected:
    InfoFromTheWindow()
    {
        window.show();
        EXPECT_TRUE(WaitUntilExposed(&window));
    }

    // Clicks "Info" and runs `inDialog` once the dialog is up.
    void WithInfoDialog(const std::function<void(FrmInfo&)>& inDialog)
    {
        // Has to exist before the click on the button, which returns only after the dialog has
        // closed.
        const WhileModal modal([&](QDialog& dialog) {
            auto* info = dynamic_cast<FrmInfo*>(&dialog);
            // A failed ASSERT leaves only this lambda, so inDialog never gets a null dialog.
            ASSERT_NE(info, nullptr);
            inDialog(*info);
        });
        QTest::mouseClick(window.controls().button(Control::cmdInfo), Qt::LeftButton);
        // Without this check a dialog that never appeared would let the test pass with none of its
        // inner checks run.
        EXPECT_TRUE(modal.ran());
    }

    FrmVelmar window;
};

TEST_F(InfoFromTheWindow, EnterClosesTheDialogAndEscapeDoesNot)
{
    WithInfoDialog([](FrmInfo& dialog) {
        EXPECT_EQ(dialog.focusWidget(), dialog.command1()) << "OK takes the focus";
        // Escape is tried first, while the dialog is still open; Return then closes it.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(InfoFromTheWindow, DoubleClickOnTheTextShowsCheckUntilTheNextDoubleClick)
{
    QAbstractButton* check = window.controls().button(Control::cmdCheck);
    WithInfoDialog([](FrmInfo& dialog) { QTest::mouseDClick(dialog.label1(), Qt::LeftButton); });
    EXPECT_TRUE(check->isVisible());

    QTest::mouseClick(window.controls().button(Control::cmdClear), Qt::LeftButton);
    EXPECT_TRUE(check->isVisible()) << "\"Neu\" leaves it";

    // The same gesture a second time hides the button again, so it works as a switch.
    WithInfoDialog([](FrmInfo& dialog) { QTest::mouseDClick(dialog.label1(), Qt::LeftButton); });
    EXPECT_FALSE(check->isVisible());
}

TEST_F(InfoFromTheWindow, EndeClosesTheWindow)
{
    QTest::mouseClick(window.controls().button(Control::cmdExit), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.game().bUnloaded);
}

// The resident memory of this process in kB, or -1 where the system does not tell.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    // Reads word by word: from "VmRSS:   51234 kB" the loop meets the label and then takes 51234.
    // If the label never comes, the stream ends and the result is -1.
    while (status >> field) {
        if (field == "VmRSS:") {
            long kilobytes = -1;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}

TEST(InfoDialogMemory, ThousandShowingsLeaveTheResidentMemoryWhereItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose";
#endif
    if (ResidentKilobytes() < 0) {
        GTEST_SKIP() << "no /proc/self/status on this system";
    }
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "the growth shows under X11 only: real_window_info_memory runs this there";
    }
    FrmVelmar window;
    const auto showAndClose = [&window] {
        // The timer has to be set first. cmdInfo_Click blocks while the dialog is open, and the
        // zero timer fires inside the dialog's event loop to press its OK. In the opposite order
        // nothing would close the dialog.
        QTimer::singleShot(0, &window, [&window] { Command1_Click(window.game()); });
        cmdInfo_Click(window.game());
    };
    for (int i = 0; i < 100; ++i) {
        showAndClose();  // the first showings fill the caches of fonts and styles
    }
    const long before = ResidentKilobytes();
    for (int i = 0; i < 1000; ++i) {
        showAndClose();
    }
    const long grown = ResidentKilobytes() - before;
    std::printf("resident memory after 1,000 more showings: %+ld kB\n", grown);
    // 1024 kB over 1000 showings allows about 1 kB each; a loss of 2 kB per showing would already
    // fail.
    EXPECT_LT(grown, 1024);
}

}  // namespace
}  // namespace velmar::qt
