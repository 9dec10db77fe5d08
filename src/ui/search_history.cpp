#include "search_history.h"

#include <algorithm>
#include <cstdlib>

#include "rules.h"
#include "spoken_names.h"
#include "sub_steps.h"
#include "velmar_identity.h"

namespace velmar::ui {
namespace {

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

std::string DameWords(std::int16_t iDame)
{
    return "Dame " + Number(iDame + 1);
}

std::string_view LineWords(AttackLine line)
{
    switch (line) {
    case AttackLine::Zeile:
        return "die Zeile";
    case AttackLine::Spalte:
        return "die Spalte";
    case AttackLine::Diagonale:
        break;
    }
    return "die Diagonale";
}

// "1", "1 und 3", "1, 3 und 4".
std::string Enumeration(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == words.size() ? " und " : ", ") + words[i];
    }
    return text;
}

// The queen the search works on while it runs: the last one a backtracking
// step moved on, whose marker still stands where it left.
std::int16_t MovedOnDame(const Game& game)
{
    std::int16_t p = kQueens - 1;
    while (p > 0 && game.DameZeile[p] == kNone) {
        --p;
    }
    return p;
}

// The queens on the board as the player sees them, the pending one at its marker.
struct Standing {
    Lineup queens;
    std::int16_t pending = kNone;  // its queen, which waits to go on
    std::int16_t next = kNone;     // and the square it goes on from
};

Standing StandingQueens(const Game& game)
{
    const bool pending = game.bStop || (game.bBusy && game.iLastZeile != kNone);
    const std::int16_t fixed = game.bBusy ? MovedOnDame(game) : game.iAnzahl;
    Standing standing{FirstQueens(game, fixed)};
    if (pending) {
        standing.queens.squares[static_cast<std::size_t>(fixed)] = {game.iLastZeile, game.iLastSpalte};
        standing.queens.count = static_cast<std::int16_t>(fixed + 1);
        standing.pending = fixed;
        standing.next = FeldOf(game.DameZeile[fixed], game.DameSpalte[fixed]);
    }
    return standing;
}

std::string StateOf(const Game& game, std::int64_t step)
{
    const SearchRecord& record = game.record;
    if (record.parts.empty()) {
        return "Noch kein Suchlauf seit dem Start oder \"Neu\".";
    }
    if (game.bBusy) {
        return "Die Suche läuft: Schritt " + Number(step) + ".";
    }
    if (!RunIsCurrent(game)) {
        return "Das Brett hat sich seit dem letzten Lauf geändert.";
    }
    if (game.bStop) {
        return "Angehalten nach Schritt " + Number(step) + ".";
    }
    if (record.line == SearchLine::Limit) {
        return "Ende des Laufs an der Grenze der Suche, im Rückschritt " + Number(step) + ": keine Lösung.";
    }
    if (record.line == SearchLine::Solved) {
        return "Ende des Laufs: gelöst nach " + Number(step) + (step == 1 ? " Rückschritt." : " Rückschritten.");
    }
    return step == 0 ? "Vor dem ersten Schritt: \"Lösung\" beginnt den Lauf."
                     : "Angehalten nach Schritt " + Number(step) + ".";
}

std::array<CounterRow, 7> Counters(const SearchRecord& record, const SearchCounts& run)
{
    const SearchCounts all = record.earlierRuns + run;
    return {{
        {"Angriffstests (Felder geprüft)", run.squaresTried, all.squaresTried},
        {"Vergleiche mit einer Dame", run.attackTests, all.attackTests},
        {"Damen gesetzt", run.queensPlaced, all.queensPlaced},
        {"Rückschritte", run.backtrackingSteps, all.backtrackingSteps},
        {"davon über zwei Ebenen", run.twoLevelSteps, all.twoLevelSteps},
        {"Ereignisverarbeitungen", run.eventProcessings, all.eventProcessings},
        {"Lösungen gefunden", run.solutions, all.solutions},
    }};
}

