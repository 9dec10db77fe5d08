#include "board_state.h"

#include <algorithm>
#include <cassert>

#include "board_procedures.h"

namespace velmar {

// The slot's old entry is read in the initialiser list, before the body overwrites it.
PendingInSlot::PendingInSlot(Game& game, std::int16_t slot)
    : game_(game), slot_(slot), savedZeile_(game.DameZeile[slot]), savedSpalte_(game.DameSpalte[slot])
{
    assert(slot >= 0 && slot <= kQueens);
    game_.DameZeile[slot_] = game_.iLastZeile;
    game_.DameSpalte[slot_] = game_.iLastSpalte;
}

// Two of these may nest on one slot, as in Feld_MouseMove and the CheckFeld it calls: the inner
// one ends first and puts back what the outer one wrote.
PendingInSlot::~PendingInSlot()
{
    game_.DameZeile[slot_] = savedZeile_;
    game_.DameSpalte[slot_] = savedSpalte_;
}

GameSnapshot SnapshotOf(const Game& game)
{
    const SearchRecord& record = game.record;
    // The values go in by position, so their order must match the members of GameSnapshot.
    return {game.DameZeile,   game.DameSpalte, game.iAnzahl, game.bSetzen, game.bStop,       game.iLastZeile,
            game.iLastSpalte, record.origins,  record.run,   record.line,  record.lastTried, record.lastAttack};
}

// The record's steps, parts and end are not in a snapshot and stay as they are, like hint, bBusy
// and bUnloaded.
void Restore(Game& game, const GameSnapshot& snapshot)
{
    game.DameZeile = snapshot.DameZeile;
    game.DameSpalte = snapshot.DameSpalte;
    game.iAnzahl = snapshot.iAnzahl;
    game.bSetzen = snapshot.bSetzen;
    game.bStop = snapshot.bStop;
    game.iLastZeile = snapshot.iLastZeile;
    game.iLastSpalte = snapshot.iLastSpalte;
    SearchRecord& record = game.record;
    record.origins = snapshot.origins;
    record.run = snapshot.run;
    record.line = snapshot.line;
    record.lastTried = snapshot.lastTried;
    record.lastAttack = snapshot.lastAttack;
}

namespace {

bool SameQueens(const std::array<std::int16_t, kQueens + 1>& a, const std::array<std::int16_t, kQueens + 1>& b)
{
    return std::equal(a.begin(), a.begin() + kQueens, b.begin());
}

}  // namespace

// Placing mode and the ninth slot, which only tests use, are not the board.
bool RunIsCurrent(const Game& game)
{
    const std::optional<GameSnapshot>& end = game.record.end;
    return end && SameQueens(end->DameZeile, game.DameZeile) && SameQueens(end->DameSpalte, game.DameSpalte) &&
           end->iAnzahl == game.iAnzahl && end->bStop == game.bStop && end->iLastZeile == game.iLastZeile &&
           end->iLastSpalte == game.iLastSpalte;
}

Lineup FirstQueens(const Game& game, std::int16_t count)
{
    // Entries from count on stay (0, 0); Lineup's comparison takes them in, so leftovers there
    // would make equal boards differ.
    Lineup lineup;
    for (std::int16_t i = 0; i < count; ++i) {
        lineup.squares[i] = {game.DameZeile[i], game.DameSpalte[i]};
    }
    lineup.count = count;
    return lineup;
}

Lineup QueensOnBoard(const Game& game)
{
    Lineup lineup = FirstQueens(game, game.iAnzahl);
    if (game.bStop) {
        // Slot iAnzahl holds the resume square, so the marker's place comes from the pending
        // position. With three fixed queens it becomes squares[3], and count 4.
        lineup.squares[lineup.count++] = {game.iLastZeile, game.iLastSpalte};
    }
    return lineup;
}

void EmptySlot(Game& game, std::int16_t iDame)
{
    game.DameZeile[iDame] = kNone;
    game.DameSpalte[iDame] = kNone;
}

void ParkDame(Game& game, std::int16_t iDame)
{
    SetDame(game.view, iDame, iDame, kParkingColumn);
    EmptySlot(game, iDame);
}

void RestoreLineup(Game& game, const Lineup& lineup)
{
    for (std::int16_t i = 0; i < kQueens; ++i) {
        if (i < lineup.count) {
            game.DameZeile[i] = lineup.squares[i].zeile;
            game.DameSpalte[i] = lineup.squares[i].spalte;
            SetDame(game.view, i, game.DameZeile[i], game.DameSpalte[i]);
        } else {
            ParkDame(game, i);
        }
    }
    game.iAnzahl = lineup.count;
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
}

void ClearBoard(Game& game)
{
    game.bStop = false;
    game.bSetzen = false;
    ClearColor(game.view);
    for (std::int16_t i = 0; i < kQueens; ++i) {
        ParkDame(game, i);
    }
    game.iLastZeile = kNone;
    game.iLastSpalte = kNone;
    game.iAnzahl = 0;
    game.hint.reset();
    game.record.refused = kNone;
    game.view.SetStatusText("");
    game.view.SetStartCaption("Lösung");
}

void Form_Load(Game& game)
{
    // A new Game holds zeros, and (0, 0) is a real square; this turns the slots and the pending
    // position into "none".
    ClearBoard(game);
}

void Form_Unload(Game& game)
{
    game.bUnloaded = true;
}

}  // namespace velmar
