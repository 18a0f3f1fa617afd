// The game's tables are keyed by names written as text: a control, a spell,
// a rename. A name that matches nothing fails here, not in a game.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/spell_catalogue.h"
#include "game/events.h"
#include "spells/caster_codes.h"
#include "spells/rename_maps.h"
#include "spells/resolve_spell.h"
#include "ui/form.h"

namespace qm {
namespace {

using Pair = std::pair<std::string, std::string>;

// The names of every spell of the catalogue.
std::set<std::string, std::less<>> CatalogueNames() {
  std::set<std::string, std::less<>> names;
  for (const CatalogueEntry& e : CatalogueEntries()) names.emplace(SpellName(e.SpellId));
  return names;
}

TEST(TableValidity, EveryHandlerRowNamesAControlOfTheDesignOnce) {
  Form w;
  std::set<std::pair<std::string, EventKind>> seen;
  for (const HandlerEntry& row : HandlerRows()) {
    const bool isControl = w.Find(row.Control) != nullptr || w.Find(row.Control, 0) != nullptr;
    EXPECT_TRUE(isControl) << row.Control;
    // A second row for the same control and event would never run.
    EXPECT_TRUE(seen.emplace(row.Control, row.Kind).second) << row.Control;
  }
}

TEST(TableValidity, EveryCatalogueSpellButTheSpySpellsHasABranch) {
  const std::set<std::string, std::less<>> spySpells = {
      "Sight", "Clear Sight", "Enhanced Sight", "Spy", "Dark Spy", "Shadow Spy"};
  const auto names = CatalogueNames();
  for (const std::string& name : names)
    EXPECT_EQ(FindSpellBranch(name) != nullptr, !spySpells.contains(name)) << name;
  // And every branch is a spell of the catalogue.
  for (const SpellBranch& b : AllSpellBranches()) EXPECT_TRUE(names.contains(b.Name)) << b.Name;
}

TEST(TableValidity, TheBranchesHaveOneRowPerNameInOrder) {
  const std::span<const SpellBranch> all = AllSpellBranches();
  for (size_t i = 1; i < all.size(); ++i)
    EXPECT_LT(std::string_view(all[i - 1].Name), std::string_view(all[i].Name)) << all[i].Name;
}

std::string SuccessorOf(std::string_view name) {
  for (const Rename& r : kSpellSuccessors)
    if (name == r.From) return std::string(r.To);
  return "";
}

TEST(TableValidity, EveryRenameNamesSpellsOfTheCatalogue) {
  const auto names = CatalogueNames();
  std::vector<std::span<const Rename>> maps = {kSpellSuccessors};
  for (const LinkSpell& l : kLinkSpells) {
    EXPECT_TRUE(names.contains(l.Name)) << l.Name;
    maps.push_back(l.Map);
  }
  for (std::span<const Rename> map : maps) {
    std::set<std::string> sources;
    for (const Rename& r : map) {
      EXPECT_TRUE(names.contains(r.From)) << r.From;
      EXPECT_TRUE(names.contains(r.To)) << r.To;
      // Only the first pair of a source is ever used.
      EXPECT_TRUE(sources.insert(std::string(r.From)).second) << r.From;
    }
  }
}

// A raising map follows the successor table and a lowering map walks it
// backwards, except for the pairs listed here.
TEST(TableValidity, LinkMapsDifferFromTheSuccessorsOnlyWhereMeant) {
  // Fire produces Ash keeps "Discover Mines" on the earth family; the
  // lowering of the earth runs by its tiers and skips Earth Tide; the air's
  // lowering runs by its tiers, where its successors branch.
  const std::vector<std::pair<std::string, std::vector<Pair>>> meant = {
      {"Fire produces Ash", {{"Discover Mines", "Mountain"}}},
      {"Wind Erodes Earth", {{"Mountain", "Discover Mines"}, {"Golem", "Mountain"}}},
      {"Wood Blocks Air",
       {{"Gale", "Thunder Storm"}, {"Control Weather", "Gale"}, {"Whirlwind", "Control Weather"},
        {"Persistent Winds", "Whirlwind"}, {"Tornado", "Persistent Winds"}, {"Blizzard", "Tornado"}}},
  };
  std::vector<std::pair<std::string, std::vector<Pair>>> found;
  for (const LinkSpell& l : kLinkSpells) {
    std::vector<Pair> differ;
    for (const Rename& r : l.Map) {
      const std::string from(r.From), to(r.To);
      const bool follows = l.Which == Rewrites::Own ? SuccessorOf(from) == to : SuccessorOf(to) == from;
      if (!follows) differ.emplace_back(from, to);
    }
    if (!differ.empty()) found.emplace_back(l.Name, differ);
  }
  EXPECT_EQ(found, meant);
}

TEST(TableValidity, EveryCasterCodeIsQueuedForItsOwnRow) {
  for (int code : {1, 2, 3, -1, -2}) {
    const CasterRow& c = CasterOf(code);
    EXPECT_EQ(c.Code, code);
    EXPECT_EQ(CasterCodeFor(c.Own, c.Rogue, c.Computer), code);
  }
  EXPECT_EQ(CasterOf(0).Side, 0);
  EXPECT_EQ(CasterOf(7).Own, 0);
}

}  // namespace
}  // namespace qm
