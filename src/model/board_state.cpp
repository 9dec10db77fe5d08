#include "board_state.h"

#include <cassert>

#include "board_procedures.h"

namespace velmar {

PendingInSlot::PendingInSlot(Game& game, std::int16_t slot)
    : game_(game), slot_(slot), savedZeile_(game.DameZeile[slot]), savedSpalte_(game.DameSpalte[slot])
{
    assert(slot >= 0 && slot <= kQueens);
    game_.DameZeile[slot_] = game_.iLastZeile;
    game_.DameSpalte[slot_] = game_.iLastSpalte;
}

PendingInSlot::~PendingInSlot()
{
    game_.DameZeile[slot_] = savedZeile_;
    game_.DameSpalte[slot_] = savedSpalte_;
}

Lineup FirstQueens(const Game& game, std::int16_t count)
{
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
    game.view.SetStatusText("");
    game.view.SetStartCaption("Lösung");
}

void Form_Load(Game& game)
{
    ClearBoard(game);
}

void Form_Unload(Game& game)
{
    game.bUnloaded = true;
}

}  // namespace velmar
