/*
 * Checks the deck layout and shuffle against an independent model. StartUp lays both decks out in
 * order, with cards copied from a hidden template. ShuffleDeck1 and ShuffleDeck2 must match
 * ModelShuffle for the platform's queued draws, use two draws per card, reset card states and the
 * deal pointer, and leave the other side alone. Draws come either from platform.Draws, used in
 * order, or from platform.Fixed, which serves every draw. The last test checks that each shuffle
 * reseeds once before drawing.
 */
#include "cards/deck.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "cards/card_table.h"
#include "game/events.h"
#include "support/test_platform.h"

namespace qm {
namespace {

// Reads positions 1 through kCardCount, so the result lists card numbers from top to bottom as the
// game stores them.
std::vector<int> DeckOrder(Game& game, int player) {
  std::vector<int> v;
  PlayerSide pc = SideOf(game, player);
  for (int i = 1; i <= kCardCount; ++i) v.push_back(pc.Deck(i));
  return v;
}

// The unshuffled deck: card n at position n, counted from 1.
std::vector<int> Identity() {
  std::vector<int> v(kCardCount);
  std::iota(v.begin(), v.end(), 1);
  return v;
}

// A deck shuffled the way the game shuffles, written independently: 0-based,
// the swap partner drawn as a truncated index.
std::vector<int> ModelShuffle(const std::vector<double>& draws) {
  // Each pass walks v from the bottom up to position 1 and swaps it with 0-based index floor(v·r),
  // which is always below v, so a card only trades with itself or one nearer the top. For v = 48
  // and r = 0.5 the partner is index 24, position 25, and r = 0 gives position 1. Pass one uses
  // the first 48 draws and pass two the rest.
  std::vector<int> deck = Identity();
  size_t d = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t v = deck.size(); v >= 1; --v)
      std::swap(deck[v - 1], deck[static_cast<size_t>(static_cast<double>(v) * draws.at(d++))]);
  return deck;
}

// Draws spread over [0, 1) from a small fixed generator.
std::vector<double> SomeDraws(uint32_t seed, size_t n) {
  std::vector<double> v;
  for (size_t i = 0; i < n; ++i) {
    // A linear congruential step on 32-bit state, where unsigned wrap-around acts as the modulus.
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give a value in [0, 1) that never reaches 1, so a model
    // index stays below v.
    v.push_back((seed >> 8) / 16777216.0);
  }
  return v;
}

struct DeckTest : test::GameFixture, ::testing::Test {
  // StartUp runs before every test, so each one begins with both decks in order.
  void SetUp() override { StartUp(game); }

