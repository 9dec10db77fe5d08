#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>

#include "accessibility.h"
#include "command_line.h"
#include "frm_velmar.h"
#include "stored_settings.h"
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
    std::fputs(commandLine.warning.c_str(), stderr);

    QApplication app(argc, argv);
    velmar::qt::InstallAccessibility();
    QApplication::setApplicationName(QString::fromUtf8(velmar::identity::kProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(velmar::identity::kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(velmar::identity::kAppId));
    // ~/.config/velmar/velmar.conf, unless the command line says not to.
    QSettings stored(QStringLiteral("velmar"), QStringLiteral("velmar"));
    const velmar::ui::Settings settings =
        commandLine.settings ? velmar::ui::ReadSettings([&stored](std::string_view key) -> std::optional<std::string> {
            const QVariant value = stored.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
            return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
        })
                             : velmar::ui::Settings{};
    const auto keep = [&stored](const velmar::ui::Settings& changed) {
        for (const auto& [key, value] : velmar::ui::SettingsToStore(changed)) {
            stored.setValue(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                            QString::fromStdString(value));
        }
    };
    velmar::qt::FrmVelmar window(velmar::ui::StartSettings(commandLine, settings),
                                 commandLine.settings ? std::function<void(const velmar::ui::Settings&)>(keep)
                                                      : nullptr);
    if (commandLine.language) {
        window.input().ShowLanguageForThisStart(*commandLine.language);
    }
    if (commandLine.moment) {
        if (const std::string why = window.input().OpenLink(*commandLine.moment); !why.empty()) {
            std::fputs(velmar::ui::WarningLine(why).c_str(), stderr);
        }
    }
    if (commandLine.textbook) {
        if (const std::string why = window.input().OpenTextbookLink(*commandLine.textbook); !why.empty()) {
            std::fputs(velmar::ui::WarningLine(why).c_str(), stderr);
        }
    }
    window.show();
    return QApplication::exec();
}