// The stopped queen, the same words wherever it is named.
std::string PendingWords(std::int16_t iDame, std::int16_t at, std::int16_t next)
{
    return DameWords(iDame) + " wartet auf " + SquareWords(at) + ", weiter ab " + SquareWords(next);
}

std::string_view OriginWords(QueenOrigin origin)
{
    switch (origin) {
    case QueenOrigin::Hand:
        return "von Hand gesetzt";
    case QueenOrigin::Random:
        return "Zufallsstart";
    case QueenOrigin::Search:
        break;
    }
    return "";
}

// What a queen of the search has tried since it began at row 1, column 1:
// every square before `until` in the rows the queens before it leave free.
std::string TriedSince(const Lineup& queens, std::int16_t i, std::int16_t until)
{
    std::uint8_t heldRows = 0;
    for (std::int16_t j = 0; j < i; ++j) {
        heldRows = static_cast<std::uint8_t>(heldRows | (1U << queens.squares[static_cast<std::size_t>(j)].zeile));
    }
    std::int64_t tried = 0;
    for (std::int16_t square = 0; square < until && square < kSquares; ++square) {
        tried += ((heldRows >> ZeileOf(square)) & 1U) == 0 ? 1 : 0;
    }
    return ", " + Number(tried) + (tried == 1 ? " Feld" : " Felder") + " probiert seit Zeile 1, Spalte 1";
}

// Before a run, or once the board has changed since, the player put every queen there.
QueenOrigin OriginOf(const Game& game, std::int16_t i)
{
    const SearchRecord& record = game.record;
    const bool recorded = !record.parts.empty() && (game.bBusy || RunIsCurrent(game));
    return recorded ? record.origins[static_cast<std::size_t>(i)] : QueenOrigin::Hand;
}

// One line of the stack: the queen, where it stands, and what it has done.
std::string StackLine(const Game& game, const Lineup& queens, std::int16_t i, std::int16_t pending, std::int16_t next)
{
    const Square& square = queens.squares[static_cast<std::size_t>(i)];
    const std::int16_t iField = FeldOf(square.zeile, square.spalte);
    std::string line = i == pending ? PendingWords(i, iField, next) : DameWords(i) + ": " + SquareWords(iField);
    if (i == 0) {
        line += ", Anker: die Suche rückt sie nie";
    }
    const QueenOrigin origin = OriginOf(game, i);
    if (origin != QueenOrigin::Search) {
        return line + ", " + std::string(OriginWords(origin));
    }
    return line + TriedSince(queens, i, i == pending ? next : static_cast<std::int16_t>(iField + 1));
}

std::vector<std::string> Stack(const Game& game, const Standing& standing)
{
    std::vector<std::string> lines;
    for (std::int16_t i = 0; i < standing.queens.count; ++i) {
        lines.push_back(StackLine(game, standing.queens, i, standing.pending, standing.next));
    }
    return lines;
}

std::size_t Index(CodeLine line)
{
    return static_cast<std::size_t>(line);
}

// At a step the search stands in its event processing.
CodeLine LineAtStep(const SearchRecord& record)
{
    switch (record.line) {
    case SearchLine::Start:
        break;
    case SearchLine::OneLevel:
    case SearchLine::TwoLevels:
        return CodeLine::Events;
    case SearchLine::Limit:
        return CodeLine::Limit;
    case SearchLine::Solved:
        return CodeLine::Solved;
    }
    return CodeLine::Start;
}

CodeLine LineOf(SubStepKind kind)
{
    switch (kind) {
    case SubStepKind::Pass:
        return CodeLine::Pass;
    case SubStepKind::RowTaken:
        return CodeLine::RowTaken;
    case SubStepKind::Test:
        return CodeLine::Test;
    case SubStepKind::Compare:
        return CodeLine::Compare;
    case SubStepKind::Place:
        return CodeLine::Place;
    case SubStepKind::NextRow:
        return CodeLine::NextRow;
    case SubStepKind::Fail:
    case SubStepKind::Advance:
        return CodeLine::Backtrack;
    case SubStepKind::LastSquare:
        return CodeLine::LastSquare;
    case SubStepKind::Limit:
        return CodeLine::Limit;
    case SubStepKind::Events:
        return CodeLine::Events;
    case SubStepKind::Solved:
        break;
    }
    return CodeLine::Solved;
}