  // Leaves the player's year half played: cards out of the deck, the pointer on.
  void Dirty(int player) {
    PlayerSide pc = SideOf(game, player);
    // Gives states 0, 1, -1, 0 for cards 1, 2, 3, 4 and so on, so a shuffle that skipped the reset
    // would show it.
    for (int n = 1; n <= kCardCount; ++n) pc.CardState(n) = static_cast<int16_t>(n % 3 - 1);
    std::swap(pc.Deck(1), pc.Deck(40));
    // The test at the end checks for 29 on the untouched side, which proves a shuffle resets only
    // its own pointer.
    pc.DealPos = 29;
  }
};

TEST_F(DeckTest, StartUpLaysOutBothDecksInOrder) {
  for (int player : {1, 2}) {
    SCOPED_TRACE(player);
    PlayerSide pc = SideOf(game, player);
    EXPECT_EQ(DeckOrder(game, player), Identity());
    EXPECT_EQ(pc.DealPos, 1);
    // Index 0 is the hidden template and cards 1 to kCardCount are copies placed where it lies, so
    // the count is one more than the number of cards.
    const Control& tmpl = pc.Cards[0];
    EXPECT_FALSE(tmpl.Visible);
    EXPECT_EQ(pc.Cards.Count(), kCardCount + 1);
    EXPECT_FALSE(pc.Cards.Exists(kCardCount + 1));
    for (int n = 1; n <= kCardCount; ++n) {
      const Control& c = pc.Cards[n];
      EXPECT_EQ(pc.CardState(n), 0) << n;
      EXPECT_FALSE(c.Visible) << n;
      EXPECT_EQ(c.Index, n);
      EXPECT_EQ(c.Parent, player == 1 ? &w.Deal1 : &w.Deal2);
      // The picture path is the program folder plus deck/deck<n>.BMP, and the next test moves the
      // folder.
      EXPECT_EQ(c.Picture, "/opt/quillmere/deck/deck" + std::to_string(n) + ".BMP");
      EXPECT_EQ(c.Left, tmpl.Left);
      EXPECT_EQ(c.Top, tmpl.Top);
      EXPECT_EQ(c.Width, 1230);
      EXPECT_EQ(c.Height, 1950);
    }
  }
  EXPECT_EQ(w.Card[0].Top, 480);
  EXPECT_EQ(w.Card2[0].Top, 360);
}

TEST_F(DeckTest, PicturesLieBesideTheProgramWhereverItIs) {
  // A folder name with a blank in it shows that the path is joined as it stands, without quoting.
  platform.Folder = "/home/someone/games/quillmere 2";
  EXPECT_EQ(CardPicturePath(game, 7), "/home/someone/games/quillmere 2/deck/deck7.BMP");
  EXPECT_EQ(CardPicturePath(game, 48), "/home/someone/games/quillmere 2/deck/deck48.BMP");
}

TEST_F(DeckTest, ShuffleFollowsTheDrawsAndStartsTheYear) {
  struct Case {
    const char* name;
    std::vector<double> draws;
  };
  // All zero rotates the deck and all half swaps with the middle. The last case's second pass
  // draws 0.9999, which keeps pass one's order as it is.
  const Case cases[] = {
      {"spread", SomeDraws(7, 96)},
      {"other spread", SomeDraws(2024, 96)},
      {"all zero", std::vector<double>(96, 0.0)},
      {"all half", std::vector<double>(96, 0.5)},
      {"first pass only", [] {
         auto v = SomeDraws(11, 48);
         v.resize(96, 0.9999);
         return v;
       }()},
  };
  for (int player : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " player " + std::to_string(player));
      const int other = 3 - player;
      Dirty(player);
      Dirty(other);
      const std::vector<int> otherDeck = DeckOrder(game, other);
      platform.Draws.assign(c.draws.begin(), c.draws.end());
      // After two draws per card exactly this one must remain, so a shuffle that draws one too few
      // or one too many fails the size check.
      platform.Draws.push_back(0.25);  // must be left for the next shuffle

      if (player == 1) ShuffleDeck1(game);
      else ShuffleDeck2(game);

      const std::vector<int> deck = DeckOrder(game, player);
      EXPECT_EQ(deck, ModelShuffle(c.draws));
      std::vector<int> sorted = deck;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, Identity());
      PlayerSide pc = SideOf(game, player);
      for (int n = 1; n <= kCardCount; ++n) EXPECT_EQ(pc.CardState(n), 0) << n;
      EXPECT_EQ(pc.DealPos, 1);
      EXPECT_EQ(platform.Draws.size(), 1u);
      // The other player's deck is not touched.
      EXPECT_EQ(DeckOrder(game, other), otherDeck);
      EXPECT_EQ(SideOf(game, other).DealPos, 29);
    }
  }
}

// Each pass, drawing 0 throughout, moves every card one place towards the top.
TEST_F(DeckTest, DrawingZeroRotatesTheDeckTwice) {
  // Fixed makes every draw return the same value.
  platform.Fixed = 0.0;
  ShuffleDeck1(game);
  std::vector<int> expected;
  // Two rotations by one turn [1,2,3] into [2,3,1] and then [3,1,2]. For the whole deck, position
  // i holds card i + 2, with cards 1 and 2 at the bottom.
  for (int i = 1; i <= 46; ++i) expected.push_back(i + 2);
  expected.push_back(1);
  expected.push_back(2);
  EXPECT_EQ(DeckOrder(game, 1), expected);
}

// Draws just below 1 give every position itself as partner; a draw so close to
// 1 that v x r + 1 rounds up must not reach past position v.
TEST_F(DeckTest, DrawsNearOneLeaveTheDeckInOrder) {
  // With r just under 1, floor(v·r) is v − 1, the card's own index, so every swap does nothing.
  // The last value is the largest double below 1.
  for (double r : {0.9999, 1.0 - 1.0 / (1 << 30), std::nextafter(1.0, 0.0)}) {
    // Dirty swaps positions 1 and 40, yet the expected result is the identity, so the shuffle must
    // rebuild the deck in order before it swaps.
    Dirty(1);
    platform.Fixed = r;
    ShuffleDeck1(game);
    EXPECT_EQ(DeckOrder(game, 1), Identity()) << r;
  }
}

TEST(DeckReseedTest, EveryShuffleReseedsBeforeItDraws) {
  // Records one 'r' per draw and one 'S' per reseed, and still serves draws from the test
  // platform.
  struct LoggingPlatform : test::TestPlatform {
    std::string log;
    double Rnd() override {
      log += 'r';
      return TestPlatform::Rnd();
    }
    void Randomize() override { log += 'S'; }
  } platform;
  Game game(platform);
  StartUp(game);
  // StartUp neither reseeds nor draws.
  EXPECT_EQ(platform.log, "");
  ShuffleDeck1(game);
  ShuffleDeck2(game);
  ShuffleDeck1(game);
  // One shuffle is a reseed followed by two draws for each card.
  const std::string one = "S" + std::string(96, 'r');
  EXPECT_EQ(platform.log, one + one + one);
}

}  // namespace
}  // namespace qm
