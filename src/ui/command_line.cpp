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

std::string SearchWords()
{
    return std::string(kRowsWord).append("|").append(kForwardCheckingWord);
}

std::string HelpText(const Texts& texts)
{
    return texts("Aufruf: velmar [--tempo %1] [--verlauf] [--keine-einstellungen] [--sprache de|en]\n"
                 "              [--damen DAMEN [--schritt SCHRITT]]\n"
                 "              [--suche %4 [--n N] [--alle] [--schritt SCHRITT]]\n"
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
                 "                          oder \"%3\" für das Ende des Laufs); mit --suche den Lauf\n"
                 "                          dieser Suche\n"
                 "  --suche SUCHE           öffnet den Suchverlauf mit einer Suche des Lehrbuchs auf\n"
                 "                          eigenem Brett: eine Dame je Zeile (zeilen) oder mit\n"
                 "                          Vorausschau (vorausschau)\n"
                 "  --n N                   die Größe ihres Bretts, N × N, von 4 bis 12 (Vorgabe: 8)\n"
                 "  --alle                  sucht alle Lösungen, sonst nur die erste\n"
                 "  -h, --help              zeigt diese Hilfe und endet\n"
                 "  -v, --version           zeigt die Version und endet\n",
                 {TempoWords(), LevelOf(kStartTempo).option, kEndWord, SearchWords()});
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

// The options of a link as given, each perhaps without its value.
struct LinkOptions {
    std::optional<std::optional<std::string>> queens;
    std::optional<std::optional<std::string>> step;
    std::optional<std::optional<std::string>> search;
    std::optional<std::optional<std::string>> n;
    bool all = false;
};

// Why the options lead to no moment before their values are read; empty when they may.
std::string Mismatch(const Texts& texts, const LinkOptions& link)
{
    if (link.queens && link.search) {
        return texts("--damen und --suche gehen nicht zusammen: Velmars Suche geht von Damen aus, die Suchen des "
                     "Lehrbuchs vom leeren Brett.");
    }
    if (link.queens && !*link.queens) {
        return texts("--damen braucht einen Wert, etwa 11,25.");
    }
    if (link.search && !*link.search) {
        return texts("--suche braucht einen Wert: %1.", {SearchWords()});
    }
    if (link.n && !*link.n) {
        return texts("--n braucht einen Wert: eine Zahl von %1 bis %2.",
                     {Number(textbook::kMinSize), Number(textbook::kMaxSize)});
    }
    if (link.step && !*link.step) {
        return texts("--schritt braucht einen Wert: eine Zahl oder \"%1\".", {kEndWord});
    }
    if ((link.n || link.all) && !link.search) {
        return texts("--n und --alle brauchen --suche: die Suche, deren Brett sie meinen.");
    }
    if (link.step && !link.queens && !link.search) {
        return texts("--schritt braucht --damen oder --suche: den Lauf, zu dem der Schritt gehört.");
    }
    return "";
}

// The moment the options lead to; a value that cannot be read is a
// warning, and then the game starts as it would without them.
void ReadMoment(const Texts& texts, const LinkOptions& link, CommandLine& commandLine)
{
    std::string why = Mismatch(texts, link);
    const std::optional<std::string> step = link.step ? *link.step : std::nullopt;
    if (why.empty() && link.queens) {
        commandLine.moment = ui::ReadMoment(texts, *link.queens, step, why);
    } else if (why.empty() && link.search) {
        commandLine.textbook =
            ReadTextbookMoment(texts, **link.search, link.n ? *link.n : std::nullopt, link.all, step, why);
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
    LinkOptions link;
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
            link.queens = MomentValue(argument, arguments.end());
        } else if (word == "--schritt" || word.starts_with("--schritt=")) {
            link.step = MomentValue(argument, arguments.end());
        } else if (word == "--suche" || word.starts_with("--suche=")) {
            link.search = MomentValue(argument, arguments.end());
        } else if (word == "--n" || word.starts_with("--n=")) {
            link.n = MomentValue(argument, arguments.end());
        } else if (word == "--alle") {
            link.all = true;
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
    ReadMoment(texts, link, commandLine);
    return commandLine;
}

Settings StartSettings(const CommandLine& commandLine, const Settings& stored)
{
    return {commandLine.tempo.value_or(stored.tempo), commandLine.history || stored.historyOpen, stored.language};
}

}  // namespace velmar::ui
