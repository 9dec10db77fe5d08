/*
 * Turns the game's record of its run into German text and a marked small board, without changing
 * the game. DescribeHistory works out once where the queens stand and hands that to both the stack
 * of lines and the board, so the two agree; the state and the reasons come from the record and the
 * game's flags. StepLog goes through the same record from the first queens to the solution and
 * shares StepWhy with the page, so log and window give a step the same words. Queens, rows and
 * columns count from 0 in the data and from 1 in the words.
 */
#include "search_history.h"

#include <cstdlib>

#include "rules.h"
#include "spoken_names.h"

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
        // The test for the first word has to come before the one for the last: a single word is
        // both, and would otherwise begin with " und ".
        text += (i == 0 ? "" : i + 1 == words.size() ? " und " : ", ") + words[i];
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

std::string StateOf(const Game& game, std::int64_t step)
{
    const SearchRecord& record = game.record;
    if (record.parts.empty()) {
        return "Noch kein Suchlauf seit dem Start oder \"Neu\".";
    }
    if (game.bBusy) {
        return "Die Suche läuft: Schritt " + Number(step) + ".";
    }
    // Tested before the stop, the limit and the solution, because those sentences describe a board
    // that a later change has replaced. What passes all the tests is reported as solved.
    if (!RunIsCurrent(game)) {
        return "Das Brett hat sich seit dem letzten Lauf geändert.";
    }
    if (game.bStop) {
        return "Angehalten nach Schritt " + Number(step) + ".";
    }
    if (record.line == SearchLine::Limit) {
        return "An der Grenze der Suche nach Schritt " + Number(step) + ": keine Lösung.";
    }
    return "Gelöst nach " + Number(step) + (step == 1 ? " Rückschritt." : " Rückschritten.");
}

