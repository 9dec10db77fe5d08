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

std::string HelpText(const Texts& texts)
{
    return texts("Aufruf: velmar [--tempo %1] [--verlauf] [--keine-einstellungen] [--sprache de|en]\n"
                 "              [--damen DAMEN [--schritt SCHRITT]]\n"
                 "Velmar - Problem: acht Damen auf das Brett, keine darf eine andere schlagen.\n"
                 "\n"
                 "Optionen:\n"
                 "  --tempo TEMPO           wie schnell die Suche beim Start geht (Vorgabe: das zuletzt\n"
                 "                          gewählte, sonst %2);\n"
                 "                          im Spiel ändern es die rechte Maustaste, + und -\n"
                 "  --verlauf               öffnet beim Start den Suchverlauf\n"
                 "  --keine-einstellungen   liest und schreibt keine Einstellungen (Tempo, Suchverlauf,\n"
                 "                          Sprache)\n"
                 "  --sprache SPRACHE       spricht bei diesem Start Deutsch (de) oder Englisch (en);\n"
                 "                          Vorgabe: die zuletzt gewählte Sprache, sonst Deutsch\n"
                 "  --damen DAMEN           setzt beim Start diese Damen, je Dame Zeile und Spalte von 1\n"
                 "                          bis 8, durch Kommas getrennt, etwa 11,25, und öffnet den\n"
                 "                          Suchverlauf\n"
                 "  --schritt SCHRITT       hält den Lauf ab diesen Damen nach dem Schritt an (eine Zahl\n"
                 "                          oder \"%3\" für das Ende des Laufs)\n"
                 "  -h, --help              zeigt diese Hilfe und endet\n"
                 "  -v, --version           zeigt die Version und endet\n",
                 {TempoWords(), LevelOf(kStartTempo).option, kEndWord});
}

CommandLine Print(std::string text)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.out = std::move(text);
    return commandLine;
}

CommandLine Fail(const Texts& texts, const std::string& message)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.exitStatus = 2;
    commandLine.err = WarningLine(message) + texts("\"velmar --help\" zeigt die Optionen.") + "\n";
    return commandLine;
}

// The language asked for, first, so that every word of the answer is in it.
std::optional<std::string> LanguageAskedFor(const std::vector<std::string>& arguments)
{
    std::optional<std::string> code;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (argument->starts_with("--sprache=")) {
            code = argument->substr(argument->find('=') + 1);
        } else if (*argument == "--sprache") {
            code = std::next(argument) == arguments.end() ? std::string() : *std::next(argument);
        }
    }
    return code;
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
void ReadMoment(const Texts& texts, const std::optional<std::optional<std::string>>& queens,
                const std::optional<std::optional<std::string>>& step, CommandLine& commandLine)
{
    std::string why;
    if (queens && !*queens) {
        why = texts("--damen braucht einen Wert, etwa 11,25.");
    } else if (step && !*step) {
        why = texts("--schritt braucht einen Wert: eine Zahl oder \"%1\".", {kEndWord});
    } else if (step && !queens) {
        why = texts("--schritt braucht --damen: die Damen, von denen der Lauf ausgeht.");
    } else if (queens) {
        commandLine.moment = ui::ReadMoment(texts, *queens, step ? *step : std::nullopt, why);
    }
    if (!why.empty()) {
        commandLine.warning = WarningLine(why.append(" ").append(texts("Das Spiel beginnt wie sonst.")));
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
    const std::optional<std::string> code = LanguageAskedFor(arguments);
    const std::optional<Language> language = code ? LanguageOfCode(*code) : std::nullopt;
    const Texts texts(language.value_or(kStartLanguage));
    if (code && !language) {
        return Fail(texts, texts("unbekannte Sprache \"%1\": de|en.", {*code}));
    }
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
        } else if (word.starts_with("--sprache=")) {
        } else if (word == "--sprache") {
            ++argument;
        } else if (word.starts_with("--tempo=")) {
            tempo = std::string(word.substr(word.find('=') + 1));
        } else if (word == "--tempo") {
            if (std::next(argument) == arguments.end()) {
                return Fail(texts, texts("--tempo braucht einen Wert: %1.", {TempoWords()}));
            }
            tempo = *++argument;
        } else if (word == "--damen" || word.starts_with("--damen=")) {
            queens = MomentValue(argument, arguments.end());
        } else if (word == "--schritt" || word.starts_with("--schritt=")) {
            step = MomentValue(argument, arguments.end());
        } else if (word.starts_with("-") && word.size() > 1) {
            return Fail(texts, texts("unbekannte Option \"%1\".", {word.substr(0, word.find('='))}));
        } else if (!unexpected) {
            unexpected = std::string(word);
        }
    }
    if (help) {
        return Print(HelpText(texts));
    }
    if (version) {
        return Print(std::string(identity::kProductName) + " " + identity::kVersion + "\n");
    }
    if (unexpected) {
        return Fail(texts, texts("unerwartetes Argument \"%1\".", {*unexpected}));
    }
    CommandLine commandLine;
    commandLine.history = history;
    commandLine.settings = settings;
    commandLine.language = language;
    if (tempo) {
        const std::optional<Tempo> level = TempoNamed(*tempo);
        if (!level) {
            return Fail(texts, texts("unbekanntes Tempo \"%1\": %2.", {*tempo, TempoWords()}));
        }
        commandLine.tempo = *level;
    }
    ReadMoment(texts, queens, step, commandLine);
    return commandLine;
}

Settings StartSettings(const CommandLine& commandLine, const Settings& stored)
{
    return {commandLine.tempo.value_or(stored.tempo), commandLine.history || stored.historyOpen, stored.language};
}

}  // namespace velmar::ui
