#include "rules.h"

#include <cassert>
#include <cstdlib>
#include <optional>

#include "board_state.h"
#include "board_view.h"

namespace velmar {

bool CheckDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    assert(iDame >= 0 && iDame <= kQueens + 1);
    assert(OnBoard(iZeile, iSpalte));
    for (std::int16_t i = 0; i < iDame; ++i) {
        const std::int16_t zeile = game.DameZeile[i];
        const std::int16_t spalte = game.DameSpalte[i];
        if (spalte == iSpalte) {
            return false;
        }
        // An empty slot (-1, -1) lies on no diagonal of the board.
        if (zeile != kNone && std::abs(zeile - iZeile) == std::abs(spalte - iSpalte)) {
            return false;
        }
    }
    return true;
}

bool CheckFeld(Game& game, std::int16_t iField, LastSlot vLast, Store vStore)
{
    assert(iField >= 0 && iField < kSquares);
    assert(game.iAnzahl >= (vLast == LastSlot::AtPendingPosition ? 1 : 0));
    assert(game.iAnzahl <= (vStore == Store::IntoNextSlot ? kQueens : kQueens + 1));
    const std::int16_t zeile = ZeileOf(iField);
    const std::int16_t spalte = SpalteOf(iField);
    bool taken = false;

    std::optional<PendingInSlot> pending;
    if (vLast == LastSlot::AtPendingPosition) {
        pending.emplace(game, static_cast<std::int16_t>(game.iAnzahl - 1));
        taken = game.iLastZeile == zeile || game.iLastSpalte == spalte;
    }
    for (std::int16_t i = 0; i < game.iAnzahl && !taken; ++i) {
        taken = game.DameZeile[i] == zeile;
    }

    const bool free = CheckDame(game, game.iAnzahl, zeile, spalte) && !taken;
    if (!free) {
        game.view.SetStatusText("... besetztes Feld  ...");
    } else if (vStore == Store::IntoNextSlot) {
        game.DameZeile[game.iAnzahl] = zeile;
        game.DameSpalte[game.iAnzahl] = spalte;
    }
    return free;
}

}  // namespace velmar
