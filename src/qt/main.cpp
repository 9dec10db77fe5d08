#include <cstdio>
#include <string>
#include <vector>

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
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(QString::fromLocal8Bit(argv[i]).toStdString());
    }
    const velmar::ui::CommandLine commandLine = velmar::ui::ReadCommandLine(arguments);
    if (!commandLine.startGame) {
        std::fputs(commandLine.out.c_str(), stdout);
        std::fputs(commandLine.err.c_str(), stderr);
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
