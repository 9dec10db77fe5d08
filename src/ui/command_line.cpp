/*
 * Turns the program's arguments into a CommandLine that either starts the game or carries the text
 * and status to end with. Arguments are collected in one pass, then judged in order of priority:
 * help, version, a stray argument, the tempo. StartSettings afterwards lays the result over the
 * stored settings.
 */
#include "command_line.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "velmar_identity.h"

namespace velmar::ui {
namespace {

// Joins the option words of the tempo table with a bar, so the help and the error messages follow
// the table when a level is added.
std::string TempoWords()
{
    std::string words;
    for (const TempoLevel& level : kTempoLevels) {
        if (!words.empty()) {
            words += '|';
        }
        words += level.option;
    }
    return words;
}

std::string HelpText()
{
    return "Aufruf: velmar [--tempo " + TempoWords() +
           "] [--verlauf] [--keine-einstellungen]\n"
           "Velmar - Problem: acht Damen auf das Brett, keine darf eine andere schlagen.\n"
           "\n"
           "Optionen:\n"
           "  --tempo TEMPO           wie schnell die Suche beim Start geht (Vorgabe: das zuletzt\n"
           "                          gewählte, sonst " +
           std::string(LevelOf(kStartTempo).option) +
           ");\n"
           "                          im Spiel ändern es die rechte Maustaste, + und -\n"
           "  --verlauf               öffnet beim Start den Suchverlauf\n"
           "  --keine-einstellungen   liest und schreibt keine Einstellungen (Tempo, Suchverlauf)\n"
           "  -h, --help              zeigt diese Hilfe und endet\n"
           "  -v, --version           zeigt die Version und endet\n";
}

CommandLine Print(std::string text)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.out = std::move(text);
    return commandLine;
}

// Status 2 and the error stream mark a wrong call.
CommandLine Fail(const std::string& message)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.exitStatus = 2;
    commandLine.err = "velmar: " + message + "\n\"velmar --help\" zeigt die Optionen.\n";
    return commandLine;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    bool help = false;
    bool version = false;
    bool history = false;
    bool settings = true;
    std::optional<std::string> tempo;
    std::optional<std::string> unexpected;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view word = *argument;
        if (word == "-h" || word == "--help") {
            help = true;
        } else if (word == "-v" || word == "--version") {
            version = true;
        } else if (word == "--verlauf") {
            history = true;
        } else if (word == "--keine-einstellungen") {
            settings = false;
        } else if (word.starts_with("--tempo=")) {
            // Cuts at the first equals sign, so a later one stays in the value. The word is
            // checked after the loop; when the option is repeated, the last one counts.
            tempo = std::string(word.substr(word.find('=') + 1));
        } else if (word == "--tempo") {
            if (std::next(argument) == arguments.end()) {
                return Fail("--tempo braucht einen Wert: " + TempoWords() + ".");
            }
            // Takes the next argument whatever it looks like: in "--tempo --help" the value is
            // "--help".
            tempo = *++argument;
        } else if (word.starts_with("-") && word.size() > 1) {
            // Ends the reading at once, even after --help. The value is left out of the message:
            // "--foo=3" is reported as "--foo". A lone "-" is no option and counts as a stray
            // argument.
            return Fail("unbekannte Option \"" + std::string(word.substr(0, word.find('='))) + "\".");
        } else if (!unexpected) {
            // The first stray argument is remembered, not reported yet, so that a help or version
            // option anywhere still wins.
            unexpected = std::string(word);
        }
    }
    if (help) {
        return Print(HelpText());
    }
    if (version) {
        return Print(std::string(identity::kProductName) + " " + identity::kVersion + "\n");
    }
    if (unexpected) {
        return Fail("unerwartetes Argument \"" + *unexpected + "\".");
    }
    CommandLine commandLine;
    commandLine.history = history;
    commandLine.settings = settings;
    if (tempo) {
        const std::optional<Tempo> level = TempoNamed(*tempo);
        if (!level) {
            return Fail("unbekanntes Tempo \"" + *tempo + "\": " + TempoWords() + ".");
        }
        commandLine.tempo = *level;
    }
    return commandLine;
}

Settings StartSettings(const CommandLine& commandLine, const Settings& stored)
{
    // A tempo from the command line beats the stored one. The history opens if either side asks
    // for it, so the command line can't keep it closed against a stored setting.
    return {commandLine.tempo.value_or(stored.tempo), commandLine.history || stored.historyOpen};
}

}  // namespace velmar::ui
