#pragma once

#include <QString>
#include <QStringList>

#include "tempo.h"

namespace velmar::qt {

// What the command line asks for: start the game at a tempo, or print
// something and end at once with a status.
struct CommandLine {
    bool startGame = true;
    Tempo tempo = kStartTempo;
    int exitStatus = 0;
    QString out;  // for standard output
    QString err;  // for standard error
};

// Reads velmar's arguments, the program's name first. Needs no QApplication,
// so that --help, --version and mistakes are answered without a display.
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace velmar::qt
