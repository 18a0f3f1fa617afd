#pragma once
// Walking the turn's spell queue by side. The link spells, Lightning Rod,
// Negate All Enemy Magic and the power spells rewrite queued names this way;
// none of them ever touches a caster code or moves an entry.
#include <span>
#include <string_view>

#include "core/game_state.h"
#include "spells/caster_codes.h"

namespace qm {

// One rename: a queued name and the name it becomes. Every power and link
// spell walks the queue through a map, so each name's length is kept.
struct Rename {
  std::string_view From;
  std::string_view To;
};

// Moves every queued entry of the side one step along the map: its name is
// replaced by the target of the first pair whose source equals it exactly.
// A new name is never looked up again in the same pass. A side other than
// 1 or 2 renames nothing.
void RenameQueue(GameState& s, int side, std::span<const Rename> map);

// Blanks the names of the side's queued entries; their caster codes stay.
void BlankQueue(GameState& s, int side);

}  // namespace qm
