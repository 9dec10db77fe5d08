#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moment_link.h"
#include "settings.h"
#include "tempo.h"

namespace velmar::ui {

// What the command line asks for: start the game, perhaps at a tempo, with
// the Suchverlauf open, without settings or at a moment of a run; or print
// something and end at once with a status.
struct CommandLine {
    bool startGame = true;
    std::optional<Tempo> tempo;
    bool history = false;
    bool settings = true;                    // read and write the settings
    std::optional<Moment> moment;            // --damen and --schritt
    std::optional<TextbookMoment> textbook;  // --suche, --n, --alle and --schritt
    std::optional<Language> language;        // for this start only, over the kept one
    std::string warning;                     // a value that cannot be read: said, and the game starts as usual
    int exitStatus = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// What the game starts with: the command line's tempo over the stored one,
// and the Suchverlauf open if either asks for it. The command line's
// language is for this start only: InputPath::ShowLanguageForThisStart.
Settings StartSettings(const CommandLine& commandLine, const Settings& stored);

// "velmar: " and the reason, as a line for standard error.
std::string WarningLine(std::string_view why);

// Reads velmar's arguments, UTF-8, without the program's name. Needs no
// window, so that --help, --version and mistakes are answered without a display.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace velmar::ui
