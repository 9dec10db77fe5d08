#include "model/rules.h"

#include <array>
#include <cassert>
#include <cstring>

#include "model/board_state.h"
#include "window/board_view.h"

namespace velmar {
namespace {

// All bits set when the condition holds, none otherwise.
constexpr std::int16_t AllBitsIf(bool condition)
{
    return static_cast<std::int16_t>(-static_cast<int>(condition));
}

}  // namespace

// The search asks this for every square it tries. Each queen slot gives a
// lane of bits without a branch, so the compiler compares the eight side by
// side; lanes from iDame on stay clear.
bool CheckDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    assert(iDame >= 0 && iDame <= kQueens + 1);
    assert(iZeile >= 0 && iZeile < 8 && iSpalte >= 0 && iSpalte < 8);
    const auto falling = static_cast<std::int16_t>(iZeile - iSpalte);
    const auto rising = static_cast<std::int16_t>(iZeile + iSpalte);
    const auto attacks = [&](int slot) {
        const std::int16_t zeile = game.DameZeile[slot];
        const std::int16_t spalte = game.DameSpalte[slot];
        // An empty slot (-1, -1) must not count as a diagonal through the corner.
        const std::int16_t onBoard = AllBitsIf(static_cast<std::int16_t>((zeile | spalte) & ~7) == 0);
        const std::int16_t diagonal = AllBitsIf(static_cast<std::int16_t>(zeile - spalte) == falling) |
                                      AllBitsIf(static_cast<std::int16_t>(zeile + spalte) == rising);
        return static_cast<std::int16_t>(AllBitsIf(spalte == iSpalte) | (onBoard & diagonal));
    };
    std::array<std::int16_t, kQueens> lanes{};
    for (std::int16_t slot = 0; slot < kQueens; ++slot) {
        lanes[slot] = static_cast<std::int16_t>(attacks(slot) & AllBitsIf(slot < iDame));
    }
    std::array<std::uint64_t, 2> words{};
    std::memcpy(words.data(), lanes.data(), sizeof lanes);
    bool attacked = (words[0] | words[1]) != 0;
    if (iDame > kQueens) {
        attacked = attacked || attacks(kQueens) != 0;
    }
    return !attacked;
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
