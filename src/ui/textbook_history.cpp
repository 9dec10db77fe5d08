#include "textbook_history.h"

#include <algorithm>
#include <cstdlib>

#include "board_state.h"
#include "placement.h"
#include "run_steps.h"
#include "silent_view.h"
#include "textbook_pseudocode.h"
#include "velmar_identity.h"

namespace velmar::ui {
namespace {

using textbook::CodeLine;
using textbook::Goal;
using textbook::kNoRow;
using textbook::Line;
using textbook::Problem;
using textbook::RowSquares;
using textbook::Strategy;
using textbook::SubStep;
using textbook::SubStepKind;
using textbook::TextbookRun;

std::string N(std::int64_t value)
{
    return Number(value);
}

// Rows and columns as players read them, from 1.
std::string FromOne(int index)
{
    return Number(index + 1);
}

std::string SquareAt(const Texts& texts, int row, int column)
{
    return texts("Zeile %1, Spalte %2", {FromOne(row), FromOne(column)});
}

std::string_view LineWords(Line line)
{
    return line == Line::Column ? "über die Spalte" : "über die Diagonale";
}

// A call of Setze(zeile): the column its loop stands at, and whether its queen stands there.
struct Frame {
    int column = kNoRow;  // none yet: the call has just begun
    bool queen = false;
    bool done = false;  // its queen has come off the column again
};

// The run as a Teilschritt leaves it: the calls, the squares left, and what was done last.
struct Scene {
    Problem problem;
    std::vector<Frame> frames;  // the call for row r is frames[r]
    std::array<RowSquares, textbook::kMaxSize> remaining{};
    int emptiedRow = kNoRow;
    textbook::Counts counts;
    std::optional<SubStep> last;