std::string RowsWithoutASquare(const StepEntry& step)
{
    std::vector<std::string> rows;
    for (int zeile = 0; zeile < kBoardSize; ++zeile) {
        if ((step.rowsScanned() >> zeile) & 1U) {
            rows.push_back(Number(zeile + 1));
        }
    }
    const std::string dame = DameWords(step.failedDame());
    if (rows.empty()) {
        return dame + " hat keine freie Zeile mehr.";
    }
    return (rows.size() == 1 ? "Zeile " + rows.front() + " hat" : "Die Zeilen " + Enumeration(rows) + " haben") +
           " kein freies Feld für " + dame + ".";
}

// Appended piece by piece: GCC's optimiser takes a chain of + on temporaries here for an overlapping copy.
std::string StepWhy(const StepEntry& step)
{
    std::string why = RowsWithoutASquare(step);
    if (step.atLimit()) {
        return why.append(" Nur Dame 1 könnte noch weichen, und die Suche rückt sie nie: die Grenze der Suche.");
    }
    if (step.twoLevels()) {
        why.append(" ")
            .append(DameWords(static_cast<std::int16_t>(step.failedDame() - 1)))
            .append(" stand auf Zeile 8, Spalte 8 und geht mit neben das Brett.");
    }
    return why.append(" ")
        .append(PendingWords(step.movedDame(), step.leftField(), static_cast<std::int16_t>(step.leftField() + 1)))
        .append(".");
}

std::string RefusalWhy(const Game& game)
{
    const std::int16_t refused = game.record.refused;
    const Attack attack = AttackOn(QueensOnBoard(game), refused);
    if (attack.dame == kNone) {
        return "";
    }
    return SquareWords(refused) + " ist besetzt: " + DameWords(attack.dame) + " greift das Feld über " +
           std::string(LineWords(attack.line)) + " an.";
}

std::string Why(const Game& game)
{
    const SearchRecord& record = game.record;
    if (record.refused != kNone) {
        return RefusalWhy(game);
    }
    if (record.parts.empty()) {
        return "";
    }
    if (record.line == SearchLine::Solved) {
        return "Acht Damen stehen, keine greift eine andere an: eine Lösung.";
    }
    if (record.line == SearchLine::Start || record.steps.empty()) {
        return "Der Lauf hat begonnen.";
    }
    return StepWhy(record.steps.back());
}

std::string TriedWhy(const SearchRecord& record)
{
    if (record.lastTried == kNone) {
        return "";
    }
    const std::string tested = "Zuletzt geprüft: " + SquareWords(record.lastTried);
    if (record.lastAttack.dame == kNone) {
        return tested + ", frei.";
    }
    return tested + ": " + DameWords(record.lastAttack.dame) + " greift es über " +
           std::string(LineWords(record.lastAttack.line)) + " an.";
}

// Marks the attacked square, its attacker and the squares between them.
void MarkAttack(std::array<Cell, kSquares>& board, std::int16_t square, const Attack& attack)
{
    board[static_cast<std::size_t>(square)].mark = CellMark::Tried;
    if (attack.dame == kNone) {
        return;
    }
    const int dz = ZeileOf(square) > ZeileOf(attack.from) ? 1 : ZeileOf(square) < ZeileOf(attack.from) ? -1 : 0;
    const int ds = SpalteOf(square) > SpalteOf(attack.from) ? 1 : SpalteOf(square) < SpalteOf(attack.from) ? -1 : 0;
    for (int zeile = ZeileOf(attack.from) + dz, spalte = SpalteOf(attack.from) + ds;
         FeldOf(static_cast<std::int16_t>(zeile), static_cast<std::int16_t>(spalte)) != square;
         zeile += dz, spalte += ds) {
        board[static_cast<std::size_t>(zeile * kBoardSize + spalte)].mark = CellMark::Line;
    }
    board[static_cast<std::size_t>(attack.from)].mark = CellMark::Attacker;
}

