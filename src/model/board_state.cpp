#include "model/board_state.h"

#include "window/board_view.h"

namespace velmar {

void ParkDame(Game& game, std::int16_t iDame)
{
    game.DameZeile[iDame] = iDame;
    game.DameSpalte[iDame] = kParkingColumn;
    SetDame(game, iDame);
    game.DameZeile[iDame] = kNone;
    game.DameSpalte[iDame] = kNone;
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
