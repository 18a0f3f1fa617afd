#include "spells/resolve_spell.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace qm {

namespace {

bool ByName(const SpellBranch& a, const SpellBranch& b) {
  return std::string_view(a.Name) < std::string_view(b.Name);
}

}  // namespace

// Sorted once, so that the playback finds a spell by a binary search; the
// stable sort keeps the first family's branch first should two share a name.
std::span<const SpellBranch> AllSpellBranches() {
  static const std::vector<SpellBranch> all = [] {
    std::vector<SpellBranch> v;
    for (auto family : {ResourceSpells(), ArmyAndWallSpells(), RewritingSpells(), TargetedSpells(),
                        PowerSpells()})
      v.insert(v.end(), family.begin(), family.end());
    std::stable_sort(v.begin(), v.end(), ByName);
    return v;
  }();
  return all;
}

// The search reads the names with their lengths, measured once.
const SpellBranch* FindSpellBranch(std::string_view name) {
  const std::span<const SpellBranch> all = AllSpellBranches();
  static const std::vector<std::string_view> names = [all] {
    std::vector<std::string_view> v;
    for (const SpellBranch& b : all) v.emplace_back(b.Name);
    return v;
  }();
  const auto it = std::lower_bound(names.begin(), names.end(), name);
  return it != names.end() && *it == name ? &all[static_cast<size_t>(it - names.begin())] : nullptr;
}

void ResolveSpell(Game& game, const std::string& name, int casterCode) {
  game.s.ChosenKingdom = -1;
  if (const SpellBranch* b = FindSpellBranch(name)) b->Run(game, name, casterCode);
}

}  // namespace qm
