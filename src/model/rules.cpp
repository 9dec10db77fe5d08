/*
 * Tests whether a square is free for a queen and, if not, finds the queen that attacks it.
 * FirstAttackingDame goes through the slots for columns and diagonals; FirstAttacker adds the line
 * and the attacker's square, and CheckFeld uses the same search through CheckDame. That search
 * leaves rows out, so CheckFeld compares them itself. AttackOn tests all three lines on a Lineup
 * and needs no Game.
 */
#include "rules.h"

#include <cassert>
#include <cstdlib>
#include <optional>

#include "board_state.h"
#include "board_view.h"

namespace velmar {

std::int16_t FirstAttackingDame(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    assert(iDame >= 0 && iDame <= kQueens + 1);
    assert(OnBoard(iZeile, iSpalte));
    for (std::int16_t i = 0; i < iDame; ++i) {
        // A queen on (2, 3) seen from row 4 is two rows away and attacks columns 3, 1 and 5: bits
        // 8 + 2 + 32 = 42. Column 5 hits, column 4 doesn't.
        if ((RowAttacks(game, i, iZeile) & (1U << iSpalte)) != 0) {
            return i;
        }
    }
    return kNone;
}

Attack FirstAttacker(const Game& game, std::int16_t iDame, std::int16_t iZeile, std::int16_t iSpalte)
{
    const std::int16_t dame = FirstAttackingDame(game, iDame, iZeile, iSpalte);
    if (dame == kNone) {
        return {};
    }
    // The search reports columns and diagonals alone, so a queen in another column must attack
    // along a diagonal.
    return {dame, game.DameSpalte[dame] == iSpalte ? AttackLine::Spalte : AttackLine::Diagonale,
            FeldOf(game.DameZeile[dame], game.DameSpalte[dame])};
}

Attack AttackOn(const Lineup& queens, std::int16_t iField)
{
    const std::int16_t zeile = ZeileOf(iField);
    const std::int16_t spalte = SpalteOf(iField);
    for (std::int16_t i = 0; i < queens.count; ++i) {
        const Square& queen = queens.squares[static_cast<std::size_t>(i)];
        const std::int16_t from = FeldOf(queen.zeile, queen.spalte);
        if (queen.zeile == zeile) {
            return {i, AttackLine::Zeile, from};
        }
        if (queen.spalte == spalte) {
            return {i, AttackLine::Spalte, from};
        }
        // Equal distances in rows and columns mean a diagonal: from (1, 6) to (4, 3) both are 3.
        if (std::abs(queen.zeile - zeile) == std::abs(queen.spalte - spalte)) {
            return {i, AttackLine::Diagonale, from};
        }
    }
    return {};
}

bool CheckFeld(Game& game, std::int16_t iField, LastSlot vLast, Store vStore)
{
    assert(iField >= 0 && iField < kSquares);
    assert(game.iAnzahl >= (vLast == LastSlot::AtPendingPosition ? 1 : 0));
    // Storing writes slot iAnzahl, and slot 8 is the last; a mere test reads the slots below
    // iAnzahl, so it may count nine.
    assert(game.iAnzahl <= (vStore == Store::IntoNextSlot ? kQueens : kQueens + 1));
    const std::int16_t zeile = ZeileOf(iField);
    const std::int16_t spalte = SpalteOf(iField);
    bool taken = false;

    // Declared outside the if so that the pending position stays in the slot until the function
    // returns, through both tests below.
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
        // iAnzahl is not raised here; the caller counts the queen. The entry outlasts the
        // function, since the slot put back at its end is the one before.
        game.DameZeile[game.iAnzahl] = zeile;
        game.DameSpalte[game.iAnzahl] = spalte;
    }
    return free;
}

}  // namespace velmar
