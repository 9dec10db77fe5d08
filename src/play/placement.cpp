#include "play/placement.h"

#include <string>

#include "model/board_state.h"
#include "model/rules.h"
#include "window/board_view.h"
#include "window/free_squares.h"

namespace velmar {

void cmdSetzen_Click(Game& game)
{
    if (game.bBusy) {
        return;  // enabled again by a Stop click before the search has left its loop
    }
    if (game.iAnzahl == kQueens) {
        ClearBoard(game);
    }
    game.view.SetStatusText(" ... Feld anklicken ...");
    game.bSetzen = true;
}

void Feld_Click(Game& game, std::int16_t iField)
{
    if (game.iAnzahl == kQueens || !game.bSetzen) {
        return;
    }
    const bool resume = game.bStop;
    if (resume) {
        ++game.iAnzahl;
    }
    const std::int16_t neu = game.iAnzahl;
    if (!CheckFeld(game, iField, resume, true)) {
        game.DameZeile[neu] = kNone;
        game.DameSpalte[neu] = kNone;
        if (resume) {
            --game.iAnzahl;
        }
        return;
    }

    SetDame(game, neu);
    if (resume) {
        game.DameZeile[neu - 1] = game.iLastZeile;
        game.DameSpalte[neu - 1] = game.iLastSpalte;
        game.iLastZeile = game.DameZeile[neu];
        game.iLastSpalte = game.DameSpalte[neu];
    } else {
        ++game.iAnzahl;
    }
    chkColor_Click(game);
    game.view.SetStatusText(game.iAnzahl == kQueens ? " Sehr gut !" : " Damen : " + std::to_string(game.iAnzahl));
}

void Feld_MouseMove(Game& game, std::int16_t iField)
{
    if (game.iAnzahl == 0 || game.iAnzahl == kQueens || game.bBusy) {
        return;
    }
    // Test as a click would: the pending queen counts where its marker stands.
    const std::int16_t slot = game.iAnzahl;
    const std::int16_t savedZeile = game.DameZeile[slot];
    const std::int16_t savedSpalte = game.DameSpalte[slot];
    game.DameZeile[slot] = game.iLastZeile;
    game.DameSpalte[slot] = game.iLastSpalte;
    ++game.iAnzahl;
    if (CheckFeld(game, iField, true)) {
        game.view.SetStatusText("... freies Feld ...");
    }
    --game.iAnzahl;
    game.DameZeile[slot] = savedZeile;
    game.DameSpalte[slot] = savedSpalte;
}

}  // namespace velmar
