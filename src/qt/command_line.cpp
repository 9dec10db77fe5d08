/*
 * Turns the argument list into a CommandLine value without printing or exiting: texts and exit
 * status travel back in the result. The first case that applies decides, in the order parse error,
 * help, version, stray argument, tempo. The tempo words in the help, in the error messages and in
 * the check come from kTempoLevels, so a new level needs no change here.
 */
#include "command_line.h"

#include <algorithm>

#include <QCommandLineParser>

#include "units.h"
#include "velmar_identity.h"

namespace velmar::qt {
namespace {

QString TempoWords()
{
    QStringList words;
    for (const TempoLevel& level : kTempoLevels) {
        words << FromUtf8(level.option);
    }
    return words.join(QStringLiteral("|"));
}

QString HelpText()
{
    // Both words go in with one arg() call, so a percent sign in the first is not taken for a
    // placeholder.
    return QStringLiteral(
               "Aufruf: velmar [--tempo %1]\n"
               "Velmar - Problem: acht Damen auf das Brett, keine darf eine andere schlagen.\n"
               "\n"
               "Optionen:\n"
               "  --tempo TEMPO   wie schnell die Suche beim Start geht (Vorgabe: %2);\n"
               "                  im Spiel ändern es die rechte Maustaste, + und -\n"
               "  -h, --help      zeigt diese Hilfe und endet\n"
               "  -v, --version   zeigt die Version und endet\n")
        .arg(TempoWords(), FromUtf8(LevelOf(kStartTempo).option));
}

CommandLine Print(const QString& text)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.out = text;
    return commandLine;
}

// Takes the bare sentence; the program name, the pointer to the help and the line ends are added
// here.
CommandLine Fail(const QString& message)
{
    CommandLine commandLine;
    commandLine.startGame = false;
    commandLine.exitStatus = 2;
    commandLine.err = QStringLiteral("velmar: %1\n\"velmar --help\" zeigt die Optionen.\n").arg(message);
    return commandLine;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Help and version are plain options with empty descriptions, since the text comes from
    // HelpText() and not from the parser.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption tempo(QStringLiteral("tempo"), QString(), QStringLiteral("tempo"));
    parser.addOptions({help, version, tempo});

    // parse() only reports failure, where process() would print a message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        // A missing tempo value fails the parse without adding an unknown name.
        const QStringList unknown = parser.unknownOptionNames();
        return Fail(unknown.isEmpty()
                        ? QStringLiteral("--tempo braucht einen Wert: %1.").arg(TempoWords())
                        : QStringLiteral("unbekannte Option \"%1%2\".")
                              .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                   unknown.first()));
    }
    // Comes before the check for stray arguments, so "velmar -h foo" still prints the help.
    if (parser.isSet(help)) {
        return Print(HelpText());
    }
    if (parser.isSet(version)) {
        return Print(QStringLiteral("%1 %2\n").arg(identity::kProductName, identity::kVersion));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Fail(QStringLiteral("unerwartetes Argument \"%1\".").arg(parser.positionalArguments().first()));
    }
    CommandLine commandLine;
    if (parser.isSet(tempo)) {
        // If the option is repeated, the last value counts. The comparison below is exact,
        // including case.
        const QString word = parser.value(tempo);
        const auto level = std::find_if(kTempoLevels.begin(), kTempoLevels.end(),
                                        [&word](const TempoLevel& l) { return FromUtf8(l.option) == word; });
        if (level == kTempoLevels.end()) {
            return Fail(QStringLiteral("unbekanntes Tempo \"%1\": %2.").arg(word, TempoWords()));
        }
        commandLine.tempo = level->tempo;
    }
    return commandLine;
}

}  // namespace velmar::qt
