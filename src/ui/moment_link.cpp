#include "moment_link.h"

#include <charconv>

#include "placement.h"
#include "run_steps.h"
#include "search_history.h"
#include "spoken_names.h"

namespace velmar::ui {
namespace {

std::optional<std::int16_t> DigitFrom1To8(char c)
{
    if (c < '1' || c > '8') {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(c - '1');
}

// Appended piece by piece: GCC's optimiser takes a chain of + on temporaries for an overlapping copy.
std::string Quoted(std::string_view text)
{
    return std::string("\"").append(text).append("\"");
}

std::optional<std::int64_t> WholeNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "284", or "ende" for the run's end.
bool ReadStepInto(const Texts& texts, std::string_view text, std::optional<std::int64_t>& step, bool& atEnd,
                  std::string& why)
{
    if (text == kEndWord) {
        atEnd = true;
        step.reset();
        return true;
    }
    const std::optional<std::int64_t> value = WholeNumber(text);
    if (!value || *value < 0 || *value > kHighestStep) {
        why = texts("%1 ist kein Schritt: eine Zahl von 0 bis %2 oder %3.",
                    {Quoted(text), Number(kHighestStep), Quoted(kEndWord)});
        return false;
    }
    step = value;
    atEnd = false;
    return true;
}

std::string Fail(Game& game, std::string why)
{
    game.record = {};
    ClearBoard(game);
    return why;
}

std::string QueenWords(const Lineup& queens)
{
    std::string words;
    for (std::int16_t i = 0; i < queens.count; ++i) {
        const Square& square = queens.squares[static_cast<std::size_t>(i)];
        words.append(i == 0 ? "" : ",")
            .append(std::to_string(square.zeile + 1))
            .append(std::to_string(square.spalte + 1));
    }
    return words;
}

}  // namespace

std::optional<Lineup> ReadQueens(const Texts& texts, std::string_view text, std::string& why)
{
    Lineup queens;
    for (std::size_t at = 0; at <= text.size(); at += 3) {
        const std::string_view queen = text.substr(at, 2);
        const auto zeile = queen.size() == 2 ? DigitFrom1To8(queen[0]) : std::nullopt;
        const auto spalte = queen.size() == 2 ? DigitFrom1To8(queen[1]) : std::nullopt;
        const bool separated = at + 2 >= text.size() || text[at + 2] == ',';
        if (!zeile || !spalte || !separated || queens.count == kQueens) {
            why = texts("%1 sind keine Damen: je Dame Zeile und Spalte von 1 bis 8, durch Kommas getrennt, höchstens "
                        "acht, etwa 11,25.",
                        {Quoted(text)});
            return std::nullopt;
        }
        queens.squares[static_cast<std::size_t>(queens.count++)] = {*zeile, *spalte};
    }
    return queens;
}

bool ReadStep(const Texts& texts, std::string_view text, Moment& moment, std::string& why)
{
    return ReadStepInto(texts, text, moment.step, moment.atEnd, why);
}

bool ReadStep(const Texts& texts, std::string_view text, TextbookMoment& moment, std::string& why)
{
    return ReadStepInto(texts, text, moment.step, moment.atEnd, why);
}

std::optional<textbook::Strategy> ReadSearch(const Texts& texts, std::string_view text, std::string& why)
{
    if (text == kRowsWord) {
        return textbook::Strategy::Rows;
    }
    if (text == kForwardCheckingWord) {
        return textbook::Strategy::ForwardChecking;
    }
    why = texts("%1 ist keine Suche: %2 oder %3.", {Quoted(text), Quoted(kRowsWord), Quoted(kForwardCheckingWord)});
    return std::nullopt;
}

std::optional<int> ReadSize(const Texts& texts, std::string_view text, std::string& why)
{
    const std::optional<std::int64_t> n = WholeNumber(text);
    if (!n || *n < textbook::kMinSize || *n > textbook::kMaxSize) {
        why = texts("%1 ist kein N: eine Zahl von %2 bis %3.",
                    {Quoted(text), Number(textbook::kMinSize), Number(textbook::kMaxSize)});
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::string AddressMismatch(const Texts& texts, bool queens, bool search, bool sizeOrAll)
{
    if (queens && search) {
        return texts("damen und suche gehen nicht zusammen: Velmars Suche geht von Damen aus, die Suchen des "
                     "Lehrbuchs vom leeren Brett.");
    }
    if (sizeOrAll && !search) {
        return texts("n und alle brauchen suche: die Suche, deren Brett sie meinen, etwa suche=zeilen.");
    }
    return "";
}

std::optional<TextbookMoment> ReadTextbookMoment(const Texts& texts, std::string_view search,
                                                 const std::optional<std::string>& n, bool all,
                                                 const std::optional<std::string>& step, std::string& why)
{
    TextbookMoment moment;
    const std::optional<textbook::Strategy> strategy = ReadSearch(texts, search, why);
    const std::optional<int> size = n ? ReadSize(texts, *n, why) : std::optional<int>(kStartSize);
    if (!strategy || !size || (step && !ReadStep(texts, *step, moment, why))) {
        return std::nullopt;
    }
    moment.problem = {*size, *strategy, all ? textbook::Goal::All : textbook::Goal::First};
    return moment;
}

std::int64_t TextbookStep(const Texts& texts, const textbook::TextbookRun& run, const TextbookMoment& moment,
                          std::string& why)
{
    const std::int64_t end = run.lastStep() + 1;
    if (moment.atEnd) {
        return end;
    }
    const std::int64_t step = moment.step.value_or(0);
    if (step > run.lastStep()) {
        why = texts("Der Lauf hat nur %1 Schritte: der Suchverlauf zeigt sein Ende.", {Number(run.lastStep())});
        return end;
    }
    return step;
}

namespace {

// How a link names a textbook moment's parts, on the page or on the command line.
struct TextbookLinkWords {
    std::string_view search;
    std::string_view n;
    std::string_view all;
    std::string_view step;
};

std::string TextbookLink(const textbook::TextbookRun& run, std::int64_t step, const TextbookLinkWords& words)
{
    const textbook::Problem& problem = run.problem();
    std::string link{words.search};
    link.append(problem.strategy == textbook::Strategy::Rows ? kRowsWord : kForwardCheckingWord)
        .append(words.n)
        .append(std::to_string(problem.n))
        .append(problem.goal == textbook::Goal::All ? words.all : "")
        .append(words.step)
        .append(step > run.lastStep() ? std::string(kEndWord) : std::to_string(step));
    return link;
}

}  // namespace

std::string TextbookQuery(const textbook::TextbookRun& run, std::int64_t step)
{
    return TextbookLink(run, step, {"suche=", "&n=", "&alle", "&schritt="});
}

std::string TextbookCommandLine(const textbook::TextbookRun& run, std::int64_t step)
{
    return TextbookLink(run, step, {"velmar --suche ", " --n ", " --alle", " --schritt "});
}

std::optional<Moment> ReadMoment(const Texts& texts, const std::optional<std::string>& queens,
                                 const std::optional<std::string>& step, std::string& why)
{
    if (!queens) {
        why = texts("Ein Schritt braucht Damen, von denen der Lauf ausgeht, etwa damen=11,25.");
        return std::nullopt;
    }
    Moment moment;
    const std::optional<Lineup> lineup = ReadQueens(texts, *queens, why);
    if (!lineup || (step && !ReadStep(texts, *step, moment, why))) {
        return std::nullopt;
    }
    moment.queens = *lineup;
    return moment;
}

std::string OpenMoment(Game& game, const Texts& texts, const Moment& moment)
{
    cmdSetzen_Click(game);
    for (std::int16_t i = 0; i < moment.queens.count; ++i) {
        const Square& square = moment.queens.squares[static_cast<std::size_t>(i)];
        Feld_Click(game, FeldOf(square.zeile, square.spalte));
        if (game.iAnzahl != i + 1) {
            return Fail(game, texts("Dame %1 auf %2: das Feld ist besetzt.",
                                    {Number(i + 1), SquareWords(texts, FeldOf(square.zeile, square.spalte))}));
        }
    }
    if (!moment.step && !moment.atEnd) {
        return "";
    }
    if (moment.queens.count == 0 || moment.queens.count == kQueens) {
        return Fail(game, texts("Ein Schritt braucht eine bis sieben Damen, von denen der Lauf ausgeht."));
    }
    StartRunUnseen(game);
    const StepChoice choice = moment.atEnd ? GoToRunEnd(game) : GoToStep(game, *moment.step);
    return choice == StepChoice::Done ? "" : Fail(game, StepChoiceText(texts, choice));
}

std::string MomentQuery(const Game& game)
{
    const SearchRecord& record = game.record;
    if (record.parts.size() != 1 || game.bBusy || !RunIsCurrent(game) || record.firstQueens.count == 0) {
        return "";
    }
    const std::string step = AtRunEnd(game) ? std::string(kEndWord) : std::to_string(CurrentStep(game));
    return "damen=" + QueenWords(record.firstQueens) + "&schritt=" + step;
}

}  // namespace velmar::ui
