#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "commands.h"
#include "frm_info.h"
#include "frm_velmar.h"
#include "placement.h"
#include "units.h"
#include "while_modal.h"

namespace velmar::qt {
namespace {

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double Luminance(const QColor& colour)
{
    // Undoes the gamma curve of one colour channel in 0..1, because luminance adds up linear
    // light: a straight part near black, a power curve above it.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    // Sorted first, so the order of the arguments does not matter and the ratio is at least 1.
    // Black against white gives 1.05 / 0.05 = 21, equal colours give 1.
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The strongest contrast between the background at the top left corner of
// `area` and anything drawn in it: for a text, its strokes against its ground.
double TextContrast(const QImage& image, const QRect& area)
{
    // Two pixels in from the corner, so an edge line is not taken for the ground; no stroke may
    // cover that pixel. The area is used as image pixels, so a widget's geometry fits only at a
    // device pixel ratio of 1.
    const QColor ground = image.pixelColor(area.topLeft() + QPoint(2, 2));
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            strongest = std::max(strongest, Contrast(ground, image.pixelColor(x, y)));
        }
    }
    return strongest;
}

QPalette DarkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

// The base constructor runs before the test body, so windows built there start out with the dark
// palette. The destructor puts the default one back, or later tests in the same process would
// inherit the dark colours.
class DarkDesktop : public ::testing::Test {
protected:
    DarkDesktop() { QApplication::setPalette(DarkPalette()); }
    ~DarkDesktop() override { QApplication::setPalette(QPalette()); }
};

TEST_F(DarkDesktop, GridLinesAndTheStatusTextKeepTheirContrast)
{
    FrmVelmar window(ui::Tempo::Sofort);
    cmdSetzen_Click(window.game());
    const QImage image = window.grab().toImage();
    const QRect first = window.controls().felder[0]->geometry();
    // The middle of the top edge of square 0 lies on a grid line, away from the corners where
    // lines cross.
    const QColor line = image.pixelColor(first.topLeft() + QPoint(first.width() / 2, 0));
    EXPECT_NE(line, image.pixelColor(first.center())) << "against the light square";
    EXPECT_NE(line, image.pixelColor(window.controls().felder[1]->geometry().center())) << "against the dark square";
    // 3:1 is the guidelines' minimum for graphics, 4.5:1 for text of normal size.
    EXPECT_GE(Contrast(line, image.pixelColor(window.controls().felder[1]->geometry().center())), 3.0);

    // One pixel is cut off on each side, so the label's border cannot pass for a stroke with
    // strong contrast.
    const QRect status = window.controls().lblStatus->geometry().adjusted(1, 1, -1, -1);
    EXPECT_GE(TextContrast(image, status), 4.5);
}

TEST_F(DarkDesktop, TheInfoTextKeepsItsContrast)
{
    const Pictures pictures;
    FrmInfo dialog(nullptr, ui::Texts{}, {}, pictures);
    const QImage image = dialog.grab().toImage();
    EXPECT_GE(TextContrast(image, dialog.label1()->geometry()), 4.5);
    EXPECT_EQ(dialog.label1()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF)) << "still blue";
}

TEST(LightDesktop, KeepsTheDescribedColours)
{
    FrmVelmar window(ui::Tempo::Sofort);
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(window.controls().lblStatus->geometry().center()), QColor(Qt::white));
    // The ring check below makes sense only with a light background, so a dark system palette ends
    // the test here.
    ASSERT_GE(window.controls().damen[7]->palette().color(QPalette::Window).lightness(), 128) << "a light desktop";
    EXPECT_EQ(image.pixelColor(window.controls().damen[7]->geometry().center() + QPoint(0, 7)), QColor(Qt::black))
        << "no light ring around the black marker on a light desktop";
}

