// The yardstick for the game's start: an empty Qt window of the main window's size.
#include <QApplication>
#include <QWidget>

#include "layout.h"
#include "pixels.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leer"));
    window.setFixedSize(velmar::ui::Px(velmar::layout::kInnerWidth), velmar::ui::Px(velmar::layout::kInnerHeight));
    window.show();
    return QApplication::exec();
}
