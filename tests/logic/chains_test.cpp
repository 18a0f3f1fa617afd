#include "cards/chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cards/card_table.h"
#include "cards/chain_score.h"
#include "cards/chain_spells.h"
#include "cards/held_cards.h"
#include "cards/spell_catalogue.h"
#include "game/events.h"
#include "game/shell.h"
#include "support/card_layout.h"
#include "support/spell_waits.h"

namespace qm {
namespace {


struct ChainsTest : test::CardLayout, ::testing::Test {};

TEST_F(ChainsTest, WalkFollowsEachOverlapListDepthFirst) {
  // Slot 1 overlaps 2 and 3; slot 2 also overlaps 4; 3 and 4 lie apart.
  Lay(1, 1, 0, 0);
  Lay(1, 2, 800, 500);
  Lay(1, 3, -800, 500);
  Lay(1, 4, 1600, 1000);
  FindChains1(game);
  EXPECT_EQ(OverlapList(1, 1), (std::vector<int>{2, 3}));
  EXPECT_EQ(OverlapList(1, 2), (std::vector<int>{1, 4}));
  EXPECT_EQ(ChainSlots(1, 1), (std::vector<int>{1, 2, 4, 3}));
  for (int h : {2, 3, 4}) EXPECT_TRUE(Starred(1, h)) << h;
  EXPECT_EQ(s.ChainLen, 1);  // the last chain walked: slot 12, alone
}

TEST_F(ChainsTest, CardLaidAcrossTwoChainsJoinsThem) {
  Lay(1, 1, 0, 0);
  Lay(1, 2, 800, 500);
  Lay(1, 3, 3200, 0);
  Lay(1, 4, 4000, 500);
  Lay(1, 5, 2000, 1000);  // over cards 2 and 3 only
  FindChains1(game);
  EXPECT_EQ(OverlapList(1, 5), (std::vector<int>{2, 3}));
  EXPECT_EQ(ChainSlots(1, 1), (std::vector<int>{1, 2, 5, 3, 4}));
  for (int h : {2, 3, 4, 5}) EXPECT_TRUE(Starred(1, h)) << h;
}

TEST_F(ChainsTest, OnlyACornerStrictlyInsideCountsAsOverlap) {
  struct Case { const char* what; double left, top; bool overlap; };
  const Case cases[] = {
      {"dropped on it", 800, 500, true},
      {"up and to the left", -800, -500, true},
      {"same Left", 0, 1000, false},
      {"same Top", 1000, 0, false},
      {"same rectangle", 0, 0, false},
      {"corner on the right edge", 1230, 500, false},
      {"corner on the bottom edge", 800, 1950, false},
      {"corner on the bottom-right corner", 1230, 1950, false},
      {"one twip inside", 1229, 1949, true},
  };
  for (const Case& c : cases) {
    Lay(1, 1, 0, 0);
    Lay(1, 2, c.left, c.top);
    FindChains1(game);
    if (c.overlap) {
      EXPECT_EQ(OverlapList(1, 1), (std::vector<int>{2})) << c.what;
      EXPECT_EQ(OverlapList(1, 2), (std::vector<int>{1})) << c.what;
      EXPECT_EQ(ChainSlots(1, 1), (std::vector<int>{1, 2})) << c.what;
      EXPECT_TRUE(Starred(1, 2)) << c.what;
    } else {
      EXPECT_TRUE(OverlapList(1, 1).empty()) << c.what;
      EXPECT_TRUE(OverlapList(1, 2).empty()) << c.what;
      EXPECT_EQ(ChainSlots(1, 1), (std::vector<int>{1})) << c.what;
      EXPECT_EQ(ChainSlots(1, 2), (std::vector<int>{2})) << c.what;
    }
  }
}

TEST_F(ChainsTest, TwelveCardsInTheHandGridMakeTwelveChains) {
  const int cards[] = {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48};
  for (int i = 0; i < 12; ++i) Lay(1, cards[i], (i % 4) * 1500, (i / 4) * 2400);
  FindChains1(game);
  for (int h = 1; h <= 12; ++h) {
    EXPECT_EQ(ChainSlots(1, h), (std::vector<int>{h}));
    EXPECT_EQ(s.InChain1(h).Num(), 1);
  }
}

TEST_F(ChainsTest, HandListIsInAscendingCardNumber) {
  Lay(1, 40, 0, 0);
  Lay(1, 3, Apart(1), 0);
  Lay(1, 17, Apart(2), 0);
  FindChains1(game);
  EXPECT_EQ(HandList(1), (std::vector<int>{3, 17, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// However the hand came to hold them, cards beyond the twelfth get no slot.
TEST_F(ChainsTest, AnOverfullHandFillsTwelveSlotsAndNoMore) {
  for (int player : {1, 2}) {
    for (int count : {13, 24, 48}) {
      SCOPED_TRACE("player " + std::to_string(player) + ", " + std::to_string(count) + " cards");
      for (int card = count; card >= 1; --card) Lay(player, card, Apart(card), 0);
      ASSERT_NO_THROW(FindChains(game, player));
      EXPECT_EQ(HandList(player), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
      for (int h = 1; h <= 12; ++h) EXPECT_EQ(ChainSlots(player, h), (std::vector<int>{h}));
    }
  }
}

TEST_F(ChainsTest, UnwrittenSlotsAreCardZeroAtTheTemplatesPlace) {
  // Three cards: slots 4 to 12 hold card 0, all nine on the template's
  // rectangle. They do not overlap each other, but a card laid across the
  // template's place overlaps every one of them.
  Lay(1, 1, 0, 0);
  Lay(1, 2, Apart(1), 0);
  Lay(1, 3, w.Card[0].Left + 800, w.Card[0].Top + 500);
  FindChains1(game);
  EXPECT_TRUE(s.Hand1(4).IsBlank());
  EXPECT_EQ(OverlapList(1, 4), (std::vector<int>{3}));
  EXPECT_EQ(OverlapList(1, 3), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(ChainSlots(1, 3), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(ChainSlots(1, 1), (std::vector<int>{1}));

  // Moved away, the card leaves the nine template slots as chains of one.
  Lay(1, 3, Apart(2), 0);
  FindChains1(game);
  for (int h = 4; h <= 12; ++h) EXPECT_EQ(ChainSlots(1, h), (std::vector<int>{h}));
}

// Card 0 adds nothing but breaks the runs: a chain that takes in the
// template slots is not the chain of its one card, though both begin alike.
TEST_F(ChainsTest, ChainGainingCardZeroSlotsIsScoredAgain) {
  const int card = 3;  // a card of season 1
  Lay(1, 1, 0, 0);
  Lay(1, 2, Apart(1), 0);
  Lay(1, card, Apart(2), 0);
  s.CurrentSeason = static_cast<int16_t>(GetCardSeason(card).Num());
  FindChains1(game);
  EXPECT_EQ(ReadChainScore(s.ChainScores1, 3).SeasonRun, 1);

  Lay(1, card, w.Card[0].Left + 800, w.Card[0].Top + 500);
  FindChains1(game);
  ASSERT_EQ(ChainCards(1, 3), (std::vector<int>{card, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::vector<int16_t> cards = {card, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const ChainScore want = ScoreChain(cards, s.CurrentSeason);
  const ChainScore got = ReadChainScore(s.ChainScores1, 3);
  EXPECT_EQ(
      std::tie(got.Points, got.ChainElement, got.TimeOfDayRun, got.FirstTimeOfDay, got.SeasonRun),
      std::tie(want.Points, want.ChainElement, want.TimeOfDayRun, want.FirstTimeOfDay,
               want.SeasonRun));
}

TEST_F(ChainsTest, SlotsAfterTheLastWrittenKeepTheirCards) {
  for (int card : {5, 6, 7, 8, 9}) Lay(1, card, Apart(card), 0);
  FindChains1(game);
  // A new season's first picks: two cards in the hand.
  for (int card : {5, 6, 7, 8, 9}) s.CardState1(card) = -1;
  s.CardState1(30) = 1;
  s.CardState1(2) = 1;
  // Card 30 dropped on card 7, which still stands in slot 3.
  Lay(1, 2, Apart(20), 0);
  Lay(1, 30, w.Card[7].Left + 800, w.Card[7].Top + 500);
  FindChains1(game);
  EXPECT_EQ(HandList(1), (std::vector<int>{2, 30, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ChainCards(1, 2), (std::vector<int>{30, 7}));
  EXPECT_TRUE(Starred(1, 3));
}

TEST_F(ChainsTest, RebuildAfterCastKeepsTheHandAndFollowsTheNewPlaces) {
  const int cards[] = {2, 9, 17, 25, 33, 41};
  for (int i = 0; i < 6; ++i) Lay(1, cards[i], Apart(i), 0);
  FindChains1(game);
  for (int card : cards) s.CardState1(card) = -1;  // cast: every card spent
  w.Card[41].Left = w.Card[9].Left + 800;
  w.Card[41].Top = w.Card[9].Top + 500;
  FindChains1(game);
  EXPECT_EQ(HandList(1), (std::vector<int>{2, 9, 17, 25, 33, 41, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ChainCards(1, 2), (std::vector<int>{9, 41}));
  EXPECT_TRUE(Starred(1, 6));
}

TEST_F(ChainsTest, PlayersHaveTheirOwnTables) {
  Stair(2, {1, 2}, 0, 0);
  Lay(1, 1, 0, 0);
  Lay(1, 2, Apart(1), 0);
  FindChains2(game);
  FindChains1(game);
  EXPECT_EQ(ChainSlots(2, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(ChainSlots(1, 1), (std::vector<int>{1}));
  EXPECT_EQ(ChainSlots(1, 2), (std::vector<int>{2}));
}

// A rebuild works from the overlaps it found last; after any moves, in any
// game and for either player, the lists must be those the rule gives afresh.
std::vector<int> RuleOverlaps(Game& g, int player, int slot) {
  PlayerSide pc = SideOf(g, player);
  auto rect = [&](int s) {
    const Control& c = pc.Cards[pc.Hand(s).Num()];
    return std::array{c.Left, c.Top, c.Left + c.Width, c.Top + c.Height};
  };
  const auto [l, t, r, b] = rect(slot);
  std::vector<int> out;
  for (int j = 1; j <= 12; ++j) {
    const auto [jl, jt, jr, jb] = rect(j);
    bool inside = false;
    for (double x : {jl, jr})
      for (double y : {jt, jb}) inside = inside || (l < x && x < r && t < y && y < b);
    if (j != slot && inside) out.push_back(j);
  }
  return out;
}

// Random moves in two games on one thread, for either player and in any
// season, each followed by a rebuild and `check(layout, player)`. Like a
// season's drops, `dropLike` moves one card at a time, mostly in one game,
// for one player, in one season: a rebuild then works from the last one.
template <typename Check>
void AfterRandomMoves(Check check, bool dropLike = false) {
  test::CardLayout one, other;
  test::CardLayout* layouts[] = {&one, &other};
  for (test::CardLayout* l : layouts)
    for (int player : {1, 2})
      for (int card = 1; card <= 12; ++card) SideOf(l->game, player).CardState(card) = 1;

  std::mt19937 random(7);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    test::CardLayout& layout = *layouts[dropLike ? below(8) == 0 : below(2)];
    Game& g = layout.game;
    const int player = dropLike ? 1 : 1 + below(2);
    g.s.CurrentSeason = static_cast<int16_t>(dropLike ? 1 + below(16) / 15 : 1 + below(4));
    // Coarse places, so that edges meet and Lefts coincide; now and then a
    // smaller card, so that one lies inside another.
    for (int moves = dropLike ? 1 : below(4); moves > 0; --moves) {
      Control& c = SideOf(g, player).Cards[1 + below(12)];
      c.Left = 100.0 * below(30);
      c.Top = 100.0 * below(40);
      const bool small = below(5) == 0;
      c.Width = small ? 400 : 1230;
      c.Height = small ? 600 : 1950;
    }
    FindChains(g, player);
    check(layout, player);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void CheckOverlapLists(test::CardLayout& layout, int player) {
  for (int slot = 1; slot <= 12; ++slot)
    ASSERT_EQ(layout.OverlapList(player, slot), RuleOverlaps(layout.game, player, slot))
        << "slot " << slot;
}

TEST(ChainsAfterMoves, OverlapListsAreThoseOfTheRule) {
  AfterRandomMoves(CheckOverlapLists);
  AfterRandomMoves(CheckOverlapLists, true);
}

// Each slot no earlier chain took heads a chain: the slot, then depth first
// whatever it overlaps that this chain does not hold yet, in list order.
void RuleWalk(test::CardLayout& layout, int player, int slot, std::vector<int>& chain) {
  chain.push_back(slot);
  for (int next : layout.OverlapList(player, slot))
    if (std::find(chain.begin(), chain.end(), next) == chain.end())
      RuleWalk(layout, player, next, chain);
}

// A rebuild that finds the slots' cards, their overlaps and the season as
// the last one did writes that one's tables again; they must be the rule's.
void CheckChains(test::CardLayout& layout, int player) {
  std::vector<bool> taken(13, false);
  int lastLength = 0;
  for (int h = 1; h <= 12; ++h) {
    if (taken[static_cast<size_t>(h)]) {
      ASSERT_TRUE(layout.Starred(player, h)) << "chain " << h;
      continue;
    }
    std::vector<int> want;
    RuleWalk(layout, player, h, want);
    for (int slot : want) taken[static_cast<size_t>(slot)] = true;
    ASSERT_EQ(layout.ChainSlots(player, h), want) << "chain " << h;
    lastLength = static_cast<int>(want.size());
  }
  ASSERT_EQ(layout.s.ChainLen, lastLength);
}

TEST(ChainsAfterMoves, ChainsAreThoseOfTheRule) {
  AfterRandomMoves(CheckChains);
  AfterRandomMoves(CheckChains, true);
}

// A rebuild keeps the scores of chains whose cards it finds again; each must
// still be the score of the cards its chain now holds, in this season.
// The spell book lists, chain by chain, the spells of those scores.
void CheckScores(test::CardLayout& layout, int player) {
  PlayerSide pc = SideOf(layout.game, player);
  std::vector<std::string> book;
  for (int h = 1; h <= 12; ++h) {
    const ChainScore got = ReadChainScore(pc.ChainScores, h);
    if (layout.Starred(player, h)) {
      ASSERT_EQ(std::tie(got.Points, got.ChainElement, got.TimeOfDayRun, got.FirstTimeOfDay,
                         got.SeasonRun),
                std::make_tuple(0, kChainElementTaken, 0, 0, 0))
          << "chain " << h;
      continue;
    }
    std::vector<int16_t> cards;
    for (int card : layout.ChainCards(player, h)) cards.push_back(static_cast<int16_t>(card));
    const ChainScore want = ScoreChain(cards, layout.s.CurrentSeason);
    ASSERT_EQ(
        std::tie(got.Points, got.ChainElement, got.TimeOfDayRun, got.FirstTimeOfDay, got.SeasonRun),
        std::tie(want.Points, want.ChainElement, want.TimeOfDayRun, want.FirstTimeOfDay,
                 want.SeasonRun))
        << "chain " << h;
    if (ChainFails(want)) continue;
    const ChainSpells spells = SpellsOfChain(want, layout.s.CurrentSeason);
    for (std::string_view id : {spells.Element, spells.TimeOfDay, spells.Season})
      if (!id.empty()) book.emplace_back(SpellName(id));
  }
  if (player == 1) {
    ASSERT_EQ(layout.w.SpellBook1List.Items, book);
  }
}

TEST(ChainsAfterMoves, ScoresAreThoseOfTheChainsCards) {
  AfterRandomMoves(CheckScores);
  AfterRandomMoves(CheckScores, true);
}

// The deal lays out a new hand, a new game another, and the computer lays
// out player 2's cards, none of them through a drop. A rebuild after any of these, whatever it kept from the
// last one, must give the rule's tables, as must every drop between them.
void CheckTables(test::CardLayout& layout, int player) {
  CheckOverlapLists(layout, player);
  if (::testing::Test::HasFatalFailure()) return;
  CheckChains(layout, player);
  if (::testing::Test::HasFatalFailure()) return;
  CheckScores(layout, player);
}

TEST(ChainsAfterMoves, TablesAreThoseOfTheRuleAfterDealsNewGamesAndTheComputersLayout) {
  test::CardLayout layout;
  Game& g = layout.game;
  Form& w = layout.w;
  std::mt19937_64 random(11);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto click = [&](Control& c) { Raise(g, c, EventKind::Click); };
  auto press = [&](int card) {
    EventArgs a;
    a.X = 300;
    a.Y = 400;
    Raise(g, w.Card[card], EventKind::MouseDown, a);
  };
  // The decks are loaded: the intro clicked away, as a player does.
  EventArgs clicked;
  clicked.Command = "clicked";
  Raise(g, w.intro, EventKind::FSCommand, clicked);

  for (int season = 0; season < 30; ++season) {
    SCOPED_TRACE("season " + std::to_string(season));
    layout.platform.Draws.clear();
    for (int d = 0; d < 4000; ++d) layout.platform.Draws.push_back(std::ldexp(static_cast<double>(random() >> 11), -53));
    layout.platform.Actions.clear();
    test::AnswerEverySpell(layout.platform, g);
    // Back to the main menu the way a finished game goes there, and a new
    // game's Spring dealt; large kingdoms, so that the spells play.
    Command2Click(g);
    click(w.Command1);
    layout.s.KingdomState1.People = 1000;
    layout.s.KingdomState2.People = 1000;
    click(w.Command5);
    for (int pick = 0; pick < 12; ++pick) press(layout.s.Deck1(layout.s.DealPos1 + below(4)));
    for (int drop = 0; drop < 12; ++drop) {
      std::vector<int> hand;
      for (uint64_t held = HeldCards(layout.s.CardState1); held != 0; held &= held - 1)
        hand.push_back(std::countr_zero(held));
      ASSERT_FALSE(hand.empty());
      press(hand[static_cast<size_t>(below(static_cast<int>(hand.size())))]);
      EventArgs a;
      a.Source = g.Dragging;
      g.Dragging = nullptr;
      if (below(3) != 0) {
        Raise(g, w.Card[hand[static_cast<size_t>(below(static_cast<int>(hand.size())))]],
              EventKind::DragDrop, a);
      } else {
        a.X = below(6000);
        a.Y = below(7200);
        Raise(g, w.Deal1, EventKind::DragDrop, a);
      }
      CheckTables(layout, 1);
      if (::testing::Test::HasFatalFailure()) return;
    }
    click(w.CastSpell);
    if (w.SpyReport.Visible) click(w.Spy1Continue);
    if (w.EndTurn.Visible) click(w.EndTurn);
    if (w.TradingPost.Visible) click(w.TradeDone);
    // Whatever lies where now, for both players, as the rule finds it.
    for (int player : {2, 1}) {
      FindChains(g, player);
      CheckTables(layout, player);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace qm
