#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings.h"
#include "tempo.h"

namespace velmar::ui {

// What the command line asks for: start the game, perhaps at a tempo, with
// the Suchverlauf open or without settings; or print something and end at
// once with a status.
struct CommandLine {
    bool startGame = true;
    std::optional<Tempo> tempo;
    bool history = false;
    bool settings = true;  // read and write the settings
    int exitStatus = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// What the game starts with: the command line's tempo over the stored one,
// and the Suchverlauf open if either asks for it.
Settings StartSettings(const CommandLine& commandLine, const Settings& stored);

// Reads velmar's arguments, UTF-8, without the program's name. Needs no
// window, so that --help, --version and mistakes are answered without a display.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace velmar::ui
