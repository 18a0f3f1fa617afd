/*
 * Checks SpellCatalogue lookups by point value and category, and the shape of the catalogue table.
 * Each id is a spell name followed by a two-character order key. SpellName and SpellOrderKey split
 * an id into those two parts. The tests pin down empty results outside each family's range and the
 * entries whose names repeat.
 */
#include "cards/spell_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qm {
namespace {

TEST(SpellCatalogueTest, LookupsAtTheBoundsOfEachFamily) {
  struct Case { int x, category; const char* expected; };
  // For example, category 1 gives nothing at 3 and at 18, and both 4 and 5 give the same
  // first-tier entry. Categories 0 and 15, and negative points, give an empty string.
  const Case cases[] = {
      {3, 1, ""},
      {4, 1, "Breeze01"},
      {5, 1, "Breeze01"},
      {6, 1, "Wind Vortex02"},
      {13, 3, "City Burning07"},
      {15, 4, "Flood08"},
      {17, 1, "Blizzard10"},
      {18, 1, ""},
      {-4, 2, ""},
      {17, 5, "Negate All Enemy Magic01"},
      {16, 6, "Branch Soldier09"},
      {1, 7, ""},
      {2, 7, "Sight00"},
      {3, 8, "Energize Spell02"},
      {4, 9, "Shadow Spy00"},
      {12, 7, "Enhanced Sight00"},
      {13, 7, ""},
      {12, 10, "Spell Enhance01"},
      {1, 11, ""},
      {2, 11, "Growth01"},
      {4, 11, "Early Spring01"},
      {5, 11, "Equinox01"},
      {4, 12, "Growth01"},
      {12, 14, "Solstice01"},
      {13, 14, ""},
      {5, 0, ""},
      {5, 15, ""},
      {2, 15, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpellCatalogue(c.x, c.category), c.expected) << c.x << ", " << c.category;
}

TEST(SpellCatalogueTest, ShapeOfTheTable) {
  std::set<std::string> ids, names;
  for (const CatalogueEntry& e : CatalogueEntries()) {
    ids.emplace(e.SpellId);
    names.emplace(SpellName(e.SpellId));
    const std::string key(SpellOrderKey(e.SpellId));
    ASSERT_EQ(key.size(), 2u) << e.SpellId;
    // The key is compared as a two-character string, so only keys from "00" up to "10" pass.
    EXPECT_TRUE(key >= "00" && key <= "10") << e.SpellId;
  }
  // 88 entries but 84 distinct ids means four entries repeat an id, such as Growth01 and Late
  // Frost01. 83 names means two distinct ids share one name, Discover Mines06 and Discover
  // Mines07.
  EXPECT_EQ(CatalogueEntries().size(), 88u);
  EXPECT_EQ(ids.size(), 84u);
  EXPECT_EQ(names.size(), 83u);
}

TEST(SpellCatalogueTest, NamesThatStandTwice) {
  EXPECT_EQ(SpellCatalogue(10, 2), "Discover Mines06");
  EXPECT_EQ(SpellCatalogue(12, 5), "Discover Mines07");
  EXPECT_EQ(SpellCatalogue(2, 11), SpellCatalogue(4, 12));
  EXPECT_EQ(SpellCatalogue(3, 11), "Late Frost01");
  EXPECT_EQ(SpellCatalogue(3, 13), "Late Frost01");
}

TEST(SpellCatalogueTest, SplitsNameAndOrderKey) {
  EXPECT_EQ(SpellName("Breeze01"), "Breeze");
  EXPECT_EQ(SpellOrderKey("Breeze01"), "01");
  EXPECT_EQ(SpellName("Create Moats and Wetlands05"), "Create Moats and Wetlands");
  // An empty id splits into an empty name and an empty key.
  EXPECT_EQ(SpellName(""), "");
  EXPECT_EQ(SpellOrderKey(""), "");
}

}  // namespace
}  // namespace qm