std::array<Cell, kSquares> SmallBoard(const Game& game, const Standing& standing)
{
    std::array<Cell, kSquares> board{};
    for (std::int16_t i = 0; i < standing.queens.count; ++i) {
        const Square& square = standing.queens.squares[static_cast<std::size_t>(i)];
        board[static_cast<std::size_t>(FeldOf(square.zeile, square.spalte))].dame = i;
    }
    if (standing.next != kNone && board[static_cast<std::size_t>(standing.next)].dame == kNone) {
        board[static_cast<std::size_t>(standing.next)].mark = CellMark::Next;
    }
    const SearchRecord& record = game.record;
    if (record.refused != kNone) {
        MarkAttack(board, record.refused, AttackOn(QueensOnBoard(game), record.refused));
    } else if (record.lastTried != kNone && record.lastAttack.dame != kNone) {
        MarkAttack(board, record.lastTried, record.lastAttack);
    }
    return board;
}

constexpr std::size_t kRecentSteps = 4;

std::vector<std::string> RecentSteps(const SearchRecord& record)
{
    std::vector<std::string> lines;
    for (std::size_t i = record.steps.size(); i > 0 && lines.size() < kRecentSteps; --i) {
        lines.push_back("Schritt " + Number(static_cast<std::int64_t>(i)) + ": " + StepWhy(record.steps[i - 1]));
    }
    return lines;
}

std::string SubStepWhy(const SubStep& at, std::int64_t step)
{
    const std::string dame = DameWords(at.dame);
    switch (at.kind) {
    case SubStepKind::Pass:
        return dame + " sucht ein Feld, ab " + SquareWords(at.square) + ".";
    case SubStepKind::RowTaken:
        return DameWords(at.other) + " hält Zeile " + Number(ZeileOf(at.square) + 1) + ": " + dame +
               " überspringt die ganze Zeile.";
    case SubStepKind::Test:
        return "Angriffstest: darf " + dame + " auf " + SquareWords(at.square) + "?";
    case SubStepKind::Compare:
        if (at.attack.dame == kNone) {
            return "Vergleich mit " + DameWords(at.other) + ": sie greift " + SquareWords(at.square) + " nicht an.";
        }
        return "Vergleich mit " + DameWords(at.other) + ": sie greift " + SquareWords(at.square) + " über " +
               std::string(LineWords(at.attack.line)) + " an. Das Feld ist besetzt.";
    case SubStepKind::Place:
        return "Keine frühere Dame greift " + SquareWords(at.square) + " an: " + dame + " steht dort.";
    case SubStepKind::NextRow:
        return "Kein Feld der Zeile " + Number(ZeileOf(at.square)) + " ist frei: " + dame + " sucht in Zeile " +
               Number(ZeileOf(at.square) + 1) + " weiter.";
    case SubStepKind::Fail:
        return dame + " findet bis Zeile 8 kein Feld: Rückschritt " + Number(step + 1) + ", " + dame +
               " geht neben das Brett.";
    case SubStepKind::LastSquare:
        return dame + " stand auf Zeile 8, Spalte 8, dem letzten Feld: auch sie geht neben das Brett.";
    case SubStepKind::Advance:
        return PendingWords(at.dame, at.square, static_cast<std::int16_t>(at.square + 1)) + ".";
    case SubStepKind::Limit:
        return "Nur Dame 1 könnte noch rücken, und die Suche rückt sie nie: die Grenze der Suche.";
    case SubStepKind::Events:
        return "Die innere Ebene des Rückschritts verarbeitet Ereignisse.";
    case SubStepKind::Solved:
        break;
    }
    return "Acht Damen stehen, keine greift eine andere an: eine Lösung.";
}