std::array<CounterRow, 7> Counters(const SearchRecord& record)
{
    const SearchCounts& run = record.run;
    const SearchCounts all = record.sinceNeu();
    // An eighth row needs the 7 raised here and in HistoryPage.
    return {{
        {"Felder probiert", run.squaresTried, all.squaresTried},
        {"Angriffstests (Feld gegen eine Dame)", run.attackTests, all.attackTests},
        {"Damen gesetzt", run.queensPlaced, all.queensPlaced},
        {"Rückschritte", run.backtrackingSteps, all.backtrackingSteps},
        {"davon zweistufig", run.twoLevelSteps, all.twoLevelSteps},
        {"Ereignisverarbeitungen", run.eventProcessings, all.eventProcessings},
        {"Lösungen gefunden", run.solutions, all.solutions},
    }};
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

// Columns 1 to n of the queen's row, the ones before its own.
std::string TriedBefore(std::int16_t iField)
{
    // The column counts from 0 and so equals the number of columns before it: a queen in column 4,
    // spoken as Spalte 5, gives "Spalte 1 bis 4".
    const std::int16_t spalte = SpalteOf(iField);
    if (spalte == 0) {
        return "";
    }
    return spalte == 1 ? ", davor probiert: Spalte 1" : ", davor probiert: Spalte 1 bis " + Number(spalte);
}

std::vector<std::string> Stack(const Game& game, const Standing& standing)
{
    std::vector<std::string> lines;
    for (std::int16_t i = 0; i < standing.queens.count; ++i) {
        const Square& square = standing.queens.squares[static_cast<std::size_t>(i)];
        const std::int16_t iField = FeldOf(square.zeile, square.spalte);
        const QueenOrigin origin = game.record.origins[static_cast<std::size_t>(i)];
        std::string line = DameWords(i) + (i == standing.pending ? ": wartet auf " : ": ") + SquareWords(iField);
        if (i == 0) {
            line += ", Anker: die Suche rückt sie nie";
        }
        // Only a queen the search placed has columns tried before it; one set by hand or at random
        // names its origin instead.
        if (origin != QueenOrigin::Search) {
            line += ", " + std::string(OriginWords(origin));
        } else {
            line += TriedBefore(iField);
        }
        if (i == standing.pending) {
            line += "; weiter ab " + SquareWords(standing.next);
        }
        lines.push_back(line);
    }
    return lines;
}

std::size_t CodeLine(const SearchRecord& record)
{
    switch (record.line) {
    case SearchLine::Start:
        break;
    case SearchLine::OneLevel:
        return 8;
    case SearchLine::TwoLevels:
        return 9;
    case SearchLine::Limit:
        return 10;
    case SearchLine::Solved:
        return 12;
    }
    return 0;
}

std::string RowsWithoutASquare(const StepEntry& step)
{
    std::vector<std::string> rows;
    for (int zeile = 0; zeile < kBoardSize; ++zeile) {
        // Bit 0 stands for Zeile 1: a mask of 0b11100000 gives "Die Zeilen 6, 7 und 8 haben". An
        // empty mask means that no row was left to scan, which gets a sentence of its own.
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
    // Returns before movedDame() and leftField() are read, since at the limit no queen moves on.
    if (step.atLimit()) {
        return why.append(" Nur Dame 1 könnte noch weichen, und die Suche rückt sie nie: die Grenze der Suche.");
    }
    if (step.twoLevels()) {
        // failedDame() counts from 0, so 5 is spoken as Dame 6 and the queen that leaves the board
        // with it as Dame 5.
        why.append(" ")
            .append(DameWords(static_cast<std::int16_t>(step.failedDame() - 1)))
            .append(" stand auf Zeile 8, Spalte 8 und geht mit vom Brett.");
    }
    return why.append(" ")
        .append(DameWords(step.movedDame()))
        .append(" rückt von ")
        .append(SquareWords(step.leftField()))
        .append(" ein Feld weiter.");
}

std::string RefusalWhy(const Game& game)
{
    const std::int16_t refused = game.record.refused;
    // The attacker is looked up afresh among the queens now on the board. If none attacks the
    // square any more, there is no reason to give and the text stays empty.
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
    // A refused square outranks whatever the run last did. Below, Solved is tested before the
    // steps, so a run solved without a single Rückschritt still says so, and back() is reached
    // only with at least one step.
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

}  // namespace

HistoryPage DescribeHistory(const Game& game, std::string_view notice)
{
    const SearchRecord& record = game.record;
    const Standing standing = StandingQueens(game);
    const std::int64_t step = record.run.backtrackingSteps;
    // The values follow the order of HistoryPage's fields. Several neighbours are plain strings,
    // so two swapped ones would still compile.
    return {StateOf(game, step),   std::string(notice),        Counters(record),
            Stack(game, standing), CodeLine(record),           Why(game),
            TriedWhy(record),      SmallBoard(game, standing), step};
}

std::string StepLog(const Game& game)
{
    const SearchRecord& record = game.record;
    std::string log = "Schritt\tAktion\tDame\tFeld\tGrund\n";
    const auto line = [&log](std::int64_t step, std::string_view action, const std::string& dame,
                             const std::string& square, const std::string& why) {
        log += Number(step) + '\t' + std::string(action) + '\t' + dame + '\t' + square + '\t' + why + '\n';
    };
    if (record.parts.empty()) {
        return log;
    }
    for (std::int16_t i = 0; i < record.firstQueens.count; ++i) {
        const Square& square = record.firstQueens.squares[static_cast<std::size_t>(i)];
        // The origin of queen 0 decides for all the first queens: a random start is named as such,
        // anything else counts as set by hand.
        line(0, "Start", DameWords(i), SquareWords(FeldOf(square.zeile, square.spalte)),
             std::string(
                 OriginWords(record.origins[0] == QueenOrigin::Random ? QueenOrigin::Random : QueenOrigin::Hand)));
    }
    // Part 0 is the start of the run, already logged through its first queens. The later ones each
    // go before the first step with a higher number: a part with firstStep 3 stands between steps
    // 3 and 4. The index lives outside the loop over the steps, so no part is written twice.
    std::size_t part = 1;
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const auto step = static_cast<std::int64_t>(i + 1);
        for (; part < record.parts.size() && record.parts[part].firstStep < step; ++part) {
            const GameSnapshot& start = record.parts[part].start;
            line(record.parts[part].firstStep, "von Hand", DameWords(start.iAnzahl),
                 SquareWords(FeldOf(start.iLastZeile, start.iLastSpalte)), "in die angehaltene Suche");
        }
        const StepEntry& entry = record.steps[i];
        if (entry.atLimit()) {
            // The square stays empty but keeps its tab, so the line still has five columns.
            line(step, "Grenze", DameWords(entry.failedDame()), "", StepWhy(entry));
            continue;
        }
        // Fields run on row by row, so the next one can lie in the next row: from 15 to 16 is
        // "Zeile 2, Spalte 8 -> Zeile 3, Spalte 1".
        const auto left = entry.leftField();
        line(step, entry.twoLevels() ? "Rückschritt über zwei Ebenen" : "Rückschritt", DameWords(entry.movedDame()),
             SquareWords(left) + " -> " + SquareWords(static_cast<std::int16_t>(left + 1)), StepWhy(entry));
    }
    // The squares are read from the live game and not from the record, so they belong to this run
    // only while the board is unchanged since.
    if (record.line == SearchLine::Solved && RunIsCurrent(game)) {
        std::vector<std::string> squares;
        for (std::int16_t i = 0; i < kQueens; ++i) {
            squares.push_back(SquareWords(FeldOf(game.DameZeile[i], game.DameSpalte[i])));
        }
        line(record.run.backtrackingSteps, "Lösung", "", Enumeration(squares), "acht Damen stehen");
    }
    return log;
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
    case StepChoice::NotAStep:
        return "Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 1 und endet vorher.";
    }
    return "";
}

}  // namespace velmar::ui