// Runs at every scale: CTest repeats it with QT_SCALE_FACTOR at 1.25 and 1.5.
TEST(Scale, EveryGridLineHasOneWidthAndEverySquareOneSize)
{
    FrmVelmar window(ui::Tempo::Sofort);
    const QImage image = window.grab().toImage();  // in device pixels
    const qreal scale = image.devicePixelRatio();
    const QRect board = PxRect(layout::kBoard);
    // Collects the dark stretches along a line, with starts counted from `from`. A dark pixel
    // right after the last stretch widens it, any other opens a new one: dark pixels at 3, 4 and
    // 30 give {3, 2} and {30, 1}.
    const auto darkRuns = [&image](QPoint from, QPoint step, int length) {
        std::vector<std::pair<int, int>> runs;  // start, width
        for (int i = 0; i < length; ++i) {
            const QPoint at = from + step * i;
            if (image.pixelColor(at).lightness() < 64) {
                if (!runs.empty() && runs.back().first + runs.back().second == i) {
                    ++runs.back().second;
                } else {
                    runs.emplace_back(i, 1);
                }
            }
        }
        return runs;
    };
    // Three pixels of margin at each end, matching the shift of `start`, so both outer lines are
    // seen at their full width.
    const int across = static_cast<int>(std::ceil(board.width() * scale)) + 6;
    const QPoint start = (QPointF(board.topLeft()) * scale).toPoint() - QPoint(3, 3);
    for (const auto& [what, step, offset] :
         {std::tuple{"across", QPoint(1, 0), QPoint(0, 1)}, std::tuple{"down", QPoint(0, 1), QPoint(1, 0)}}) {
        // Along a line through the middle of a row (or column) of squares, away from the markers' column.
        const QPoint from = start + offset * static_cast<int>(std::lround(Px(layout::kFeldSize) * scale / 2));
        const auto runs = darkRuns(from, step, across);
        // Eight squares have nine lines around them. The comparisons below index the runs, so a
        // wrong count has to end the test.
        ASSERT_EQ(runs.size(), 9u) << what << " at scale " << scale;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].second, runs[0].second) << what << ": line " << i << " at scale " << scale;
        }
        // The distance between the first two lines is the measure for the others. One pixel of
        // difference is allowed because a square may not fill whole device pixels: 23 logical
        // pixels at 1.25 would be 28.75.
        for (std::size_t i = 2; i < runs.size(); ++i) {
            const int size = runs[i].first - runs[i - 1].first;
            const int first = runs[1].first - runs[0].first;
            EXPECT_LE(std::abs(size - first), 1) << what << ": square " << i << " at scale " << scale;
        }
    }
}

std::vector<std::string> LinesOf(const char* path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs at every scale as the test above does, in German and in English; the
// game writes German, the English list is what the player reads then.
TEST(Scale, EveryTextOfTheStatusLineFitsItsLineInEveryLanguage)
{
    FrmVelmar window(ui::Tempo::Sofort);
    const std::vector<std::string> written = LinesOf(VELMAR_STATUS_TEXTS);
    ASSERT_FALSE(written.empty()) << VELMAR_STATUS_TEXTS;
    const std::pair<ui::Language, std::vector<std::string>> languages[] = {
        {ui::Language::Deutsch, written},
        {ui::Language::English, LinesOf(VELMAR_STATUS_TEXTS_EN)},
    };
    QLabel* status = window.controls().lblStatus;
    for (const auto& [language, shown] : languages) {
        ASSERT_EQ(shown.size(), written.size()) << "a line for each";
        window.input().ShowLanguageForThisStart(language);
        for (std::size_t i = 0; i < written.size(); ++i) {
            window.game().view.SetStatusText(written[i]);
            ASSERT_EQ(status->text(), FromUtf8(shown[i]));
            EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->contentsRect().width())
                << shown[i] << " at scale " << window.devicePixelRatio();
            EXPECT_LE(status->fontMetrics().height(), status->contentsRect().height()) << "one line";
        }
    }
}

}  // namespace
}  // namespace velmar::qt
