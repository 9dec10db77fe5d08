#include "command_line.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "velmar_identity.h"

namespace velmar::ui {
namespace {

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
           "] [--verlauf] [--keine-einstellungen] [--damen DAMEN [--schritt SCHRITT]]\n"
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
           "  --damen DAMEN           setzt beim Start diese Damen, je Dame Zeile und Spalte von 1\n"
           "                          bis 8, durch Kommas getrennt, etwa 11,25, und öffnet den\n"
           "                          Suchverlauf\n"
           "  --schritt SCHRITT       hält den Lauf ab diesen Damen nach dem Schritt an (eine Zahl\n"
           "                          oder \"" +
           std::string(kEndWord) +
           "\" für das Ende des Laufs)\n"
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

CommandLine Fail(const std::string& message)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.exitStatus = 2;
    commandLine.err = "velmar: " + message + "\n\"velmar --help\" zeigt die Optionen.\n";
    return commandLine;
}

// The value of --damen or --schritt, from "--damen=11,25" or the next word.
// An option in its place is no value: "--damen --verlauf" still opens the Suchverlauf.
std::optional<std::string> MomentValue(std::vector<std::string>::const_iterator& argument,
                                       std::vector<std::string>::const_iterator end)
{
    const std::string_view word = *argument;
    if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
        return std::string(word.substr(equals + 1));
    }
    if (std::next(argument) == end || std::next(argument)->starts_with("--")) {
        return std::nullopt;
    }
    return *++argument;
}

// The moment the two options lead to; a value that cannot be read is a
// warning, and then the game starts as it would without them.
void ReadMoment(const std::optional<std::optional<std::string>>& queens,
                const std::optional<std::optional<std::string>>& step, CommandLine& commandLine)
{
    std::string why;
    if (queens && !*queens) {
        why = "--damen braucht einen Wert, etwa 11,25.";
    } else if (step && !*step) {
        why = std::string("--schritt braucht einen Wert: eine Zahl oder \"").append(kEndWord).append("\".");
    } else if (step && !queens) {
        why = "--schritt braucht --damen: die Damen, von denen der Lauf ausgeht.";
    } else if (queens) {
        commandLine.moment = ui::ReadMoment(*queens, step ? *step : std::nullopt, why);
    }
    if (!why.empty()) {
        commandLine.warning = WarningLine(why.append(" Das Spiel beginnt wie sonst."));
    }
}

}  // namespace

std::string WarningLine(std::string_view why)
{
    // Appended piece by piece: GCC's optimiser takes a chain of + on temporaries for an overlapping copy.
    return std::string("velmar: ").append(why).append("\n");
}

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    bool help = false;
    bool version = false;
    bool history = false;
    bool settings = true;
    std::optional<std::string> tempo;
    std::optional<std::optional<std::string>> queens;  // given, perhaps without a value
    std::optional<std::optional<std::string>> step;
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
            tempo = std::string(word.substr(word.find('=') + 1));
        } else if (word == "--tempo") {
            if (std::next(argument) == arguments.end()) {
                return Fail("--tempo braucht einen Wert: " + TempoWords() + ".");
            }
            tempo = *++argument;
        } else if (word == "--damen" || word.starts_with("--damen=")) {
            queens = MomentValue(argument, arguments.end());
        } else if (word == "--schritt" || word.starts_with("--schritt=")) {
            step = MomentValue(argument, arguments.end());
        } else if (word.starts_with("-") && word.size() > 1) {
            return Fail("unbekannte Option \"" + std::string(word.substr(0, word.find('='))) + "\".");
        } else if (!unexpected) {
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
    ReadMoment(queens, step, commandLine);
    return commandLine;
}

Settings StartSettings(const CommandLine& commandLine, const Settings& stored)
{
    return {commandLine.tempo.value_or(stored.tempo), commandLine.history || stored.historyOpen};
}

}  // namespace velmar::ui
