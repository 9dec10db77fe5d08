#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "lineup.h"

// What the search did in the current run, for those who watch it: counts, a
// few bytes for each backtracking step, and where each of its parts began, so
// that any step of the run can be had again.
namespace velmar {

struct SearchCounts {
    std::int64_t squaresTried = 0;  // squares the search gave to the attack test
    std::int64_t attackTests = 0;   // a tried square held against one earlier queen
    std::int64_t queensPlaced = 0;
    std::int64_t backtrackingSteps = 0;
    std::int64_t twoLevelSteps = 0;  // of the backtracking steps
    std::int64_t eventProcessings = 0;
    std::int64_t solutions = 0;

    SearchCounts& operator+=(const SearchCounts& more);
    friend SearchCounts operator+(SearchCounts a, const SearchCounts& b) { return a += b; }
    friend bool operator==(const SearchCounts&, const SearchCounts&) = default;
};

// The line along which a queen attacks a square.
enum class AttackLine : std::uint8_t { Zeile, Spalte, Diagonale };

struct Attack {
    std::int16_t dame = kNone;  // kNone: no queen attacks the square
    AttackLine line = AttackLine::Spalte;
    std::int16_t from = kNone;  // the attacking queen's square
    friend bool operator==(const Attack&, const Attack&) = default;
};

// One backtracking step in three bytes: the queen that found no square, the
// free rows it scanned for one in vain, and the queen moved on and the square
// it left; or, at the search limit, that queen 0 would have had to move.
class StepEntry {
public:
    StepEntry(std::int16_t failedDame, std::uint8_t rowsScanned);

    std::int16_t failedDame() const { return static_cast<std::int16_t>(bytes_[0] & 7U); }
    std::uint8_t rowsScanned() const { return bytes_[1]; }  // bit r: row r
    bool twoLevels() const { return (bytes_[0] & kTwoLevels) != 0; }
    bool atLimit() const { return (bytes_[0] & kLimit) != 0; }
    // The queen the step moved on: the one before the failed queen, or the one before that.
    std::int16_t movedDame() const { return static_cast<std::int16_t>(failedDame() - (twoLevels() ? 2 : 1)); }
    std::int16_t leftField() const { return bytes_[2]; }

    void Moved(bool twoLevels, std::int16_t leftField);
    void ReachedLimit(bool twoLevels);

private:
    static constexpr std::uint8_t kTwoLevels = 8;
    static constexpr std::uint8_t kLimit = 16;
    std::array<std::uint8_t, 3> bytes_{};
};

// Where in its course the search stands after the last thing it did.
enum class SearchLine : std::uint8_t {
    Start,      // the run has begun
    OneLevel,   // a backtracking step moved the queen before the failed one on
    TwoLevels,  // that queen stood on the last square: the one before it moved on
    Limit,      // only queen 0 could have moved: the run ends without a solution
    Solved,     // eight queens stand
};

enum class QueenOrigin : std::uint8_t { Search, Hand, Random };

// The game at one moment of a run: enough to run it on from there again.
struct GameSnapshot {
    std::array<std::int16_t, kQueens + 1> DameZeile{};
    std::array<std::int16_t, kQueens + 1> DameSpalte{};
    std::int16_t iAnzahl = 0;
    bool bSetzen = false;
    bool bStop = false;
    std::int16_t iLastZeile = kNone;
    std::int16_t iLastSpalte = kNone;
    // What the record knew of the run then.
    std::array<QueenOrigin, kQueens> origins{};
    SearchCounts run;
    SearchLine line = SearchLine::Start;
    std::int16_t lastTried = kNone;
    Attack lastAttack;
};

// A stretch of a run from one start: the click on "Lösung", or "Weiter" after
// queens were placed by hand into the stopped search.
struct RunPart {
    std::int64_t firstStep = 0;  // the run's backtracking steps before it
    GameSnapshot start;
    std::vector<double> draws;  // the random numbers its random start drew
};

struct SearchRecord {
    // None: no run since the window was loaded or "Neu". After a step back
    // before queens placed by hand, the parts they began stay, so that the
    // step field can go there again, until the search runs on or queens are placed.
    std::vector<RunPart> parts;
    std::size_t currentPart = 0;  // the one the game stands in
    Lineup firstQueens;           // the queens the run began with: a search limit puts them back
    std::vector<StepEntry> steps;
    SearchCounts run;          // of the current run
    SearchCounts earlierRuns;  // since "Neu", before the current run
    // The board as the run last left it: while the game stands so, the run's steps can be chosen.
    std::optional<GameSnapshot> end;
    std::array<QueenOrigin, kQueens> origins{};
    SearchLine line = SearchLine::Start;
    std::int16_t lastTried = kNone;  // the square the search gave to the attack test last
    Attack lastAttack;               // and who attacked it
    std::int16_t refused = kNone;    // the square of the last refused click, until something else happens
    // The run's last step at which it can stop, once worked out, while its course stays as it is.
    std::optional<std::int64_t> lastStep;

    SearchCounts sinceNeu() const { return earlierRuns + run; }
};

}  // namespace velmar
