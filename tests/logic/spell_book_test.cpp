#include "cards/spell_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/card_layout.h"

namespace qm {
namespace {

using Names = std::vector<std::string>;

struct SpellBookTest : test::CardLayout, ::testing::Test {
  const Names& Book() { return w.SpellBook1List.Items; }
};

TEST_F(SpellBookTest, ElementThenTimeOfDayThenSeasonChainByChain) {
  s.CurrentSeason = 1;
  Stair(1, {9, 17, 41}, 0, 0);  // Clear Sight, then Late Frost in Spring
  Stair(1, {2, 8}, 5000, 0);    // Thunder Storm, then Spell Power
  Lay(1, 37, 10000, 5000);      // a lone m5: Lightning Rod
  FindChains1(game);
  // Heads in slot order: 1 (cards 2, 8), 3 (9, 17, 41), 5 (37).
  EXPECT_EQ(Book(), (Names{"Thunder Storm", "Spell Power", "Clear Sight", "Late Frost", "Lightning Rod"}));
  s.CurrentSeason = 2;
  FindChains1(game);
  EXPECT_EQ(Book(), (Names{"Thunder Storm", "Spell Power", "Clear Sight", "Lightning Rod"}));
}

TEST_F(SpellBookTest, FourOrFivePointsListTheFirstTierAndNamesMayRepeat) {
  s.CurrentSeason = 1;
  Stair(1, {5, 7}, 0, 0);  // a1 a3, times of day 1 and 3
  Lay(1, 8, 5000, 5000);   // a lone a5
  FindChains1(game);
  EXPECT_EQ(Book(), (Names{"Breeze", "Breeze"}));
}

TEST_F(SpellBookTest, HandWithNoQualifyingChainListsNothing) {
  w.SpellBook1List.Items = {"left from before"};
  const int cards[] = {1, 3, 10, 13, 18, 21, 27, 30, 34, 36, 43, 46};
  for (int i = 0; i < 12; ++i) Lay(1, cards[i], (i % 4) * 1500, (i / 4) * 2400);
  s.CurrentSeason = 4;
  FindChains1(game);
  EXPECT_TRUE(Book().empty());
}

TEST_F(SpellBookTest, ChainAboveSeventeenPointsListsNoElementSpell) {
  // Air's seven positive cards make 17; card 8 once more, in a slot left from
  // an earlier rebuild, takes the chain to 22, which the catalogue does not hold.
  s.CurrentSeason = 3;
  Stair(1, {2, 3, 4, 5, 6, 7, 8}, 0, 0);
  Lay(1, 41, 10000, 5000);  // a lone l5: Mice in the Granary
  s.Hand1(9) = 8;
  FindChains1(game);
  EXPECT_EQ(s.ChainScores1(1, 1).Num(), 22);
  EXPECT_EQ(Book(), (Names{"Mice in the Granary"}));
}

}  // namespace
}  // namespace qm
