#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board.h"
#include "lineup.h"
#include "search_record.h"

namespace velmar {

class BoardView;

// The one game of the main window: its state and the window it is shown in.
// Everything is zero at creation; the Load handler then resets it.
//
// The board words are German: Dame queen, Feld square, Zeile row, Spalte
// column, Anzahl count, Setzen place.
struct Game {
    explicit Game(BoardView& boardView) : view(boardView) {}

    BoardView& view;

    // Slot i (0..7) holds queen i, or (-1, -1) when it is not on the board.
    // Slot 8 takes the pending position while a test runs one slot past a full board.
    std::array<std::int16_t, kQueens + 1> DameZeile{};
    std::array<std::int16_t, kQueens + 1> DameSpalte{};
    std::int16_t iAnzahl = 0;  // fixed queens, and the slot of the next one
    bool bSetzen = false;      // placing mode: a click on a square places the next queen
    bool bStop = false;        // resume mode: a stopped search waits to be resumed
    bool bBusy = false;        // a search runs
    // The pending position: where the pending queen's marker stands, (-1, -1) when there is none.
    std::int16_t iLastZeile = 0;
    std::int16_t iLastSpalte = 0;
    bool bUnloaded = false;  // the window is closing; a running search ends at its next step

    // "Tipp": the squares it painted for the next queen, one bit each, and the
    // queens it painted them for; it lasts while those stand as they were.
    struct Hint {
        std::uint64_t squares = 0;
        Lineup queens;
    };
    std::optional<Hint> hint;

    SearchRecord record;
};

// The queens in slots 0..count-1.
Lineup FirstQueens(const Game& game, std::int16_t count);
// Every queen the player sees on the board: the counted ones and, in resume
// mode, the pending queen where its marker stands.
Lineup QueensOnBoard(const Game& game);

// A Stop click enables "Neu", "Setzen" and "Weiter" before the search has left
// its loop; until it has, they must do nothing.
constexpr bool SearchStillRunning(const Game& game)
{
    return game.bBusy;
}

// The search leaves its loop at its next step, and waits no longer for its
// tempo: "Stop" was clicked, or the window is closing.
constexpr bool SearchInterrupted(const Game& game)
{
    return game.bStop || game.bUnloaded;
}

// The game's state now, with the counts of its run.
GameSnapshot SnapshotOf(const Game& game);
// Puts the state back, the window left alone.
void Restore(Game& game, const GameSnapshot& snapshot);
// The run's steps can be chosen: the board stands as the run last left it.
bool RunIsCurrent(const Game& game);

// Raises iAnzahl by one for a test one slot past the counted queens, and
// lowers it again when it goes out of scope, unless the raise is kept.
class RaisedAnzahl {
public:
    explicit RaisedAnzahl(Game& game) : game_(game) { ++game_.iAnzahl; }
    ~RaisedAnzahl()
    {
        if (!kept_) {
            --game_.iAnzahl;
        }
    }
    RaisedAnzahl(const RaisedAnzahl&) = delete;
    RaisedAnzahl& operator=(const RaisedAnzahl&) = delete;

    void Keep() { kept_ = true; }

private:
    Game& game_;
    bool kept_ = false;
};

// Puts the pending position into a slot for the span of a test, and the
// slot's own entry back when it goes out of scope.
class PendingInSlot {
public:
    PendingInSlot(Game& game, std::int16_t slot);
    ~PendingInSlot();
    PendingInSlot(const PendingInSlot&) = delete;
    PendingInSlot& operator=(const PendingInSlot&) = delete;

private:
    Game& game_;
    std::int16_t slot_;
    std::int16_t savedZeile_;
    std::int16_t savedSpalte_;
};

// Empty board, markers parked, status cleared, placing and resume mode off.
void ClearBoard(Game& game);

// The queens of the lineup on their squares, the other markers parked, no
// pending position.
void RestoreLineup(Game& game, const Lineup& lineup);

// Moves marker iDame to its parking place and empties its slot.
void ParkDame(Game& game, std::int16_t iDame);
// Empties slot iDame without touching its marker.
void EmptySlot(Game& game, std::int16_t iDame);

void Form_Load(Game& game);
// The window is closing, by "Ende" or its close box.
void Form_Unload(Game& game);

}  // namespace velmar
