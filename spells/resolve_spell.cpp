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

// The search orders the names by length first and then by text, measured
// once: most steps of the search compare two lengths, not two texts.
const SpellBranch* FindSpellBranch(std::string_view name) {
  struct Named {
    std::string_view Name;
    const SpellBranch* Branch;
  };
  static const auto byLength = [](const Named& a, const Named& b) {
    return a.Name.size() != b.Name.size() ? a.Name.size() < b.Name.size() : a.Name < b.Name;
  };
  static const std::vector<Named> named = [] {
    std::vector<Named> v;
    for (const SpellBranch& b : AllSpellBranches()) v.push_back({b.Name, &b});
    std::stable_sort(v.begin(), v.end(), byLength);
    return v;
  }();
  const auto it = std::lower_bound(named.begin(), named.end(), Named{name, nullptr}, byLength);
  return it != named.end() && it->Name == name ? it->Branch : nullptr;
}

void ResolveSpell(Game& game, const std::string& name, int casterCode) {
  game.s.ChosenKingdom = -1;
  if (const SpellBranch* b = FindSpellBranch(name)) b->Run(game, name, casterCode);
}

}  // namespace qm
