#pragma once
// A player's cast list: twenty rows of (spell name, order key), sorted into
// casting order before the kingdom phase reads them.
#include "cards/chain_spells.h"
#include "core/game_state.h"

namespace qm {

using CastList = Table<CastEntry, 20>;

// The order key of a rogue spell, ahead of every other.
inline constexpr int kRogueKey = -1;

// Every row "" in both cells.
void EmptyCastList(CastList& list);

// Writes a chain's spell into its row: the element spell, replaced by the
// time-of-day spell, replaced by the season spell.
void WriteChainSpell(CastEntry& row, const ChainSpells& spells);

// Stable ascending sort of all twenty rows by the value of the order key
// (empty rows and "00" count 0, rogue spells -1).
void SortCastList(CastList& list);

}  // namespace qm
