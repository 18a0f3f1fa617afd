/*
 * Tests CastListRows, which collects spells by row and then writes all twenty rows of a CastList
 * at once. The rows end in the order of a stable sort by key: rogue rows are keyed -1 and come
 * first, and empty rows count as key 0. Every stale row is overwritten. RogueSpellName's mapping
 * from an element and a column to a spell name is checked last.
 */
#include "cards/cast_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cards/rogue_remap.h"

namespace qm {
namespace {

// "name|key" per row, "" for an empty row.
std::vector<std::string> Rows(const CastList& list) {
  std::vector<std::string> out;
  // A row counts as empty only when both its name and its key are blank.
  for (int r = 1; r <= 20; ++r)
    out.push_back(list(r).Name.IsBlank() && list(r).OrderKey.IsBlank()
                      ? ""
                      : list(r).Name.Text() + "|" + list(r).OrderKey.Text());
  return out;
}

// Twenty rows, "" but for the (row, "name|key") given.
std::vector<std::string> Expected(std::initializer_list<std::pair<int, const char*>> rows) {
  std::vector<std::string> out(20, "");
  for (const auto& [row, text] : rows) out[static_cast<size_t>(row - 1)] = text;
  return out;
}

// A list whose every row holds a spell from an earlier turn: writing a new
// one must leave none of it behind.
CastList StaleList() {
  CastList list;
  // Every row is filled, even rows with the rogue key and odd rows with "07", so any row
  // WriteSorted fails to write still shows an Old name.
  for (int r = 1; r <= 20; ++r)
    list(r) = {"Old" + std::to_string(r), r % 2 == 0 ? Cell(kRogueKey) : Cell("07")};
  return list;
}

// Worked order: the rogue row 6 (key -1) moves to row 1. The key-0 rows 1 and 3 and the "00" row 4
// keep their order, so Sight lands on row 4. Gale with "05" sorts after every key-0 row and takes
// row 20.
TEST(CastListRowsTest, RogueFirstThenUnkeyedThenKeyedInTheLastRows) {
  CastList list = StaleList();
  CastListRows rows;
  rows.Set(2, "Gale", "05");
  rows.Set(4, "Sight", "00");
  rows.SetRogue(6, "Thunder Storm");
  rows.WriteSorted(list);
  EXPECT_EQ(Rows(list), Expected({{1, "Thunder Storm|-1"}, {4, "Sight|00"}, {20, "Gale|05"}}));
  // The rogue key is written as a number, an ordinary key as text.
  EXPECT_TRUE(list(1).OrderKey.IsNumber());
  EXPECT_TRUE(list(4).OrderKey.IsText());
  EXPECT_TRUE(list(2).Name.IsText() && list(2).OrderKey.IsText());  // emptied as "" is
}

// C and F (-1) take rows 1 and 2. The key-0 rows then fill rows 3 to 16 in order: B, empty row 7,
// G, the ten empty rows 10 to 19, then I. After them come A and D ("01"), H and E.
TEST(CastListRowsTest, EqualKeysKeepTheirOrder) {
  CastList list = StaleList();
  CastListRows rows;
  rows.Set(1, "A", "01");
  rows.Set(2, "B", "00");
  rows.SetRogue(3, "C");
  rows.Set(4, "D", "01");
  rows.Set(5, "E", "10");
  rows.SetRogue(6, "F");
  // row 7 empty, before a "00" row
  rows.Set(8, "G", "00");
  rows.Set(9, "H", "02");
  rows.Set(20, "I", "00");
  rows.WriteSorted(list);
  // The empty row 7 stays ahead of G.
  EXPECT_EQ(Rows(list), Expected({{1, "C|-1"},
                                  {2, "F|-1"},
                                  {3, "B|00"},
                                  {5, "G|00"},
                                  {16, "I|00"},
                                  {17, "A|01"},
                                  {18, "D|01"},
                                  {19, "H|02"},
                                  {20, "E|10"}}));
}

TEST(CastListRowsTest, SortedRowsStayWhereTheyAre) {
  CastList list = StaleList();
  CastListRows rows;
  rows.SetRogue(1, "X");
  rows.Set(19, "Breeze", "01");
  rows.Set(20, "Gale", "05");
  rows.WriteSorted(list);
  EXPECT_EQ(Rows(list), Expected({{1, "X|-1"}, {19, "Breeze|01"}, {20, "Gale|05"}}));
}

// SetChainSpell splits a name from its trailing two-digit key, and the last non-empty of the three
// strings wins. Three empty strings leave row 20, index 19, empty.
TEST(CastListRowsTest, AChainSpellIsTheLastOneItMakes) {
  struct Case {
    ChainSpells spells;
    const char* row;
  };
  const Case cases[] = {
      {{"Breeze01", "", ""}, "Breeze|01"},
      {{"Breeze01", "Sight00", ""}, "Sight|00"},
      {{"Breeze01", "Sight00", "Growth01"}, "Growth|01"},
      {{"", "", ""}, ""},
  };
  for (const Case& c : cases) {
    CastList list = StaleList();
    CastListRows rows;
    rows.SetChainSpell(20, c.spells);
    rows.WriteSorted(list);
    EXPECT_EQ(Rows(list)[19], c.row) << c.row;
  }
}

// Seeded lists of every mix of keys and gaps: the rows end in the order of a
// stable sort by key, none lost or doubled, whatever cycles the order makes.
TEST(CastListRowsTest, AgreesWithAStableSortOfSeededLists) {
  // Seed 5 keeps the 500 rounds repeatable. Keys run from -1 to 3, and one row in three is left
  // empty and gets key 0 in the reference, as WriteSorted sorts it.
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    CastList list = StaleList();
    CastListRows rows;
    std::vector<std::string> names(21), keys(21);       // the texts outlast the writing
    std::vector<std::pair<int, std::string>> expected;  // (key, row) in row order
    for (int r = 1; r <= 20; ++r) {
      const int key = static_cast<int>(random() % 5) - 1;  // -1 rogue .. 3, 0 also for gaps
      if (random() % 3 == 0) {
        expected.emplace_back(0, "");
        continue;
      }
      names[static_cast<size_t>(r)] = "S" + std::to_string(r);
      keys[static_cast<size_t>(r)] = "0" + std::to_string(key);
      if (key < 0)
        rows.SetRogue(r, names[static_cast<size_t>(r)]);
      else
        rows.Set(r, names[static_cast<size_t>(r)], keys[static_cast<size_t>(r)]);
      expected.emplace_back(key, names[static_cast<size_t>(r)] +
                                     (key < 0 ? "|-1" : "|" + keys[static_cast<size_t>(r)]));
    }
    // std::stable_sort on the (key, text) pairs keeps rows with equal keys in row order, which is
    // the order WriteSorted must match.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    rows.WriteSorted(list);
    const std::vector<std::string> written = Rows(list);
    for (size_t i = 0; i < 20; ++i) ASSERT_EQ(written[i], expected[i].second) << round << " " << i;
  }
}

// Elements 0 and 7 and column 100 give an empty name. Within an element several columns can share
// a name: element 1 gives Tornado for 4 and 10 and Blizzard for 11 and 99.
TEST(RogueRemapTest, EveryColumnOfEveryElement) {
  struct Case { int element, x; const char* name; };
  const Case cases[] = {
      {1, 1, "Thunder Storm"}, {1, 2, "Gale"}, {1, 3, "Whirlwind"}, {1, 0, "Persistent Winds"},
      {1, 4, "Tornado"}, {1, 10, "Tornado"}, {1, 11, "Blizzard"}, {1, 99, "Blizzard"},
      {2, 1, "Harden Earth"}, {2, 2, "Fortify"}, {2, 3, "Rich Earth"}, {2, 0, "Earth Tide"},
      {2, 5, "Earth Tide"}, {2, 12, "Earthquake"},
      {3, 1, "Forest Fire"}, {3, 2, "Forge Fire"}, {3, 3, "Granary Burning"}, {3, 0, "City Burning"},
      {3, 8, "Fire In the Hearts"}, {3, 20, "Drought"},
      {4, 1, "Create Moats and Wetlands"}, {4, 2, "Spoilage"}, {4, 3, "Flood"},
      {4, 0, "Heavy Rain Storm"}, {4, 7, "Heavy Rain Storm"}, {4, 13, "Flash Flood"},
      {5, 1, "Lightning Rod"}, {5, 2, "Shatter Steel"}, {5, 3, "Walls of Steel"}, {5, 0, "Iron Knight"},
      {5, 9, "Iron Knight"}, {5, 30, "Negate All Enemy Magic"},
      {6, 1, "Mice in the Granary"}, {6, 2, "Weeds"}, {6, 3, "Tangle Vine"}, {6, 0, "Dense Forest"},
      {6, 6, "Branch Soldier"}, {6, 11, "Woodland Aid"},
      {0, 3, ""}, {7, 3, ""}, {1, 100, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RogueSpellName(c.element, c.x), c.name) << c.element << ", " << c.x;
}

}  // namespace
}  // namespace qm