    int Column(int row) const { return frames[static_cast<std::size_t>(row)].column; }
    bool HasQueen(int row) const
    {
        return row < static_cast<int>(frames.size()) && frames[static_cast<std::size_t>(row)].queen;
    }
};

RowSquares AllSquares(int n)
{
    return static_cast<RowSquares>((1U << n) - 1U);
}

// What the queen on (row, column) attacks in a later row.
RowSquares AttackedIn(int row, int column, int laterRow, int n)
{
    const int distance = laterRow - row;
    unsigned squares = 1U << column;
    if (column - distance >= 0) {
        squares |= 1U << (column - distance);
    }
    if (column + distance < n) {
        squares |= 1U << (column + distance);
    }
    return static_cast<RowSquares>(squares);
}

Scene SceneAt(const Problem& problem, const textbook::StepState& state)
{
    Scene scene;
    scene.problem = problem;
    for (int row = 0; row < state.queens; ++row) {
        scene.frames.push_back({state.columns[static_cast<std::size_t>(row)], true});
    }
    scene.remaining = state.remaining;
    scene.emptiedRow = state.emptiedRow;
    scene.counts = state.counts;
    return scene;
}

// Forward checking once a queen is taken back: what the queens before it strike.
void StrikeAgain(Scene& scene)
{
    const int n = scene.problem.n;
    for (int row = 0; row < n; ++row) {
        RowSquares left = AllSquares(n);
        for (int queenRow = 0; queenRow < row; ++queenRow) {
            if (scene.HasQueen(queenRow)) {
                left = static_cast<RowSquares>(left & ~AttackedIn(queenRow, scene.Column(queenRow), row, n));
            }
        }
        scene.remaining[static_cast<std::size_t>(row)] = left;
    }
}

void Apply(Scene& scene, const SubStep& sub)
{
    const auto row = static_cast<std::size_t>(sub.row);
    switch (sub.kind) {
    case SubStepKind::Enter:
        scene.frames.resize(row + 1);
        scene.frames[row] = {};
        break;
    case SubStepKind::Test:
        scene.frames[row].column = sub.column;
        break;
    case SubStepKind::Place:
        scene.frames[row] = {sub.column, true};
        break;
    case SubStepKind::Strike:
        scene.remaining[row] = static_cast<RowSquares>(scene.remaining[row] & ~sub.squares);
        break;
    case SubStepKind::RowEmptied:
        scene.emptiedRow = sub.row;
        break;
    case SubStepKind::TakeBack:
        scene.frames.resize(row + 1);
        scene.frames[row] = {sub.column, false, true};
        scene.emptiedRow = kNoRow;
        if (scene.problem.strategy == Strategy::ForwardChecking) {
            StrikeAgain(scene);
        }
        break;
    case SubStepKind::Return:
        scene.frames.resize(row);
        break;
    case SubStepKind::Compare:
    case SubStepKind::Struck:
    case SubStepKind::Call:
    case SubStepKind::Solution:
        break;
    }
    scene.counts = sub.counts;
    scene.last = sub;
}

// "1, 3 und 4".
std::string Columns(const Texts& texts, RowSquares squares)
{
    std::vector<int> columns;
    for (int column = 0; column < textbook::kMaxSize; ++column) {
        if ((squares >> column & 1U) != 0) {
            columns.push_back(column);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        text.append(i == 0 ? "" : i + 1 == columns.size() ? texts(" und ") : ", ").append(FromOne(columns[i]));
    }
    return text;
}

std::string AttackWhy(const Texts& texts, const Scene& scene, const SubStep& sub)
{
    return texts("Die Dame in %1 bedroht %2 %3.", {SquareAt(texts, sub.attackerRow, scene.Column(sub.attackerRow)),
                                                   SquareAt(texts, sub.row, sub.column), texts(LineWords(sub.line))});
}

// The row whose queen struck last: the deepest call holding a queen.
int PlacingRow(const Scene& scene)
{
    int row = static_cast<int>(scene.frames.size()) - 1;
    while (row > 0 && !scene.HasQueen(row)) {
        --row;
    }
    return row;
}

std::string EnterWhy(const Texts& texts, const Scene& scene, const SubStep& sub)
{
    if (sub.row == scene.problem.n) {
        return texts("Setze(%1) beginnt: jede Zeile hält eine Dame.", {FromOne(sub.row)});
    }
    return texts("Setze(%1) beginnt: die Dame der Zeile %1 sucht ein Feld.", {FromOne(sub.row)});
}

std::string StrikeWhy(const Texts& texts, const SubStep& sub)
{
    const std::string queen = SquareAt(texts, sub.attackerRow, sub.column);
    const bool one = (sub.squares & (sub.squares - 1U)) == 0;
    return one ? texts("Die Dame in %1 streicht in Zeile %2 das Feld in Spalte %3.",
                       {queen, FromOne(sub.row), Columns(texts, sub.squares)})
               : texts("Die Dame in %1 streicht in Zeile %2 die Felder in den Spalten %3.",
                       {queen, FromOne(sub.row), Columns(texts, sub.squares)});
}

std::string TakeBackWhy(const Texts& texts, const Scene& scene, const SubStep& sub)
{
    const std::string square = SquareAt(texts, sub.row, sub.column);
    if (sub.code == CodeLine::RowEmptied) {
        return texts("Die Dame in %1 geht gleich wieder: eine spätere Zeile hat kein Feld mehr.", {square});
    }
    if (scene.problem.strategy == Strategy::ForwardChecking) {
        return texts("Die Dame in %1 wird zurückgenommen und gibt ihre gestrichenen Felder frei; Setze(%2) "
                     "probiert die nächste Spalte.",
                     {square, FromOne(sub.row)});
    }
    return texts("Die Dame in %1 wird zurückgenommen; Setze(%2) probiert die nächste Spalte.",
                 {square, FromOne(sub.row)});
}

// Why the search did what it did last, in words; `scene` is the run after it.
std::string Why(const Texts& texts, const Scene& scene)
{
    if (!scene.last) {
        return texts("Das Brett ist leer: Setze(1) beginnt die Suche.");
    }
    const SubStep& sub = *scene.last;
    switch (sub.kind) {
    case SubStepKind::Enter:
        return EnterWhy(texts, scene, sub);
    case SubStepKind::Test:
        return texts("Setze(%1) prüft %2.", {FromOne(sub.row), SquareAt(texts, sub.row, sub.column)});
    case SubStepKind::Compare:
        if (sub.line == Line::None) {
            return texts("Die Dame in %1 bedroht %2 nicht.",
                         {SquareAt(texts, sub.attackerRow, scene.Column(sub.attackerRow)),
                          SquareAt(texts, sub.row, sub.column)});
        }
        return AttackWhy(texts, scene, sub).append(" ").append(texts("Die nächste Spalte."));
    case SubStepKind::Struck:
        return texts("Das Feld in %1 ist gestrichen.", {SquareAt(texts, sub.row, sub.column)})
            .append(" ")
            .append(AttackWhy(texts, scene, sub));
    case SubStepKind::Place:
        return scene.problem.strategy == Strategy::Rows
                   ? texts("Keine Dame bedroht %1: die Dame kommt dorthin.", {SquareAt(texts, sub.row, sub.column)})
                   : texts("Das Feld in %1 ist nicht gestrichen: die Dame kommt dorthin.",
                           {SquareAt(texts, sub.row, sub.column)});
    case SubStepKind::Strike:
        return StrikeWhy(texts, sub);
    case SubStepKind::RowEmptied:
        return texts("Die Dame in %1 lässt Zeile %2 kein Feld: sie wird gleich zurückgenommen.",
                     {SquareAt(texts, PlacingRow(scene), scene.Column(PlacingRow(scene))), FromOne(sub.row)});
    case SubStepKind::Call:
        return texts("Setze(%1) ruft Setze(%2) für die nächste Zeile.", {N(sub.row), FromOne(sub.row)});
    case SubStepKind::Solution:
        return scene.problem.goal == Goal::First
                   ? texts("Jede Zeile hält eine Dame: die erste Lösung. Die Suche endet.")
                   : texts("Jede Zeile hält eine Dame: Lösung %1.", {N(sub.counts.solutions)});
    case SubStepKind::TakeBack:
        return TakeBackWhy(texts, scene, sub);
    case SubStepKind::Return:
        break;
    }
    return sub.row == 0 ? texts("Setze(1) hat jede Spalte probiert: die Suche ist zu Ende.")
                        : texts("Setze(%1) hat jede Spalte probiert und kehrt zu Setze(%2) zurück.",
                                {FromOne(sub.row), N(sub.row)});
}

std::string FrameLine(const Texts& texts, const Scene& scene, int row)
{
    const Frame& frame = scene.frames[static_cast<std::size_t>(row)];
    if (row == scene.problem.n) {
        return texts("Setze(zeile = %1): jede Zeile hält eine Dame", {FromOne(row)});
    }
    if (frame.column == kNoRow) {
        return texts("Setze(zeile = %1): beginnt", {FromOne(row)});
    }
    const std::string zeile = FromOne(row);
    const std::string spalte = FromOne(frame.column);
    const int tried = frame.column + (frame.done ? 1 : 0);
    if (tried == 0) {
        return frame.queen ? texts("Setze(zeile = %1): spalte = %2, Dame gesetzt", {zeile, spalte})
                           : texts("Setze(zeile = %1): spalte = %2", {zeile, spalte});
    }
    std::string columns;
    for (int column = 0; column < tried; ++column) {
        columns.append(column == 0 ? "" : ", ").append(FromOne(column));
    }
    // One text with its columns, so that a language may put them where it likes.
    return frame.queen ? texts("Setze(zeile = %1): spalte = %2, Dame gesetzt, probiert %3", {zeile, spalte, columns})
                       : texts("Setze(zeile = %1): spalte = %2, probiert %3", {zeile, spalte, columns});
}

std::vector<std::string> Stack(const Texts& texts, const Scene& scene)
{
    std::vector<std::string> lines;
    for (int row = 0; row < static_cast<int>(scene.frames.size()); ++row) {
        lines.push_back(FrameLine(texts, scene, row));
    }
    return lines;
}

void MarkLine(std::vector<TextbookCell>& board, int n, int fromRow, int fromColumn, int toRow, int toColumn)
{
    const int rowStep = toRow > fromRow ? 1 : toRow < fromRow ? -1 : 0;
    const int columnStep = toColumn > fromColumn ? 1 : toColumn < fromColumn ? -1 : 0;
    for (int row = fromRow + rowStep, column = fromColumn + columnStep; row != toRow || column != toColumn;
         row += rowStep, column += columnStep) {
        board[static_cast<std::size_t>(row * n + column)].mark = TextbookMark::Line;
    }
}

std::vector<TextbookCell> Board(const Scene& scene)
{
    const int n = scene.problem.n;
    std::vector<TextbookCell> board(static_cast<std::size_t>(n * n));
    const auto cell = [&board, n](int row, int column) -> TextbookCell& {
        return board[static_cast<std::size_t>(row * n + column)];
    };
    for (int row = 0; row < n; ++row) {
        const RowSquares left = scene.remaining[static_cast<std::size_t>(row)];
        for (int column = 0; column < n; ++column) {
            if (scene.HasQueen(row)) {
                cell(row, column).queen = scene.Column(row) == column;
            } else if ((left >> column & 1U) == 0) {
                cell(row, column).mark = row == scene.emptiedRow ? TextbookMark::Emptied : TextbookMark::Struck;
            }
        }
    }
    if (!scene.last || scene.last->column == kNoRow) {
        return board;
    }
    const SubStep& sub = *scene.last;
    if (sub.kind == SubStepKind::Strike) {
        cell(sub.attackerRow, sub.column).mark = TextbookMark::Attacker;
        return board;
    }
    const bool attacked =
        (sub.kind == SubStepKind::Compare || sub.kind == SubStepKind::Struck) && sub.line != Line::None;
    if (attacked) {
        const int attackerColumn = scene.Column(sub.attackerRow);
        MarkLine(board, n, sub.attackerRow, attackerColumn, sub.row, sub.column);
        cell(sub.attackerRow, attackerColumn).mark = TextbookMark::Attacker;
    }
    cell(sub.row, sub.column).mark = TextbookMark::Tested;
    return board;
}

std::vector<TextbookCounter> Counters(const Texts& texts, Strategy strategy, const textbook::Counts& counts)
{
    std::vector<TextbookCounter> counters = {
        {texts("Damen gesetzt"), counts.placements},
        {texts("Felder geprüft"), counts.squaresTested},
    };
    if (strategy == Strategy::Rows) {
        counters.push_back({texts("Vergleiche mit einer Dame"), counts.comparisons});
    } else {
        counters.push_back({texts("Gestrichene Felder"), counts.squaresStruck});
        counters.push_back({texts("Zeilen ohne Feld"), counts.rowsEmptied});
    }
    counters.push_back({texts("Damen zurückgenommen"), counts.takeBacks});
    counters.push_back({texts("Lösungen gefunden"), counts.solutions});
    return counters;
}

std::string_view MarkWords(TextbookMark mark)
{
    switch (mark) {
    case TextbookMark::None:
        break;
    case TextbookMark::Tested:
        return "geprüft";
    case TextbookMark::Attacker:
        return "greift an";
    case TextbookMark::Line:
        return "auf der Linie des Angriffs";
    case TextbookMark::Struck:
        return "gestrichen";
    case TextbookMark::Emptied:
        return "gestrichen, die Zeile hat kein Feld mehr";
    }
    return "";
}

std::string GoalWords(Goal goal)
{
    return goal == Goal::All ? "alle Lösungen" : "die erste Lösung";
}

std::string EndState(const Texts& texts, const TextbookRun& run)
{
    const textbook::Counts& counts = run.end().counts;
    if (run.problem().goal == Goal::First) {
        return texts("Ende des Laufs: die erste Lösung nach %1 gesetzten Damen.", {N(counts.placements)});
    }
    return texts("Ende des Laufs: %1 Lösungen nach %2 gesetzten Damen.", {N(counts.solutions), N(counts.placements)});
}

}  // namespace

std::string TextbookBoardWords(const Texts& texts, const TextbookPage& page)
{
    std::string words;
    for (int row = 0; row < page.n; ++row) {
        for (int column = 0; column < page.n; ++column) {
            if (page.board[static_cast<std::size_t>(row * page.n + column)].queen) {
                words.append(words.empty() ? "" : "; ").append(texts("Dame auf %1", {SquareAt(texts, row, column)}));
            }
        }
    }
    return words.empty() ? texts("keine Dame") : words;
}

std::string TextbookSquareName(const Texts& texts, const TextbookPage& page, int row, int column)
{
    const TextbookCell& cell = page.board[static_cast<std::size_t>(row * page.n + column)];
    std::string name = SquareAt(texts, row, column);
    name.append(": ").append(cell.queen ? texts("eine Dame") : texts("frei"));
    const std::string_view mark = MarkWords(cell.mark);
    if (!mark.empty()) {
        name.append(", ").append(texts(mark));
    }
    return name;
}

std::string TextbookTitle(const Problem& problem, const Texts& texts)
{
    return texts("%1, %2 × %2, %3",
                 {texts(textbook::SearchName(problem.strategy)), N(problem.n), texts(GoalWords(problem.goal))});
}

std::vector<TextbookCodeLine> TextbookCode(Strategy strategy, const Texts& texts)
{
    std::vector<TextbookCodeLine> lines;
    for (const textbook::PseudocodeLine& line : textbook::Pseudocode(strategy)) {
        lines.push_back({line.indent, texts(line.text)});
    }
    return lines;
}

TextbookPage DescribeTextbook(const TextbookRun& run, std::int64_t step, std::size_t subStep, const Texts& texts)
{
    const Problem& problem = run.problem();
    TextbookPage page;
    page.title = TextbookTitle(problem, texts);
    page.n = problem.n;
    page.lastStep = run.lastStep();
    page.atEnd = step > run.lastStep();
    page.step = std::clamp<std::int64_t>(step, 0, run.lastStep());
    const std::vector<SubStep> subSteps = run.SubStepsAfter(page.step);
    Scene scene = SceneAt(problem, run.StateAt(page.step));
    if (page.atEnd) {
        for (const SubStep& sub : subSteps) {
            Apply(scene, sub);
        }
        scene.counts = run.end().counts;
        page.state = EndState(texts, run);
        page.position = texts("Ende des Laufs");
    } else {
        page.subSteps = std::max<std::size_t>(subSteps.size(), 1);
        page.subStep = std::min(subStep, page.subSteps - 1);
        for (std::size_t i = 0; i < page.subStep; ++i) {
            Apply(scene, subSteps[i]);
        }
        if (page.subStep == 0 && page.step > 0) {
            scene.last = run.SubStepsAfter(page.step - 1).back();
        }
        page.state = texts("Schritt %1 von %2", {N(page.step), N(page.lastStep)});
        page.position = page.subStep == 0 ? texts("Schritt %1", {N(page.step)})
                                          : texts("Schritt %1, Teilschritt %2 von %3",
                                                  {N(page.step), N(static_cast<std::int64_t>(page.subStep)),
                                                   N(static_cast<std::int64_t>(page.subSteps - 1))});
    }
    page.board = Board(scene);
    page.stack = Stack(texts, scene);
    page.code = TextbookCode(problem.strategy, texts);
    if (scene.last) {
        page.codeLine = textbook::LineIndex(problem.strategy, scene.last->code);
    }
    page.why = Why(texts, scene);
    page.counters = Counters(texts, problem.strategy, scene.counts);
    page.heard = page.position;
    page.heard.append(": ").append(page.why);
    return page;
}

namespace {

ComparisonFigures FiguresOf(const textbook::Counts& counts)
{
    return {counts.placements, counts.squaresTested, counts.comparisons, counts.takeBacks};
}

ComparisonCounts TextbookCounts(int n, Strategy strategy)
{
    const ComparisonCounts::Search search =
        strategy == Strategy::Rows ? ComparisonCounts::Search::Rows : ComparisonCounts::Search::ForwardChecking;
    return {search, FiguresOf(textbook::Solve({n, strategy, Goal::First})),
            FiguresOf(textbook::Solve({n, strategy, Goal::All}))};
}

// Velmar's search from its named start, run unseen to its solution.
ComparisonCounts VelmarCounts()
{
    SilentView view;
    Game game(view);
    Form_Load(game);
    cmdSetzen_Click(game);
    for (const auto& [zeile, spalte] : kComparisonVelmarStart) {
        Feld_Click(game, FeldOf(zeile, spalte));
    }
    StartRunUnseen(game);
    GoToRunEnd(game);
    const SearchCounts& run = game.record.run;
    return {ComparisonCounts::Search::Velmar,
            {run.queensPlaced, run.squaresTried, run.attackTests, run.backtrackingSteps + run.twoLevelSteps},
            std::nullopt};
}

std::array<std::string, 4> FigureWords(const Texts& texts, const std::optional<ComparisonFigures>& figures)
{
    if (!figures) {
        const std::string none = texts("—");  // the search has no such count
        return {none, none, none, none};
    }
    return {N(figures->placements), N(figures->squaresTested), N(figures->comparisons), N(figures->takeBacks)};
}

std::string SearchWords(const Texts& texts, ComparisonCounts::Search search)
{
    switch (search) {
    case ComparisonCounts::Search::Rows:
        return texts(textbook::kRowsName);
    case ComparisonCounts::Search::ForwardChecking:
        return texts(textbook::kForwardCheckingName);
    case ComparisonCounts::Search::Velmar:
        break;
    }
    return texts("Velmars Suche ab Dame 1 auf Zeile 1, Spalte 1 und Dame 2 auf Zeile 2, Spalte 5");
}

}  // namespace

std::vector<ComparisonCounts> ComparisonCountsFor(int n)
{
    std::vector<ComparisonCounts> counts = {TextbookCounts(n, Strategy::Rows),
                                            TextbookCounts(n, Strategy::ForwardChecking)};
    if (n == kQueens) {
        counts.push_back(VelmarCounts());
    }
    return counts;
}

std::vector<ComparisonRow> ComparisonRows(const std::vector<ComparisonCounts>& counts, const Texts& texts)
{
    std::vector<ComparisonRow> rows;
    for (const ComparisonCounts& search : counts) {
        rows.push_back({SearchWords(texts, search.search), search, FigureWords(texts, search.first),
                        FigureWords(texts, search.all)});
    }
    return rows;
}

std::vector<ComparisonRow> Comparison(int n, const Texts& texts)
{
    return ComparisonRows(ComparisonCountsFor(n), texts);
}

ComparisonHeadings ComparisonColumns(const Texts& texts)
{
    return {texts("Suche"),
            texts("Bis zur ersten Lösung"),
            texts("Alle Lösungen"),
            {texts("Damen gesetzt"), texts("Felder geprüft"), texts("Vergleiche mit einer Dame"),
             texts("Damen zurückgenommen")}};
}

std::vector<ComparisonRow> ComparisonCache::Rows(int n, const Texts& texts)
{
    auto found = counts_.find(n);
    if (found == counts_.end()) {
        found = counts_.emplace(n, ComparisonCountsFor(n)).first;
    }
    return ComparisonRows(found->second, texts);
}

namespace {

std::string_view ActionWords(const SubStep& sub)
{
    switch (sub.kind) {
    case SubStepKind::Place:
        return "gesetzt";
    case SubStepKind::TakeBack:
        return "zurückgenommen";
    case SubStepKind::Solution:
        return "Lösung";
    default:
        break;
    }
    return "Teilschritt";
}

bool Logged(const SubStep& sub, bool subSteps)
{
    return subSteps || sub.kind == SubStepKind::Place || sub.kind == SubStepKind::TakeBack ||
           sub.kind == SubStepKind::Solution;
}

}  // namespace

std::string TextbookLog(const TextbookRun& run, const Texts& texts, bool subSteps)
{
    const Problem& problem = run.problem();
    std::string log = texts(identity::kProductName);
    log.append(" ").append(identity::kVersion).append(", ").append(texts("Suchverlauf")).append("\n");
    log.append(TextbookTitle(problem, texts)).append("\n\n");
    log.append(texts("Schritt"))
        .append("\t")
        .append(texts("Aktion"))
        .append("\t")
        .append(texts("Feld"))
        .append("\t")
        .append(texts("Grund"))
        .append("\n");
    for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
        Scene scene = SceneAt(problem, run.StateAt(step));
        for (const SubStep& sub : run.SubStepsAfter(step)) {
            Apply(scene, sub);
            if (!Logged(sub, subSteps)) {
                continue;
            }
            const std::int64_t at = sub.kind == SubStepKind::Place ? sub.counts.placements : step;
            log.append(N(at)).append("\t").append(texts(ActionWords(sub))).append("\t");
            if (sub.column != kNoRow && sub.kind != SubStepKind::Strike) {
                log.append(SquareAt(texts, sub.row, sub.column));
            }
            log.append("\t").append(Why(texts, scene)).append("\n");
        }
    }
    log.append("\n").append(EndState(texts, run)).append("\n");
    for (const TextbookCounter& counter : Counters(texts, problem.strategy, run.end().counts)) {
        log.append(counter.name).append(": ").append(N(counter.value)).append("\n");
    }
    return log;
}

}  // namespace velmar::ui
