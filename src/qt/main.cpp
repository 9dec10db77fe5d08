#include <cstdio>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "accessibility.h"
#include "command_line.h"
#include "frm_velmar.h"
#include "velmar_identity.h"

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const velmar::qt::CommandLine commandLine = velmar::qt::ReadCommandLine(arguments);
    if (!commandLine.startGame) {
        std::fputs(commandLine.out.toUtf8().constData(), stdout);
        std::fputs(commandLine.err.toUtf8().constData(), stderr);
        return commandLine.exitStatus;
    }

    QApplication app(argc, argv);
    velmar::qt::InstallAccessibility();
    // Qt's own words in German too, such as "Strg" in the keys the menu shows, where they are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    QApplication::setApplicationName(QString::fromUtf8(velmar::identity::kProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(velmar::identity::kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(velmar::identity::kAppId));
    velmar::qt::FrmVelmar window(commandLine.tempo);
    window.show();
    return QApplication::exec();
}
