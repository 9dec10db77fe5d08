#include "search_history.h"

#include <algorithm>
#include <cstdlib>

#include "rules.h"
#include "spoken_names.h"
#include "sub_steps.h"
#include "velmar_identity.h"

namespace velmar::ui {
namespace {

std::string DameWords(const Texts& texts, std::int16_t iDame)
{
    return texts("Dame %1", {Number(iDame + 1)});
}

// The queen attacks the square "über die Spalte": along it.
std::string_view LineWords(AttackLine line)
{
    switch (line) {
    case AttackLine::Zeile:
        return "über die Zeile";
    case AttackLine::Spalte:
        return "über die Spalte";
    case AttackLine::Diagonale:
        break;
    }
    return "über die Diagonale";
}

// "1", "1 und 3", "1, 3 und 4".
std::string Enumeration(const Texts& texts, const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == words.size() ? texts(" und ") : ", ") + words[i];
    }
    return text;
}

// The queen the search works on while it runs: the last one a backtracking
// step moved on, whose marker still stands where it left.
std::int16_t MovedOnDame(const Game& game)
{
    // Passes over the queens without a row from the highest index down. It stops at index 0 even
    // if that queen has no row either, so the result is a valid index in any case.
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
    // A queen is pending in a stopped search, or in a running one once a last square is set. It is
    // shown on the square it left, from iLastZeile and iLastSpalte, while DameZeile and DameSpalte
    // at its index already hold the square it goes on from. While the search runs, its index comes
    // from the rows and not from iAnzahl.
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

std::string StateOf(const Game& game, const Texts& texts, std::int64_t step)
{
    const SearchRecord& record = game.record;
    const std::string n = Number(step);
    if (record.parts.empty()) {
        return texts("Noch kein Suchlauf seit dem Start oder \"Neu\".");
    }
    if (game.bBusy) {
        return texts("Die Suche läuft: Schritt %1.", {n});
    }
    if (!RunIsCurrent(game)) {
        return texts("Das Brett hat sich seit dem letzten Lauf geändert.");
    }
    if (game.bStop) {
        return texts("Angehalten nach Schritt %1.", {n});
    }
    if (record.line == SearchLine::Limit) {
        return texts("Ende des Laufs an der Grenze der Suche, im Rückschritt %1: keine Lösung.", {n});
    }
    if (record.line == SearchLine::Solved) {
        return step == 1 ? texts("Ende des Laufs: gelöst nach %1 Rückschritt.", {n})
                         : texts("Ende des Laufs: gelöst nach %1 Rückschritten.", {n});
    }
    return step == 0 ? texts("Vor dem ersten Schritt: \"Lösung\" beginnt den Lauf.")
                     : texts("Angehalten nach Schritt %1.", {n});
}

std::array<CounterRow, 7> Counters(const Texts& texts, const SearchRecord& record, const SearchCounts& run)
{
    const SearchCounts all = record.earlierRuns + run;
    return {{
        {texts("Angriffstests (Felder geprüft)"), run.squaresTried, all.squaresTried},
        {texts("Vergleiche mit einer Dame"), run.attackTests, all.attackTests},
        {texts("Damen gesetzt"), run.queensPlaced, all.queensPlaced},
        {texts("Rückschritte"), run.backtrackingSteps, all.backtrackingSteps},
        {texts("davon über zwei Ebenen"), run.twoLevelSteps, all.twoLevelSteps},
        {texts("Ereignisverarbeitungen"), run.eventProcessings, all.eventProcessings},
        {texts("Lösungen gefunden"), run.solutions, all.solutions},
    }};
}

// The stopped queen, the same words wherever it is named.
std::string PendingWords(const Texts& texts, std::int16_t iDame, std::int16_t at, std::int16_t next)
{
    return texts("Dame %1 wartet auf %2, weiter ab %3",
                 {Number(iDame + 1), SquareWords(texts, at), SquareWords(texts, next)});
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
std::string TriedSince(const Texts& texts, const Lineup& queens, std::int16_t i, std::int16_t until)
{
    std::uint8_t heldRows = 0;
    for (std::int16_t j = 0; j < i; ++j) {
        heldRows = static_cast<std::uint8_t>(heldRows | (1U << queens.squares[static_cast<std::size_t>(j)].zeile));
    }
    std::int64_t tried = 0;
    for (std::int16_t square = 0; square < until && square < kSquares; ++square) {
        tried += ((heldRows >> ZeileOf(square)) & 1U) == 0 ? 1 : 0;
    }
    return ", " + (tried == 1 ? texts("%1 Feld probiert seit Zeile 1, Spalte 1", {Number(tried)})
                              : texts("%1 Felder probiert seit Zeile 1, Spalte 1", {Number(tried)}));
}

// Before a run, or once the board has changed since, the player put every queen there.
QueenOrigin OriginOf(const Game& game, std::int16_t i)
{
    const SearchRecord& record = game.record;
    const bool recorded = !record.parts.empty() && (game.bBusy || RunIsCurrent(game));
    return recorded ? record.origins[static_cast<std::size_t>(i)] : QueenOrigin::Hand;
}

// One line of the stack: the queen, where it stands, and what it has done.
std::string StackLine(const Game& game, const Texts& texts, const Lineup& queens, std::int16_t i, std::int16_t pending,
                      std::int16_t next)
{
    const Square& square = queens.squares[static_cast<std::size_t>(i)];
    const std::int16_t iField = FeldOf(square.zeile, square.spalte);
    std::string line =
        i == pending ? PendingWords(texts, i, iField, next) : DameWords(texts, i) + ": " + SquareWords(texts, iField);
    if (i == 0) {
        line += ", " + texts("Anker: die Suche rückt sie nie");
    }
    const QueenOrigin origin = OriginOf(game, i);
    if (origin != QueenOrigin::Search) {
        return line + ", " + texts(OriginWords(origin));
    }
    return line + TriedSince(texts, queens, i, i == pending ? next : static_cast<std::int16_t>(iField + 1));
}

std::vector<std::string> Stack(const Game& game, const Texts& texts, const Standing& standing)
{
    std::vector<std::string> lines;
    for (std::int16_t i = 0; i < standing.queens.count; ++i) {
        lines.push_back(StackLine(game, texts, standing.queens, i, standing.pending, standing.next));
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

std::string RowsWithoutASquare(const Texts& texts, const StepEntry& step)
{
    std::vector<std::string> rows;
    for (int zeile = 0; zeile < kBoardSize; ++zeile) {
        if ((step.rowsScanned() >> zeile) & 1U) {
            rows.push_back(Number(zeile + 1));
        }
    }
    const std::string dame = Number(step.failedDame() + 1);
    if (rows.empty()) {
        return texts("Dame %1 hat keine freie Zeile mehr.", {dame});
    }
    return rows.size() == 1
               ? texts("Zeile %1 hat kein freies Feld für Dame %2.", {rows.front(), dame})
               : texts("Die Zeilen %1 haben kein freies Feld für Dame %2.", {Enumeration(texts, rows), dame});
}

// Appended piece by piece: GCC's optimiser takes a chain of + on temporaries here for an overlapping copy.
std::string StepWhy(const Texts& texts, const StepEntry& step)
{
    std::string why = RowsWithoutASquare(texts, step);
    if (step.atLimit()) {
        return why.append(" ").append(
            texts("Nur Dame 1 könnte noch weichen, und die Suche rückt sie nie: die Grenze der Suche."));
    }
    if (step.twoLevels()) {
        why.append(" ").append(
            texts("Dame %1 stand auf Zeile 8, Spalte 8 und geht mit neben das Brett.", {Number(step.failedDame())}));
    }
    return why.append(" ")
        .append(
            PendingWords(texts, step.movedDame(), step.leftField(), static_cast<std::int16_t>(step.leftField() + 1)))
        .append(".");
}

std::string RefusalWhy(const Game& game, const Texts& texts)
{
    const std::int16_t refused = game.record.refused;
    const Attack attack = AttackOn(QueensOnBoard(game), refused);
    if (attack.dame == kNone) {
        return "";
    }
    return texts("%1 ist besetzt: Dame %2 greift das Feld %3 an.",
                 {SquareWords(texts, refused), Number(attack.dame + 1), texts(LineWords(attack.line))});
}

std::string Why(const Game& game, const Texts& texts)
{
    const SearchRecord& record = game.record;
    if (record.refused != kNone) {
        return RefusalWhy(game, texts);
    }
    if (record.parts.empty()) {
        return "";
    }
    if (record.line == SearchLine::Solved) {
        return texts("Acht Damen stehen, keine greift eine andere an: eine Lösung.");
    }
    if (record.line == SearchLine::Start || record.steps.empty()) {
        return texts("Der Lauf hat begonnen.");
    }
    return StepWhy(texts, record.steps.back());
}

std::string TriedWhy(const Texts& texts, const SearchRecord& record)
{
    if (record.lastTried == kNone) {
        return "";
    }
    const std::string square = SquareWords(texts, record.lastTried);
    if (record.lastAttack.dame == kNone) {
        return texts("Zuletzt geprüft: %1, frei.", {square});
    }
    return texts("Zuletzt geprüft: %1: Dame %2 greift es %3 an.",
                 {square, Number(record.lastAttack.dame + 1), texts(LineWords(record.lastAttack.line))});
}

// Marks the attacked square, its attacker and the squares between them.
void MarkAttack(std::array<Cell, kSquares>& board, std::int16_t square, const Attack& attack)
{
    board[static_cast<std::size_t>(square)].mark = CellMark::Tried;
    if (attack.dame == kNone) {
        return;
    }
    // The signs give one step from the attacker towards the square. From field 0 to field 27 both
    // are 1, so fields 9 and 18 become Line and the loop ends at 27. That end is met only if the
    // two share a row, column or diagonal; for neighbours the loop marks nothing.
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
    // The pending queen's next square is marked only while no queen stands on it. The marks of an
    // attack are set afterwards and replace this one where they meet.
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

std::vector<std::string> RecentSteps(const Texts& texts, const SearchRecord& record)
{
    std::vector<std::string> lines;
    for (std::size_t i = record.steps.size(); i > 0 && lines.size() < kRecentSteps; --i) {
        lines.push_back(
            texts("Schritt %1: %2", {Number(static_cast<std::int64_t>(i)), StepWhy(texts, record.steps[i - 1])}));
    }
    return lines;
}

std::string SubStepWhy(const Texts& texts, const SubStep& at, std::int64_t step)
{
    const std::string dame = Number(at.dame + 1);
    const std::string other = Number(at.other + 1);
    const std::string square = at.square == kNone ? "" : SquareWords(texts, at.square);
    switch (at.kind) {
    case SubStepKind::Pass:
        return texts("Dame %1 sucht ein Feld, ab %2.", {dame, square});
    case SubStepKind::RowTaken:
        return texts("Dame %1 hält Zeile %2: Dame %3 überspringt die ganze Zeile.",
                     {other, Number(ZeileOf(at.square) + 1), dame});
    case SubStepKind::Test:
        return texts("Angriffstest: darf Dame %1 auf %2?", {dame, square});
    case SubStepKind::Compare:
        if (at.attack.dame == kNone) {
            return texts("Vergleich mit Dame %1: sie greift %2 nicht an.", {other, square});
        }
        return texts("Vergleich mit Dame %1: sie greift %2 %3 an. Das Feld ist besetzt.",
                     {other, square, texts(LineWords(at.attack.line))});
    case SubStepKind::Place:
        return texts("Keine frühere Dame greift %1 an: Dame %2 steht dort.", {square, dame});
    case SubStepKind::NextRow:
        return texts("Kein Feld der Zeile %1 ist frei: Dame %2 sucht in Zeile %3 weiter.",
                     {Number(ZeileOf(at.square)), dame, Number(ZeileOf(at.square) + 1)});
    case SubStepKind::Fail:
        return texts("Dame %1 findet bis Zeile 8 kein Feld: Rückschritt %2, Dame %1 geht neben das Brett.",
                     {dame, Number(step + 1)});
    case SubStepKind::LastSquare:
        return texts("Dame %1 stand auf Zeile 8, Spalte 8, dem letzten Feld: auch sie geht neben das Brett.", {dame});
    case SubStepKind::Advance:
        return PendingWords(texts, at.dame, at.square, static_cast<std::int16_t>(at.square + 1)) + ".";
    case SubStepKind::Limit:
        return texts("Nur Dame 1 könnte noch rücken, und die Suche rückt sie nie: die Grenze der Suche.");
    case SubStepKind::Events:
        return texts("Die innere Ebene des Rückschritts verarbeitet Ereignisse.");
    case SubStepKind::Solved:
        break;
    }
    return texts("Acht Damen stehen, keine greift eine andere an: eine Lösung.");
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

std::string SearchingLine(const Texts& texts, const SubStep& at, const Lineup& queens)
{
    const bool tested = at.kind == SubStepKind::Test || at.kind == SubStepKind::Compare;
    std::string line = texts("Dame %1: sucht ein Feld", {Number(at.dame + 1)});
    if (at.dame < queens.count) {
        const Square& marker = queens.squares[static_cast<std::size_t>(at.dame)];
        line += ", " + texts("ihr Stein steht noch auf %1", {SquareWords(texts, FeldOf(marker.zeile, marker.spalte))});
    }
    return line + TriedSince(texts, queens, at.dame, static_cast<std::int16_t>(at.square + (tested ? 1 : 0)));
}

std::vector<std::string> SubStepStack(const Game& game, const Texts& texts, const SubStep& at, const Lineup& queens)
{
    const bool searching = Searching(at);
    std::vector<std::string> lines;
    for (std::int16_t i = 0; i < queens.count; ++i) {
        lines.push_back(searching && i == at.dame ? SearchingLine(texts, at, queens)
                                                  : StackLine(game, texts, queens, i, kNone, kNone));
    }
    if (searching && at.dame >= queens.count) {
        lines.push_back(SearchingLine(texts, at, queens));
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

void DescribeSubStep(const Game& game, const Texts& texts, const std::vector<SubStep>& subSteps, HistoryPage& page)
{
    const SubStep& at = subSteps[page.subStep - 1];
    const bool afterLastSquare = page.subStep >= 2 && subSteps[page.subStep - 2].kind == SubStepKind::LastSquare;
    const Lineup queens = MarkedQueens(at);
    page.counters = Counters(texts, game.record, at.counts);
    page.stack = SubStepStack(game, texts, at, queens);
    page.codeLine = Index(at.kind == SubStepKind::Advance && afterLastSquare ? CodeLine::LastSquare : LineOf(at.kind));
    page.why = SubStepWhy(texts, at, page.step);
    page.board = SubStepBoard(at, queens);
    page.position =
        texts("Schritt %1, Teilschritt %2 von %3", {Number(page.step), Number(static_cast<std::int64_t>(page.subStep)),
                                                    Number(static_cast<std::int64_t>(page.subSteps - 1))});
}

}  // namespace

HistoryPage DescribeHistory(const Game& game, const Texts& texts, std::string_view notice, std::size_t subStep)
{
    const SearchRecord& record = game.record;
    const std::int64_t step = record.run.backtrackingSteps;
    HistoryPage page;
    page.state = StateOf(game, texts, step);
    page.notice = notice;
    page.step = step;
    page.atEnd = AtRunEnd(game);
    if (!game.bBusy) {
        page.lastStep = record.lastStep;
    }
    page.recent = RecentSteps(texts, record);
    const bool walkable = !game.bBusy && !record.parts.empty() && RunIsCurrent(game) && !page.atEnd;
    const std::vector<SubStep> subSteps = walkable ? SubStepsFrom(game) : std::vector<SubStep>{};
    page.subSteps = std::max<std::size_t>(subSteps.size(), 1);
    page.subStep = std::min(subStep, page.subSteps - 1);
    if (page.subStep > 0) {
        DescribeSubStep(game, texts, subSteps, page);
        page.heard = Heard(page);
        return page;
    }
    const Standing standing = StandingQueens(game);
    page.counters = Counters(texts, record, record.run);
    page.stack = Stack(game, texts, standing);
    page.codeLine = Index(LineAtStep(record));
    page.why = Why(game, texts);
    page.tried = TriedWhy(texts, record);
    page.board = SmallBoard(game, standing);
    page.position = page.atEnd ? texts("Ende des Laufs") : texts("Schritt %1", {Number(step)});
    page.heard = Heard(page);
    return page;
}

std::vector<std::string> CounterNames(const Texts& texts)
{
    std::vector<std::string> names;
    for (const CounterRow& row : Counters(texts, SearchRecord{}, SearchCounts{})) {
        names.push_back(row.name);
    }
    return names;
}

std::string SmallBoardWords(const Texts& texts, const std::array<Cell, kSquares>& board)
{
    std::string words;
    for (std::int16_t i = 0; i < kSquares; ++i) {
        const std::int16_t dame = board[static_cast<std::size_t>(i)].dame;
        if (dame != kNone) {
            words += (words.empty() ? "" : "; ") + texts("Dame %1 auf %2", {Number(dame + 1), SquareWords(texts, i)});
        }
    }
    return words.empty() ? texts("keine Dame") : words;
}

std::string PictureFileName(const Texts& texts, const HistoryPage& page)
{
    if (page.atEnd) {
        return texts("velmar-ende.png");
    }
    const std::string step = Number(page.step);
    return page.subStep == 0
               ? texts("velmar-schritt-%1.png", {step})
               : texts("velmar-schritt-%1-teilschritt-%2.png", {step, Number(static_cast<std::int64_t>(page.subStep))});
}

std::string StepLog(const Game& game, const Texts& texts, const LogOptions& options)
{
    const SearchRecord& record = game.record;
    std::string log = texts(identity::kProductName) + " " + identity::kVersion + ", " + texts(kHistoryTitle) + "\n" +
                      texts("Tempo") + ": " + texts(LevelOf(options.tempo).name) + "\n";
    const auto line = [&log](std::int64_t step, const std::string& action, const std::string& dame,
                             const std::string& square, const std::string& why) {
        log += Number(step) + '\t' + action + '\t' + dame + '\t' + square + '\t' + why + '\n';
    };
    if (record.parts.empty()) {
        return log + texts("Noch kein Lauf.") + "\n";
    }
    const auto squareOf = [&texts](const Square& square) {
        return SquareWords(texts, FeldOf(square.zeile, square.spalte));
    };
    std::vector<std::string> start;
    for (std::int16_t i = 0; i < record.firstQueens.count; ++i) {
        start.push_back(texts("Dame %1 auf %2",
                              {Number(i + 1), squareOf(record.firstQueens.squares[static_cast<std::size_t>(i)])}));
    }
    const QueenOrigin origin = record.origins[0] == QueenOrigin::Random ? QueenOrigin::Random : QueenOrigin::Hand;
    const std::string originWords = texts(OriginWords(origin));
    log += texts("Start") + ": " + Enumeration(texts, start) + " (" + originWords + ")\n\n";
    log += texts("Schritt") + '\t' + texts("Aktion") + '\t' + texts("Dame") + '\t' + texts("Feld") + '\t' +
           texts("Grund") + '\n';
    for (std::int16_t i = 0; i < record.firstQueens.count; ++i) {
        line(0, texts("Start"), DameWords(texts, i), squareOf(record.firstQueens.squares[static_cast<std::size_t>(i)]),
             originWords);
    }
    // What the search did between two steps: its placements, or every Teilschritt.
    std::vector<std::string> between(record.steps.size() + 1);
    const std::string subStepAction = texts("Teilschritt");
    const std::string placedAction = texts("gesetzt");
    const std::string placedWhy = texts("keine frühere Dame greift das Feld an");
    WalkRun(game, [&](std::int64_t step, const SubStep& subStep) {
        std::string& lines = between[static_cast<std::size_t>(step)];
        if (options.subSteps) {
            lines += Number(step) + '\t' + subStepAction + '\t' +
                     (subStep.dame == kNone ? "" : DameWords(texts, subStep.dame)) + '\t' +
                     (subStep.square == kNone ? "" : SquareWords(texts, subStep.square)) + '\t' +
                     SubStepWhy(texts, subStep, step) + '\n';
        } else if (subStep.kind == SubStepKind::Place) {
            lines += Number(step) + '\t' + placedAction + '\t' + DameWords(texts, subStep.dame) + '\t' +
                     SquareWords(texts, subStep.square) + '\t' + placedWhy + '\n';
        }
    });
    std::size_t part = 1;
    const auto handQueensUpTo = [&](std::int64_t step) {
        for (; part < record.parts.size() && record.parts[part].firstStep <= step; ++part) {
            const GameSnapshot& partStart = record.parts[part].start;
            line(record.parts[part].firstStep, texts("von Hand"), DameWords(texts, partStart.iAnzahl),
                 SquareWords(texts, FeldOf(partStart.iLastZeile, partStart.iLastSpalte)),
                 texts("in die angehaltene Suche"));
        }
    };
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const auto step = static_cast<std::int64_t>(i + 1);
        handQueensUpTo(step - 1);
        log += between[i];
        const StepEntry& entry = record.steps[i];
        if (entry.atLimit()) {
            line(step, texts("Grenze"), DameWords(texts, entry.failedDame()), "", StepWhy(texts, entry));
            continue;
        }
        const auto left = entry.leftField();
        line(step, entry.twoLevels() ? texts("Rückschritt über zwei Ebenen") : texts("Rückschritt"),
             DameWords(texts, entry.movedDame()),
             SquareWords(texts, left) + " -> " + SquareWords(texts, static_cast<std::int16_t>(left + 1)),
             StepWhy(texts, entry));
    }
    handQueensUpTo(static_cast<std::int64_t>(record.steps.size()));
    log += between.back();
    if (record.line == SearchLine::Solved && RunIsCurrent(game)) {
        std::vector<std::string> squares;
        for (std::int16_t i = 0; i < kQueens; ++i) {
            squares.push_back(SquareWords(texts, FeldOf(game.DameZeile[i], game.DameSpalte[i])));
        }
        line(record.run.backtrackingSteps, texts("Lösung"), "", Enumeration(texts, squares),
             texts("acht Damen stehen"));
    }
    log += "\n" + texts(kHistoryWords.counters) + '\t' + texts(kHistoryWords.runColumn) + '\t' +
           texts(kHistoryWords.sinceNeuColumn) + '\n';
    for (const CounterRow& counter : Counters(texts, record, record.run)) {
        log += counter.name + '\t' + Number(counter.run) + '\t' + Number(counter.sinceNeu) + '\n';
    }
    return log;
}

std::vector<std::string> EveryStepNotice(const Texts& texts)
{
    std::vector<std::string> notices;
    for (const StepChoice choice : {StepChoice::SearchRunning, StepChoice::NoRun, StepChoice::BoardChanged,
                                    StepChoice::NotAStep, StepChoice::PastTheEnd}) {
        notices.push_back(StepChoiceText(texts, choice));
    }
    return notices;
}

std::string StepChoiceText(const Texts& texts, StepChoice choice)
{
    switch (choice) {
    case StepChoice::Done:
        break;
    case StepChoice::SearchRunning:
        return texts("Die Suche läuft: erst \"Stop\".");
    case StepChoice::NoRun:
        return texts("Es gibt noch keinen Lauf, in dem es Schritte gäbe.");
    case StepChoice::BoardChanged:
        return texts("Das Brett hat sich seit dem Lauf geändert: seine Schritte gibt es nicht mehr.");
    case StepChoice::PastTheEnd:
        return texts("Der Lauf ist hier zu Ende: nach seinem Ende kommt nichts mehr.");
    case StepChoice::NotAStep:
        return texts("Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 0 und endet vorher.");
    }
    return "";
}

}  // namespace velmar::ui
