#include "spells/resolve_spell.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace qm {

namespace {

bool ByName(const SpellBranch& a, const SpellBranch& b) {
  return std::string_view(a.Name) < std::string_view(b.Name);
}

}  // namespace

// Sorted once by name; the stable sort keeps the first family's branch first
// should two share a name.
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

namespace {

// Every spell played looks its branch up: the names sit in an open-addressed
// table keyed by their length and three of their letters, so that a lookup
// compares one or two names, not a search's worth.
constexpr size_t kSlots = 256;  // a power of two, well above the branch count

size_t SlotOf(std::string_view name) {
  const size_t n = name.size();
  const auto at = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(name[i])); };
  return ((n * 131 + at(0)) * 131 + at(n / 2)) * 131 + at(n - 1);
}

struct BranchTable {
  struct Slot {
    std::string_view Name;  // measured once
    const SpellBranch* Branch = nullptr;
  };
  std::array<Slot, kSlots> Slots{};

  BranchTable() {
    // In sorted order, so that of two branches with one name the first stays.
    for (const SpellBranch& b : AllSpellBranches()) {
      const std::string_view name = b.Name;
      if (name.empty()) continue;
      for (size_t i = SlotOf(name);; ++i) {
        Slot& slot = Slots[i % kSlots];
        if (slot.Branch == nullptr) {
          slot = {name, &b};
          break;
        }
        if (name == slot.Name) break;
      }
    }
  }
};

}  // namespace

const SpellBranch* FindSpellBranch(std::string_view name) {
  static const BranchTable table;
  if (name.empty()) return nullptr;
  for (size_t i = SlotOf(name);; ++i) {
    const BranchTable::Slot& slot = table.Slots[i % kSlots];
    if (slot.Branch == nullptr || name == slot.Name) return slot.Branch;
  }
}

void ResolveSpell(Game& game, const std::string& name, int casterCode) {
  game.s.ChosenKingdom = -1;
  if (const SpellBranch* b = FindSpellBranch(name)) b->Run(game, name, casterCode);
}

}  // namespace qm