// The queens as the markers stand, the one the search works on last.
Lineup MarkedQueens(const SubStep& at)
{
    Lineup queens;
    for (std::int16_t i = 0; i < kQueens && at.markers[static_cast<std::size_t>(i)] >= 0; ++i) {
        const std::int16_t square = at.markers[static_cast<std::size_t>(i)];
        queens.squares[static_cast<std::size_t>(i)] = {ZeileOf(square), SpalteOf(square)};
        queens.count = static_cast<std::int16_t>(i + 1);
    }
    return queens;
}

// The queen the search looks for a square for, while it tests and skips.
bool Searching(const SubStep& at)
{
    switch (at.kind) {
    case SubStepKind::Pass:
    case SubStepKind::RowTaken:
    case SubStepKind::Test:
    case SubStepKind::Compare:
    case SubStepKind::NextRow:
        return true;
    default:
        return false;
    }
}

std::string SearchingLine(const SubStep& at, const Lineup& queens)
{
    const bool tested = at.kind == SubStepKind::Test || at.kind == SubStepKind::Compare;
    std::string line = DameWords(at.dame) + ": sucht ein Feld";
    if (at.dame < queens.count) {
        const Square& marker = queens.squares[static_cast<std::size_t>(at.dame)];
        line += ", ihr Stein steht noch auf " + SquareWords(FeldOf(marker.zeile, marker.spalte));
    }
    return line + TriedSince(queens, at.dame, static_cast<std::int16_t>(at.square + (tested ? 1 : 0)));
}

std::vector<std::string> SubStepStack(const Game& game, const SubStep& at, const Lineup& queens)
{
    const bool searching = Searching(at);
    std::vector<std::string> lines;
    for (std::int16_t i = 0; i < queens.count; ++i) {
        lines.push_back(searching && i == at.dame ? SearchingLine(at, queens)
                                                  : StackLine(game, queens, i, kNone, kNone));
    }
    if (searching && at.dame >= queens.count) {
        lines.push_back(SearchingLine(at, queens));
    }
    return lines;
}

std::array<Cell, kSquares> SubStepBoard(const SubStep& at, const Lineup& queens)
{
    std::array<Cell, kSquares> board{};
    for (std::int16_t i = 0; i < kQueens; ++i) {
        const std::int8_t square = at.markers[static_cast<std::size_t>(i)];
        if (square >= 0) {
            board[static_cast<std::size_t>(square)].dame = i;
        }
    }
    switch (at.kind) {
    case SubStepKind::Test:
        board[static_cast<std::size_t>(at.square)].mark = CellMark::Tried;
        break;
    case SubStepKind::Compare:
        MarkAttack(board, at.square, at.attack);
        break;
    case SubStepKind::RowTaken: {
        const Square& holder = queens.squares[static_cast<std::size_t>(at.other)];
        board[static_cast<std::size_t>(FeldOf(holder.zeile, holder.spalte))].mark = CellMark::Attacker;
        break;
    }
    case SubStepKind::Advance:
        board[static_cast<std::size_t>(at.square + 1)].mark = CellMark::Next;
        break;
    default:
        break;
    }
    return board;
}

std::string Heard(const HistoryPage& page)
{
    return page.notice.empty() ? page.why : page.why + " " + page.notice;
}

void DescribeSubStep(const Game& game, const std::vector<SubStep>& subSteps, HistoryPage& page)
{
    const SubStep& at = subSteps[page.subStep - 1];
    const bool afterLastSquare = page.subStep >= 2 && subSteps[page.subStep - 2].kind == SubStepKind::LastSquare;
    const Lineup queens = MarkedQueens(at);
    page.counters = Counters(game.record, at.counts);
    page.stack = SubStepStack(game, at, queens);
    page.codeLine = Index(at.kind == SubStepKind::Advance && afterLastSquare ? CodeLine::LastSquare : LineOf(at.kind));
    page.why = SubStepWhy(at, page.step);
    page.board = SubStepBoard(at, queens);
    page.position = "Schritt " + Number(page.step) + ", Teilschritt " +
                    Number(static_cast<std::int64_t>(page.subStep)) + " von " +
                    Number(static_cast<std::int64_t>(page.subSteps - 1));
}

}  // namespace

