/*
 * Tests the deal: a click on a season panel's Proceed starts the season, each offer shows four
 * deck positions, a press takes one card into the hand grid and hides the rest, and Winter lays
 * the twelve cards left at once. DealTest drives all of it through raised events and reads either
 * player's cards through SideOf, so one fixture covers both players. Hands are spent by hand
 * between seasons, as casting does, so later offers shrink. The grid counter s.HandCol/HandRow is
 * shared by both players, and platform.Draws and platform.Fixed script the shuffle.
 */
#include "cards/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/card_table.h"
#include "cards/deck.h"
#include "game/events.h"
#include "core/season_panels.h"
#include "support/test_platform.h"

namespace qm {
namespace {

// A card control's visibility and place. The defaulted == lets a test compare a whole table of
// Looks before and after a call to show that no card was moved, shown or hidden.
struct Look {
  bool Visible;
  double Left, Top;
  bool operator==(const Look&) const = default;
};

// Plays the deal as a player would: "Proceed" on the season panel, presses on
// the offered cards, and the spending of the hand that casting does.
struct DealTest : test::GameFixture, ::testing::Test {
  // Every test starts from the game's start-up state, so no test depends on the order the tests
  // run in.
  void SetUp() override { StartUp(game); }

  // Fetches the player's side on each call. SpendHand and the out-of-range test write CardState
  // and DealPos through it, and later checks read the changed values back.
  PlayerSide Cards(int player) { return SideOf(game, player); }
  Control& CardControl(int player, int card) { return Cards(player).Cards[card]; }
  Control& DealPanel(int player) { return SideOf(game, player).DealPanel; }
  Control& Cast(int player) { return SideOf(game, player).Cast; }

  // Player2Turn is 0 for player 1 and -1 for player 2. The season panel is made visible first, and
  // the test fails at once if Raise returns false for the Proceed click.
  void Proceed(int player, int season) {
    s.Player2Turn = player == 1 ? 0 : -1;
    s.CurrentSeason = static_cast<int16_t>(season);
    SeasonPanel panel = SeasonPanelOf(w, season);
    panel.Panel->Visible = true;
    ASSERT_TRUE(Raise(game, *panel.Proceed, EventKind::Click));
  }

  // Asserts that the card is visible before pressing it, so that a press on a hidden card is never
  // mistaken for a pick that did nothing.
  void Press(int player, int card, int button = 1, double x = 300, double y = 400) {
    EventArgs a;
    a.Button = button;
    a.X = x;
    a.Y = y;
    ASSERT_TRUE(CardControl(player, card).Visible) << "card " << card << " is not on the table";
    ASSERT_TRUE(Raise(game, CardControl(player, card), EventKind::MouseDown, a));
  }

  // The cards of the current offer that the player can see, by place.
  std::vector<int> Offer(int player) {
    // Stops at kCardCount, so once DealPos reaches 49 the offer is empty. Only visible cards
    // count, which means spent cards in the group of four make the offer smaller.
    PlayerSide pc = Cards(player);
    std::vector<int> v;
    for (int i = pc.DealPos; i <= pc.DealPos + 3 && i <= kCardCount; ++i)
      if (pc.Cards[pc.Deck(i)].Visible) v.push_back(pc.Deck(i));
    return v;
  }

  std::set<int> VisibleCards(int player) {
    std::set<int> v;
    for (int n = 1; n <= kCardCount; ++n)
      if (CardControl(player, n).Visible) v.insert(n);
    return v;
  }

  std::set<int> CardsInState(int player, int state) {
    std::set<int> v;
    for (int n = 1; n <= kCardCount; ++n)
      if (Cards(player).CardState(n) == state) v.insert(n);
    return v;
  }

  std::vector<Look> Looks(int player) {
    std::vector<Look> v;
    for (int n = 1; n <= kCardCount; ++n) {
      const Control& c = CardControl(player, n);
      v.push_back({c.Visible, c.Left, c.Top});
    }
    return v;
  }

  // Casting spends the hand.
  void SpendHand(int player) {
    // CardsInState returns a set built beforehand, so changing states while looping over it does
    // not disturb the loop.
    for (int n : CardsInState(player, 1)) Cards(player).CardState(n) = -1;
  }

