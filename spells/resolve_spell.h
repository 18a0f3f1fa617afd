#pragma once
// The spell-effect table: a queued spell is carried out by its exact name.
#include <span>
#include <string>
#include <string_view>

#include "core/game.h"

namespace qm {

// One branch of the table: the spell's exact name and what it does, given the
// name as queued and the caster code's numeric value.
using SpellRun = void (*)(Game& game, const std::string& name, int casterCode);
struct SpellBranch {
  const char* Name;
  SpellRun Run;
};

// Each family of spells lists its branches (see branch_list.h).
std::span<const SpellBranch> ResourceSpells();
std::span<const SpellBranch> ArmyAndWallSpells();
std::span<const SpellBranch> RewritingSpells();
std::span<const SpellBranch> TargetedSpells();
std::span<const SpellBranch> PowerSpells();

// Every branch of every family, sorted by name.
std::span<const SpellBranch> AllSpellBranches();

// The branch of a name, or null: a blank name, a spy spell and any other
// text have none.
const SpellBranch* FindSpellBranch(std::string_view name);

// Carries out one queued spell. It never waits itself, except for what a
// spell asks of the player inside its own branch (a kingdom to choose, a
// message box).
void ResolveSpell(Game& game, const std::string& name, int casterCode);

}  // namespace qm
