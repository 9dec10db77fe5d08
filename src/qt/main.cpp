#include <QApplication>

#include "qt/frm_velmar.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmar::qt::FrmVelmar window;
    window.show();
    return QApplication::exec();
}
