#pragma once
// The spell-effect table: a queued spell is carried out by its exact name.
#include <span>
#include <string>

#include "core/game.h"

namespace qm {

// One branch of the table: the spell's exact name and what it does, given the
// name as queued and the caster code's numeric value.
struct SpellBranch {
  const char* Name;
  void (*Run)(Game& game, const std::string& name, int casterCode);
};

// Each family of spells lists its branches.
std::span<const SpellBranch> ResourceSpells();
std::span<const SpellBranch> ArmyAndWallSpells();
std::span<const SpellBranch> RewritingSpells();
std::span<const SpellBranch> TargetedSpells();
std::span<const SpellBranch> PowerSpells();

// The branch of a name, or null: a blank name, a spy spell and any other
// text have none.
const SpellBranch* FindSpellBranch(const std::string& name);

// Carries out one queued spell. It never waits itself, except for what a
// spell asks of the player inside its own branch (a kingdom to choose, a
// message box).
void ResolveSpell(Game& game, const std::string& name, int casterCode);

}  // namespace qm
