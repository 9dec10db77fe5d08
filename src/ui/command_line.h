#pragma once

#include <string>
#include <vector>

#include "tempo.h"

namespace velmar::ui {

// What the command line asks for: start the game at a tempo, or print
// something and end at once with a status.
struct CommandLine {
    bool startGame = true;
    Tempo tempo = kStartTempo;
    int exitStatus = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// Reads velmar's arguments, UTF-8, without the program's name. Needs no
// window, so that --help, --version and mistakes are answered without a display.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace velmar::ui