HistoryPage DescribeHistory(const Game& game, std::string_view notice, std::size_t subStep)
{
    const SearchRecord& record = game.record;
    const std::int64_t step = record.run.backtrackingSteps;
    HistoryPage page;
    page.state = StateOf(game, step);
    page.notice = notice;
    page.step = step;
    page.atEnd = AtRunEnd(game);
    if (!game.bBusy) {
        page.lastStep = record.lastStep;
    }
    page.recent = RecentSteps(record);
    const bool walkable = !game.bBusy && !record.parts.empty() && RunIsCurrent(game) && !page.atEnd;
    const std::vector<SubStep> subSteps = walkable ? SubStepsFrom(game) : std::vector<SubStep>{};
    page.subSteps = std::max<std::size_t>(subSteps.size(), 1);
    page.subStep = std::min(subStep, page.subSteps - 1);
    if (page.subStep > 0) {
        DescribeSubStep(game, subSteps, page);
        page.heard = Heard(page);
        return page;
    }
    const Standing standing = StandingQueens(game);
    page.counters = Counters(record, record.run);
    page.stack = Stack(game, standing);
    page.codeLine = Index(LineAtStep(record));
    page.why = Why(game);
    page.tried = TriedWhy(record);
    page.board = SmallBoard(game, standing);
    page.position = page.atEnd ? "Ende des Laufs" : "Schritt " + Number(step);
    page.heard = Heard(page);
    return page;
}

std::vector<std::string_view> CounterNames()
{
    std::vector<std::string_view> names;
    for (const CounterRow& row : Counters(SearchRecord{}, SearchCounts{})) {
        names.push_back(row.name);
    }
    return names;
}

std::string SmallBoardWords(const std::array<Cell, kSquares>& board)
{
    std::string words;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        const std::int16_t dame = board[static_cast<std::size_t>(i)].dame;
        if (dame != kNone) {
            words += (words.empty() ? "" : "; ") + DameWords(dame) + " auf " + SquareWords(i);
        }
    }
    return words.empty() ? "keine Dame" : words;
}

std::string PictureFileName(const HistoryPage& page)
{
    if (page.atEnd) {
        return "velmar-ende.png";
    }
    std::string name = "velmar-schritt-" + Number(page.step);
    if (page.subStep > 0) {
        name += "-teilschritt-" + Number(static_cast<std::int64_t>(page.subStep));
    }
    return name + ".png";
}

