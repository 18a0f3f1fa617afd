#include "spells/resolve_spell.h"

#include <vector>

namespace qm {

namespace {

const std::vector<SpellBranch>& AllBranches() {
  static const std::vector<SpellBranch> all = [] {
    std::vector<SpellBranch> v;
    for (auto list : {ResourceSpells(), ArmyAndWallSpells(), RewritingSpells(), TargetedSpells(),
                      PowerSpells()})
      v.insert(v.end(), list.begin(), list.end());
    return v;
  }();
  return all;
}

}  // namespace

const SpellBranch* FindSpellBranch(const std::string& name) {
  for (const SpellBranch& b : AllBranches())
    if (name == b.Name) return &b;
  return nullptr;
}

void ResolveSpell(Game& game, const std::string& name, int casterCode) {
  game.s.ChosenKingdom = -1;
  if (const SpellBranch* b = FindSpellBranch(name)) b->Run(game, name, casterCode);
}

}  // namespace qm
