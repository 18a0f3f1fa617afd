#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spells/resolve_spell.h"

namespace qm {
namespace {

// Every army, wall, rewriting, targeted and power spell has exactly one
// branch, and a name differing only in case or blanks has none.
TEST(SpellBranchLists, EachSpellHasExactlyOneBranch) {
  const char* const names[] = {
      "Golem", "Iron Knight", "Branch Soldier", "Woodland Aid", "Fire In the Hearts", "Fog",
      "Persistent Winds", "Dense Forest", "Fortify", "Mountain", "Wall of Fire",
      "Create Moats and Wetlands", "Walls of Steel",
      "Wind Vortex", "Wind Erodes Earth", "Wood Feeds Fire", "Wood Blocks Air",
      "Earth produces Metal", "Earth Stops Water", "Fire produces Ash", "Fire Melts Metal",
      "Water Nourishes Wood", "Water Extinguishes Fire", "Metal Supports Water",
      "Metal Cuts Wood", "Lightning Rod", "Negate All Enemy Magic",
      "Breeze", "Thunder Storm", "Whirlwind", "Tornado", "Mice in the Granary", "Rain",
      "Energize Spell", "Spell Power", "Spell Increase", "Spell Enhance", "Equinox", "Solstice",
  };
  const std::span<const SpellBranch> lists[] = {ArmyAndWallSpells(), RewritingSpells(),
                                                 TargetedSpells(), PowerSpells()};
  size_t total = 0;
  for (auto list : lists) total += list.size();
  EXPECT_EQ(total, std::size(names));
  for (const char* name : names) {
    int found = 0;
    for (auto list : lists)
      for (const SpellBranch& b : list) found += std::string_view(b.Name) == name;
    EXPECT_EQ(found, 1) << name;
    EXPECT_NE(FindSpellBranch(name), nullptr) << name;
  }
  for (const char* near : {"Metal cuts wood", "Metal supports Water", "Golem ", "fog", "Tornado\t"})
    EXPECT_EQ(FindSpellBranch(near), nullptr) << near;
}

// The search against a plain walk of every branch, for each name and the
// texts next to it: its prefixes, one letter more, one letter changed.
TEST(SpellBranchLists, SearchFindsWhatAWalkOfTheBranchesFinds) {
  const std::span<const SpellBranch> all = AllSpellBranches();
  const auto walk = [&](std::string_view name) -> const SpellBranch* {
    for (const SpellBranch& b : all)
      if (name == b.Name) return &b;
    return nullptr;
  };
  std::vector<std::string> texts = {"", " "};
  for (const SpellBranch& b : all) {
    const std::string name = b.Name;
    for (size_t n = 0; n <= name.size(); ++n) texts.push_back(name.substr(0, n));
    texts.push_back(name + "s");
    for (size_t i = 0; i < name.size(); ++i) {
      std::string changed = name;
      changed[i] = static_cast<char>(changed[i] ^ 0x20);
      texts.push_back(changed);
    }
  }
  for (const std::string& text : texts)
    ASSERT_EQ(FindSpellBranch(text), walk(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace qm
