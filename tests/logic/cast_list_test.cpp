#include "cards/cast_list.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  for (int r = 1; r <= 20; ++r)
    out.push_back(list(r).Name.IsBlank() && list(r).OrderKey.IsBlank()
                      ? ""
                      : list(r).Name.Text() + "|" + list(r).OrderKey.Text());
  return out;
}

TEST(SortCastListTest, RogueFirstThenUnkeyedThenKeyedInTheLastRows) {
  CastList list;
  EmptyCastList(list);
  list(2) = {"Gale", "05"};
  list(4) = {"Sight", "00"};
  list(6) = {"Thunder Storm", kRogueKey};
  SortCastList(list);
  std::vector<std::string> expected(20, "");
  expected[0] = "Thunder Storm|-1";
  expected[3] = "Sight|00";
  expected[19] = "Gale|05";
  EXPECT_EQ(Rows(list), expected);
  EXPECT_TRUE(list(1).OrderKey.IsNumber());
}

TEST(SortCastListTest, EqualKeysKeepTheirOrder) {
  CastList list;
  EmptyCastList(list);
  list(1) = {"A", "01"};
  list(2) = {"B", "00"};
  list(3) = {"C", kRogueKey};
  list(4) = {"D", "01"};
  list(5) = {"E", "10"};
  list(6) = {"F", kRogueKey};
  // row 7 empty, before a "00" row
  list(8) = {"G", "00"};
  list(9) = {"H", "02"};
  list(20) = {"I", "00"};
  SortCastList(list);
  std::vector<std::string> expected(20, "");
  expected[0] = "C|-1";
  expected[1] = "F|-1";
  expected[2] = "B|00";
  expected[4] = "G|00";  // the empty row 7 stays ahead of it
  expected[15] = "I|00";
  expected[16] = "A|01";
  expected[17] = "D|01";
  expected[18] = "H|02";
  expected[19] = "E|10";
  EXPECT_EQ(Rows(list), expected);
}

TEST(SortCastListTest, SortedListStaysAsItIs) {
  CastList list;
  EmptyCastList(list);
  list(1) = {"X", kRogueKey};
  list(19) = {"Breeze", "01"};
  list(20) = {"Gale", "05"};
  const std::vector<std::string> before = Rows(list);
  SortCastList(list);
  EXPECT_EQ(Rows(list), before);
}

// Seeded lists of every mix of keys and gaps: the rows end in the order of a
// stable sort by key, none lost or doubled, whatever cycles the order makes.
TEST(SortCastListTest, AgreesWithAStableSortOfSeededLists) {
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    CastList list;
    EmptyCastList(list);
    std::vector<std::pair<int, std::string>> expected;  // (key, row) in row order
    for (int r = 1; r <= 20; ++r) {
      const int key = static_cast<int>(random() % 5) - 1;  // -1 rogue .. 3, 0 also for gaps
      if (random() % 3 == 0) {
        expected.emplace_back(0, "");
        continue;
      }
      const std::string name = "S" + std::to_string(r);
      list(r) = {name, key < 0 ? Cell(kRogueKey) : Cell("0" + std::to_string(key))};
      expected.emplace_back(key, Rows(list)[static_cast<size_t>(r - 1)]);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    SortCastList(list);
    const std::vector<std::string> rows = Rows(list);
    for (size_t i = 0; i < 20; ++i) ASSERT_EQ(rows[i], expected[i].second) << round << " " << i;
  }
}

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