std::string StepLog(const Game& game, const LogOptions& options)
{
    const SearchRecord& record = game.record;
    std::string log = std::string(identity::kProductName) + " " + identity::kVersion + ", " +
                      std::string(kHistoryTitle) + "\nTempo: " + std::string(LevelOf(options.tempo).name) + "\n";
    const auto line = [&log](std::int64_t step, std::string_view action, const std::string& dame,
                             const std::string& square, const std::string& why) {
        log += Number(step) + '\t' + std::string(action) + '\t' + dame + '\t' + square + '\t' + why + '\n';
    };
    if (record.parts.empty()) {
        return log + "Noch kein Lauf.\n";
    }
    std::vector<std::string> start;
    for (std::int16_t i = 0; i < record.firstQueens.count; ++i) {
        const Square& square = record.firstQueens.squares[static_cast<std::size_t>(i)];
        start.push_back(DameWords(i) + " auf " + SquareWords(FeldOf(square.zeile, square.spalte)));
    }
    const QueenOrigin origin = record.origins[0] == QueenOrigin::Random ? QueenOrigin::Random : QueenOrigin::Hand;
    log += "Start: " + Enumeration(start) + " (" + std::string(OriginWords(origin)) + ")\n\n";
    log += "Schritt\tAktion\tDame\tFeld\tGrund\n";
    for (std::int16_t i = 0; i < record.firstQueens.count; ++i) {
        const Square& square = record.firstQueens.squares[static_cast<std::size_t>(i)];
        line(0, "Start", DameWords(i), SquareWords(FeldOf(square.zeile, square.spalte)),
             std::string(OriginWords(origin)));
    }
    // What the search did between two steps: its placements, or every Teilschritt.
    std::vector<std::string> between(record.steps.size() + 1);
    WalkRun(game, [&](std::int64_t step, const SubStep& subStep) {
        std::string& lines = between[static_cast<std::size_t>(step)];
        if (options.subSteps) {
            lines += Number(step) + "\tTeilschritt\t" + (subStep.dame == kNone ? "" : DameWords(subStep.dame)) + '\t' +
                     (subStep.square == kNone ? "" : SquareWords(subStep.square)) + '\t' + SubStepWhy(subStep, step) +
                     '\n';
        } else if (subStep.kind == SubStepKind::Place) {
            lines += Number(step) + "\tgesetzt\t" + DameWords(subStep.dame) + '\t' + SquareWords(subStep.square) +
                     "\tkeine frühere Dame greift das Feld an\n";
        }
    });
    std::size_t part = 1;
    const auto handQueensUpTo = [&](std::int64_t step) {
        for (; part < record.parts.size() && record.parts[part].firstStep <= step; ++part) {
            const GameSnapshot& partStart = record.parts[part].start;
            line(record.parts[part].firstStep, "von Hand", DameWords(partStart.iAnzahl),
                 SquareWords(FeldOf(partStart.iLastZeile, partStart.iLastSpalte)), "in die angehaltene Suche");
        }
    };
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const auto step = static_cast<std::int64_t>(i + 1);
        handQueensUpTo(step - 1);
        log += between[i];
        const StepEntry& entry = record.steps[i];
        if (entry.atLimit()) {
            line(step, "Grenze", DameWords(entry.failedDame()), "", StepWhy(entry));
            continue;
        }
        const auto left = entry.leftField();
        line(step, entry.twoLevels() ? "Rückschritt über zwei Ebenen" : "Rückschritt", DameWords(entry.movedDame()),
             SquareWords(left) + " -> " + SquareWords(static_cast<std::int16_t>(left + 1)), StepWhy(entry));
    }
    handQueensUpTo(static_cast<std::int64_t>(record.steps.size()));
    log += between.back();
    if (record.line == SearchLine::Solved && RunIsCurrent(game)) {
        std::vector<std::string> squares;
        for (std::int16_t i = 0; i < kQueens; ++i) {
            squares.push_back(SquareWords(FeldOf(game.DameZeile[i], game.DameSpalte[i])));
        }
        line(record.run.backtrackingSteps, "Lösung", "", Enumeration(squares), "acht Damen stehen");
    }
    log += "\n" + std::string(kHistoryWords.counters) + '\t' + std::string(kHistoryWords.runColumn) + '\t' +
           std::string(kHistoryWords.sinceNeuColumn) + '\n';
    for (const CounterRow& counter : Counters(record, record.run)) {
        log += std::string(counter.name) + '\t' + Number(counter.run) + '\t' + Number(counter.sinceNeu) + '\n';
    }
    return log;
}

std::vector<std::string> EveryStepNotice()
{
    std::vector<std::string> notices;
    for (const StepChoice choice : {StepChoice::SearchRunning, StepChoice::NoRun, StepChoice::BoardChanged,
                                    StepChoice::NotAStep, StepChoice::PastTheEnd}) {
        notices.push_back(StepChoiceText(choice));
    }
    return notices;
}

std::string StepChoiceText(StepChoice choice)
{
    switch (choice) {
    case StepChoice::Done:
        break;
    case StepChoice::SearchRunning:
        return "Die Suche läuft: erst \"Stop\".";
    case StepChoice::NoRun:
        return "Es gibt noch keinen Lauf, in dem es Schritte gäbe.";
    case StepChoice::BoardChanged:
        return "Das Brett hat sich seit dem Lauf geändert: seine Schritte gibt es nicht mehr.";
    case StepChoice::PastTheEnd:
        return "Der Lauf ist hier zu Ende: nach seinem Ende kommt nichts mehr.";
    case StepChoice::NotAStep:
        return "Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 0 und endet vorher.";
    }
    return "";
}

}  // namespace velmar::ui
