#include "model/rules.h"

#include <cassert>

#include "model/board_state.h"
#include "window/board_view.h"

namespace velmar {
namespace {

constexpr bool OnBoard(int zeile, int spalte)
{
    return zeile >= 0 && zeile < 8 && spalte >= 0 && spalte < 8;
}

}  // namespace

bool CheckDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    assert(iDame >= 0 && iDame <= kQueens + 1);
    assert(OnBoard(iZeile, iSpalte));
    for (int i = 0; i < iDame; ++i) {
        const int zeile = game.DameZeile[i];
        const int spalte = game.DameSpalte[i];
        if (spalte == iSpalte) {
            return false;
        }
        // An empty slot (-1, -1) must not count as a diagonal beyond the corner.
        if (OnBoard(zeile, spalte) && (zeile - spalte == iZeile - iSpalte || zeile + spalte == iZeile + iSpalte)) {
            return false;
        }
    }
    return true;
}

bool CheckFeld(Game& game, std::int16_t iField, bool vLast, std::optional<bool> vStore)
{
    assert(iField >= 0 && iField < kSquares);
    assert(game.iAnzahl >= (vLast ? 1 : 0) && game.iAnzahl <= (vStore ? kQueens : kQueens + 1));
    const std::int16_t zeile = ZeileOf(iField);
    const std::int16_t spalte = SpalteOf(iField);
    bool taken = false;

    const int k = game.iAnzahl - 1;
    std::int16_t savedZeile = 0;
    std::int16_t savedSpalte = 0;
    if (vLast) {
        savedZeile = game.DameZeile[k];
        savedSpalte = game.DameSpalte[k];
        game.DameZeile[k] = game.iLastZeile;
        game.DameSpalte[k] = game.iLastSpalte;
        taken = game.iLastZeile == zeile || game.iLastSpalte == spalte;
    }
    for (int i = 0; i < game.iAnzahl && !taken; ++i) {
        taken = game.DameZeile[i] == zeile;
    }

    const bool free = !taken && CheckDame(game, game.iAnzahl, zeile, spalte);
    if (free) {
        if (vStore) {
            game.DameZeile[game.iAnzahl] = zeile;
            game.DameSpalte[game.iAnzahl] = spalte;
        }
    } else {
        game.view.SetStatusText("... besetztes Feld  ...");
    }

    if (vLast) {
        game.DameZeile[k] = savedZeile;
        game.DameSpalte[k] = savedSpalte;
    }
    return free;
}

}  // namespace velmar
