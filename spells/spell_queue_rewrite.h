#pragma once
// Walking the turn's spell queue by side. The link spells, Lightning Rod,
// Negate All Enemy Magic and the power spells rewrite queued names this way;
// none of them ever touches a caster code or moves an entry.
#include <span>

#include "core/game_state.h"

namespace qm {

// One rename: a queued name and the name it becomes.
struct Rename {
  const char* From;
  const char* To;
};

// The side a caster code plays for: 1 for code 1, 2 for codes 2 and 3. The
// rogue codes, the empty code and anything else belong to no side (0).
int CasterSide(int casterCode);

// The opposing side of 1 or 2; 0 for no side.
int OpponentSide(int side);

// Moves every queued entry of the side one step along the map: its name is
// replaced by the target of the first pair whose source equals it exactly.
// A new name is never looked up again in the same pass. A side other than
// 1 or 2 renames nothing.
void RenameQueue(GameState& s, int side, std::span<const Rename> map);

// Blanks the names of the side's queued entries; their caster codes stay.
void BlankQueue(GameState& s, int side);

}  // namespace qm
