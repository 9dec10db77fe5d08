#include <QApplication>

#include "frm_velmar.h"
#include "velmar_identity.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(velmar::identity::kProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(velmar::identity::kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(velmar::identity::kAppId));
    velmar::qt::FrmVelmar window;
    window.show();
    return QApplication::exec();
}