  // One season of picks, taking the offered card at `choice` (cycled over the
  // offer); returns how many cards each offer showed. Checks each offer's
  // places and each pick's grid cell on the way.
  std::vector<int> PlayPicks(int player, int choice) {
    // For each pick, DealPos must advance by four (pick 3 expects 13). The offer must sit in the
    // 2x2 block at Left 8500/10000 and Top 240/2400, with a card shown only if it is not spent.
    // Cycling choice + pick over the offer makes each pick take a different place. The picked card
    // lands at ((pick % 4) * 1500, (pick / 4) * 2400): pick 5 gives (1500, 2400).
    std::vector<int> shown;
    const bool bookBefore = w.player1SpellBook.Visible;
    for (int pick = 0; pick < 12; ++pick) {
      PlayerSide pc = Cards(player);
      const int p = pc.DealPos;
      EXPECT_EQ(p, 1 + 4 * pick);
      const double places[4][2] = {{8500, 240}, {10000, 240}, {8500, 2400}, {10000, 2400}};
      for (int i = 0; i < 4; ++i) {
        const Control& c = pc.Cards[pc.Deck(p + i)];
        EXPECT_EQ(c.Left, places[i][0]) << "offer " << pick << " place " << i;
        EXPECT_EQ(c.Top, places[i][1]) << "offer " << pick << " place " << i;
        EXPECT_EQ(c.Visible, pc.CardState(pc.Deck(p + i)) != -1);
      }
      const std::vector<int> offer = Offer(player);
      shown.push_back(static_cast<int>(offer.size()));
      // An empty offer ends the season early; the returned counts then show how many offers were
      // made.
      if (offer.empty()) break;
      const int card = offer[static_cast<size_t>(choice + pick) % offer.size()];
      // Dragging is cleared before the press and checked afterwards: a pick from the offer must
      // not start a drag.
      game.Dragging = nullptr;

      Press(player, card);

      const Control& c = CardControl(player, card);
      EXPECT_TRUE(c.Visible);
      EXPECT_EQ(c.Left, (pick % 4) * 1500.0) << "pick " << pick;
      EXPECT_EQ(c.Top, (pick / 4) * 2400.0) << "pick " << pick;
      EXPECT_EQ(pc.CardState(card), 1);
      for (int other : offer) {
        if (other != card) {
          EXPECT_FALSE(CardControl(player, other).Visible) << other;
        }
      }
      EXPECT_EQ(game.Dragging, nullptr);
      // Cast appears only after the twelfth pick. Player 1's spell book appears with it, while
      // player 2's picks leave the book as it was.
      EXPECT_EQ(Cast(player).Visible, pick == 11) << "pick " << pick;
      EXPECT_EQ(w.player1SpellBook.Visible, player == 1 ? pick == 11 : bookBefore) << "pick " << pick;
    }
    return shown;
  }
};

// Each season spends one card from every group of four, so the offers show 4, then 3, then 2
// cards. The three scripted draws feed the Spring shuffle.
TEST_F(DealTest, AYearOfOffersShrinksAsTheHandsAreSpent) {
  for (int player : {1, 2}) {
    for (int choice : {0, 1, 3}) {
      SCOPED_TRACE("player " + std::to_string(player) + " choice " + std::to_string(choice));
      platform.Draws.assign({0.3, 0.8, 0.1});  // then the fixed value
      const struct {
        int season;
        int shown;
      } seasons[] = {{1, 4}, {2, 3}, {3, 2}};
      for (const auto& season : seasons) {
        Proceed(player, season.season);
        EXPECT_TRUE(DealPanel(player).Visible);
        EXPECT_FALSE(SeasonPanelOf(w, season.season).Panel->Visible);
        EXPECT_EQ(PlayPicks(player, choice), std::vector<int>(12, season.shown));
        EXPECT_EQ(Cards(player).DealPos, 49);
        EXPECT_EQ(VisibleCards(player), CardsInState(player, 1));
        EXPECT_EQ(CardsInState(player, 1).size(), 12u);
        EXPECT_TRUE(w.SpellBook1List.Items.empty());
        SpendHand(player);
      }
      // Winter: the twelve cards left, four to a row, in deck order.
      const std::set<int> left = CardsInState(player, 0);
      // Three seasons of twelve picks leave exactly twelve unspent cards out of 48.
      ASSERT_EQ(left.size(), 12u);
      const bool book = w.player1SpellBook.Visible;
      Proceed(player, 4);
      EXPECT_EQ(CardsInState(player, 1), left);
      EXPECT_EQ(VisibleCards(player), left);
      EXPECT_EQ(Cards(player).DealPos, 1);
      EXPECT_TRUE(Cast(player).Visible);
      EXPECT_EQ(w.player1SpellBook.Visible, player == 1 || book);
      PlayerSide pc = Cards(player);
      int placed = 0;
      for (int i = 1; i <= kCardCount; ++i) {
        const int card = pc.Deck(i);
        if (!left.contains(card)) continue;
        // Each group of four keeps one card, so 16 deck positions fill one row of four. For
        // example, the sixth card left (placed 5) comes from positions 17 to 32 and lands at Left
        // 1500, Top 2400.
        EXPECT_EQ((i - 1) / 16, placed / 4) << "position " << i;
        EXPECT_EQ(pc.Cards[card].Left, (placed % 4) * 1500.0) << "position " << i;
        EXPECT_EQ(pc.Cards[card].Top, (placed / 4) * 2400.0) << "position " << i;
        ++placed;
      }
      SpendHand(player);
      // Hides both deal panels so the next choice or player starts from the same screen.
      w.Deal1.Visible = w.Deal2.Visible = false;
    }
  }
}

TEST_F(DealTest, SpringProceedShufflesAndOpensTheDeal) {
  // Last year's leftovers: a spent hand shown, Cast and the spell book up.
  for (int n = 1; n <= 12; ++n) {
    // Leftovers from the year before: the spent state and the shown cards must both be cleared by
    // Spring's Proceed.
    s.CardState1(n) = -1;
    w.Card[n].Visible = true;
  }
  s.DealPos1 = 49;
  w.CastSpell.Visible = true;
  w.player1SpellBook.Visible = true;
  w.SpellBook1List.Items = {"Gale", "Rain"};
  w.Recast1.Visible = false;
  platform.Fixed = 0.9999;  // keeps the deck in order

  Proceed(1, 1);

  // Exactly one reshuffle. With the deck kept in order, the first offer is cards 1 to 4.
  EXPECT_EQ(platform.Randomizes, 1);
  EXPECT_TRUE(CardsInState(1, -1).empty());
  EXPECT_FALSE(w.CastSpell.Visible);
  EXPECT_FALSE(w.player1SpellBook.Visible);
  EXPECT_FALSE(w.Recast1.Visible);
  EXPECT_TRUE(w.SpellBook1List.Items.empty());
  EXPECT_FALSE(w.Spring.Visible);
  EXPECT_TRUE(w.Deal1.Visible);
  EXPECT_EQ(s.DealPos1, 1);
  EXPECT_EQ(VisibleCards(1), (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(Offer(1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(w.Deal2.Visible);
}

// Only Spring reshuffles; the other seasons deal on from the year's order.
TEST_F(DealTest, LaterSeasonsKeepTheDeck) {
  for (int season : {2, 3, 4}) {
    // A fresh shuffle for each season. The recorded order must still be the same after Proceed,
    // which shows Proceed itself did not shuffle.
    ShuffleDeck1(game);
    const int randomizes = platform.Randomizes;
    std::vector<int> deck;
    for (int i = 1; i <= kCardCount; ++i) deck.push_back(s.Deck1(i));
    // Each earlier season spent one card of every group of four, here the
    // last ones of the group, not the deal's own pattern after a restart.
    for (int earlier = 1; earlier < season; ++earlier)
      for (int i = 5 - earlier; i <= kCardCount; i += 4) s.CardState1(s.Deck1(i)) = -1;
    // DealPos is left mid-deck on purpose, so the check that it becomes 1 shows that Proceed
    // rewinds it.
    s.DealPos1 = 33;
    s.HandCol = 0;

    Proceed(1, season);

    EXPECT_EQ(platform.Randomizes, randomizes) << season;
    for (int i = 1; i <= kCardCount; ++i) EXPECT_EQ(s.Deck1(i), deck[static_cast<size_t>(i - 1)]);
    // Position 4 is always among the spent ones (5 - earlier is 4 when earlier is 1), so it is
    // never offered.
    EXPECT_EQ(s.CardState1(s.Deck1(4)), -1) << season;
    EXPECT_EQ(s.DealPos1, 1) << season;
    if (season < 4) {
      std::vector<int> offer;
      // Season s offers the unspent first 5 - s positions: season 2 offers positions 1, 2 and 3.
      for (int i = 1; i <= 5 - season; ++i) offer.push_back(s.Deck1(i));
      EXPECT_EQ(Offer(1), offer);
    } else {
      EXPECT_EQ(CardsInState(1, 1).size(), 12u);
    }
  }
}

// A deck whose year does not match the season (the season moved on without
// a deal, or a deal happened twice) starts the year afresh at "Proceed", as
// if the earlier seasons had been played: the season still deals twelve.
TEST_F(DealTest, DeckOutOfStepWithTheSeasonStartsTheYearAfresh) {
  struct Case {
    const char* what;
    int off;  // cards left in the deck beyond what the season expects
  };
  const Case cases[] = {{"all spent", -48}, {"none spent", 48}, {"one too many", 1}, {"one too few", -1}};
  for (int player : {1, 2}) {
    for (int season : {2, 3, 4}) {
      for (const Case& c : cases) {
        SCOPED_TRACE("player " + std::to_string(player) + " season " + std::to_string(season) + ": " + c.what);
        // How many cards stay unspent: 48 - 12 * (season - 1) + off, clamped to 0..48. For
        // example, season 3 and "one too few" gives 48 - 24 - 1 = 23.
        const int inDeck = std::clamp(kCardCount - 12 * (season - 1) + c.off, 0, kCardCount);
        PlayerSide pc = Cards(player);
        for (int i = 1; i <= kCardCount; ++i) pc.CardState(pc.Deck(i)) = i <= inDeck ? 0 : -1;
        platform.Fixed = 0.9999;  // the fresh deck lies in order 1..48
        const int randomizes = platform.Randomizes;
        s.HandCol = 0;

        Proceed(player, season);

        // An out-of-step deck costs one reshuffle even outside Spring.
        EXPECT_EQ(platform.Randomizes, randomizes + 1);
        std::set<int> spent;
        for (int earlier = 1; earlier < season; ++earlier)
          for (int card = earlier; card <= kCardCount; card += 4) spent.insert(card);
        EXPECT_EQ(CardsInState(player, -1), spent);
        if (season < 4) {
          EXPECT_EQ(PlayPicks(player, 0), std::vector<int>(12, 5 - season));
        } else {
          EXPECT_TRUE(Cast(player).Visible);
        }
        EXPECT_EQ(CardsInState(player, 1).size(), 12u);
        EXPECT_EQ(VisibleCards(player), CardsInState(player, 1));
        SpendHand(player);
        w.Deal1.Visible = w.Deal2.Visible = false;
        // Clears Cast and the spell book so the next case's visibility checks start from hidden
        // controls.
        Cast(player).Visible = w.player1SpellBook.Visible = false;
      }
    }
  }
}

TEST_F(DealTest, ProceedLeavesReCastAsItIs) {
  for (bool recast : {false, true}) {
    w.Recast1.Visible = recast;
    Proceed(1, 2);
    EXPECT_EQ(w.Recast1.Visible, recast);
  }
}

TEST_F(DealTest, PressOnAHandCardDragsWithAnyButton) {
  Proceed(1, 1);
  Proceed(2, 1);
  for (int player : {1, 2}) {
    PlayPicks(player, 0);
    const std::set<int> hand = CardsInState(player, 1);
    const std::vector<Look> looks = Looks(player);
    const int16_t col = s.HandCol;
    // Buttons 1, 2 and 4 are tried on the lowest and highest cards of the hand. 617.5 and 1203.25
    // are exact in float, so the grab point can be compared with ==.
    for (int button : {1, 2, 4}) {
      for (int card : {*hand.begin(), *hand.rbegin()}) {
        game.Dragging = nullptr;
        Press(player, card, button, 617.5, 1203.25);
        EXPECT_EQ(game.Dragging, &CardControl(player, card)) << button;
        EXPECT_EQ(s.GrabX, 617.5f);
        EXPECT_EQ(s.GrabY, 1203.25f);
      }
    }
    // Dragging a hand card moves nothing and changes no state, deal position or grid counter.
    EXPECT_EQ(Looks(player), looks);
    EXPECT_EQ(CardsInState(player, 1), hand);
    EXPECT_EQ(Cards(player).DealPos, 49);
    EXPECT_EQ(s.HandCol, col);
  }
}

// Winter with the deck in order and one card left in each group of four.
TEST_F(DealTest, WinterDealsTheRestAtOnceAndItsHandDrags) {
  // Keeps cards 1, 5, ..., 45 unspent: twelve cards, one from each group of four.
  for (int n = 1; n <= kCardCount; ++n) s.CardState1(n) = n % 4 == 1 ? 0 : -1;
  s.HandCol = 4;
  Proceed(1, 4);

  const int grid[3][4] = {{1, 5, 9, 13}, {17, 21, 25, 29}, {33, 37, 41, 45}};
  std::set<int> hand;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      const Control& card = w.Card[grid[r][c]];
      EXPECT_EQ(card.Left, c * 1500.0) << grid[r][c];
      EXPECT_EQ(card.Top, r * 2400.0) << grid[r][c];
      hand.insert(grid[r][c]);
    }
  EXPECT_EQ(VisibleCards(1), hand);
  EXPECT_EQ(CardsInState(1, 1), hand);
  // HandCol is unchanged and HandRow ends on row 2, the third row of the grid.
  EXPECT_EQ(s.HandCol, 4);
  EXPECT_EQ(s.HandRow, 2);
  EXPECT_EQ(s.DealPos1, 1);
  EXPECT_TRUE(w.CastSpell.Visible);
  EXPECT_TRUE(w.player1SpellBook.Visible);
  EXPECT_TRUE(w.SpellBook1List.Items.empty());

  const std::vector<Look> looks = Looks(1);
  // A right-button press (2) also drags a Winter hand card. Only GrabY is checked here.
  Press(1, 1, 2, 10, 20);
  EXPECT_EQ(game.Dragging, &w.Card[1]);
  EXPECT_EQ(s.GrabY, 20.0f);
  EXPECT_EQ(Looks(1), looks);
  EXPECT_EQ(s.DealPos1, 1);
}

TEST_F(DealTest, ReCastLetsPlayerOneDragAnyCard) {
  Proceed(1, 1);
  const int offered = Offer(1)[0];
  // With Recast1 shown, player 1's press drags even an offered card that was never picked, and it
  // does not take that card into the hand.
  w.Recast1.Visible = true;
  const std::vector<Look> looks = Looks(1);
  Press(1, offered, 1, 50, 60);
  EXPECT_EQ(game.Dragging, &w.Card[offered]);
  EXPECT_EQ(s.CardState1(offered), 0);
  EXPECT_EQ(s.DealPos1, 1);
  EXPECT_EQ(Looks(1), looks);

  // A spent card too.
  s.CardState1(offered) = -1;
  game.Dragging = nullptr;
  Press(1, offered, 1, 70, 80);
  EXPECT_EQ(game.Dragging, &w.Card[offered]);
  EXPECT_EQ(s.GrabX, 70.0f);
  EXPECT_EQ(s.CardState1(offered), -1);

  // It is player 1's button: player 2 still picks.
  Proceed(2, 1);
  game.Dragging = nullptr;
  Press(2, Offer(2)[0]);
  EXPECT_EQ(game.Dragging, nullptr);
  // Player 2's press still picks: no drag starts, and its deal position moves on from 1 to 5.
  EXPECT_EQ(s.DealPos2, 5);
}

TEST_F(DealTest, PlayerTwoDealsOnItsOwnPanelAndSharesTheGridCounter) {
  // Player 1's season leaves the shared column at 4.
  Proceed(1, 1);
  // Choice 2 takes different places than the other tests. Twelve picks leave HandCol at 4.
  PlayPicks(1, 2);
  EXPECT_EQ(s.HandCol, 4);
  w.Deal1.Visible = false;
  w.SpellBook1List.Items = {"Gale"};
  const std::vector<Look> p1 = Looks(1);

  Proceed(2, 1);
  EXPECT_TRUE(w.Deal2.Visible);
  EXPECT_FALSE(w.Deal1.Visible);
  EXPECT_FALSE(w.CastSpell2.Visible);
  EXPECT_TRUE(w.CastSpell.Visible);  // player 1's controls are left alone
  EXPECT_EQ(w.SpellBook1List.Items, std::vector<std::string>{"Gale"});
  EXPECT_EQ(Offer(2).size(), 4u);

  const int first = Offer(2)[1];
  Press(2, first);
  // Player 2's first pick lands in cell (0, 0) and moves the shared counter to column 1. The
  // counter has started over for player 2's season, not carried on from player 1's count of 4.
  EXPECT_EQ(s.HandCol, 1);
  EXPECT_EQ(s.HandRow, 0);
  EXPECT_EQ(w.Card2[first].Left, 0);
  EXPECT_EQ(w.Card2[first].Top, 0);
  EXPECT_EQ(s.CardState2(first), 1);
  EXPECT_EQ(s.DealPos2, 5);
  EXPECT_EQ(s.DealPos1, 49);
  EXPECT_EQ(Looks(1), p1);
}

TEST_F(DealTest, NothingIsDealtPastTheDeckOrOutsideTheSeasons) {
  for (int player : {1, 2}) {
    Proceed(player, 1);
    PlayPicks(player, 0);
  }
  struct Case {
    int16_t dealPos;
    int season;
  };
  // DealPos 49 means the deck is dealt out for a valid season. Seasons 0, 5, -1 and 32767 lie
  // outside 1 to 4. Each case must leave everything as it was.
  const Case cases[] = {{49, 1}, {49, 2}, {49, 3}, {1, 0}, {1, 5}, {1, -1}, {13, 32767}};
  for (int player : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("player " + std::to_string(player) + " season " + std::to_string(c.season));
      Cards(player).DealPos = c.dealPos;
      w.CastSpell.Visible = w.CastSpell2.Visible = w.player1SpellBook.Visible = false;
      const std::vector<Look> looks = Looks(player);
      const std::set<int> hand = CardsInState(player, 1);
      const int16_t col = s.HandCol, row = s.HandRow;

      DealCards(game, player, c.season);

      EXPECT_EQ(Looks(player), looks);
      EXPECT_EQ(CardsInState(player, 1), hand);
      EXPECT_EQ(Cards(player).DealPos, c.dealPos);
      EXPECT_EQ(s.HandCol, col);
      EXPECT_EQ(s.HandRow, row);
      EXPECT_FALSE(w.CastSpell.Visible || w.CastSpell2.Visible || w.player1SpellBook.Visible);
    }
  }
}

TEST_F(DealTest, TwinEntryPointsActOnTheirOwnPlayer) {
  s.DealPos1 = 5;
  s.DealPos2 = 9;
  DealCards1(game, 1);
  DealCards2(game, 2);
  // Deck position 5 shows cards 5 to 8, so here the deck lies in order.
  EXPECT_EQ(VisibleCards(1), (std::set<int>{5, 6, 7, 8}));
  EXPECT_EQ(VisibleCards(2), (std::set<int>{9, 10, 11, 12}));

  // A press through player 1's entry point picks card 6 for player 1 only. Player 2's copy of card
  // 6 stays at state 0.
  CardMouseDown(game, 6, 1, 0, 10, 10);
  EXPECT_EQ(s.CardState1(6), 1);
  EXPECT_EQ(s.CardState2(6), 0);
  Card2MouseDown(game, 12, 2, 1, 10, 10);
  EXPECT_EQ(s.CardState2(12), 1);
  EXPECT_EQ(s.CardState1(12), 0);
}

}  // namespace
}  // namespace qm
