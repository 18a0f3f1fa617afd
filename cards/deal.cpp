#include "cards/deal.h"

#include "cards/card_table.h"
#include "cards/deal_places.h"
#include "cards/deck.h"
#include "core/season_panels.h"

namespace qm {

namespace {

void MoveTo(Control& c, CardPlace place) {
  c.Left = place.Left;
  c.Top = place.Top;
}

// One counter for both players: the grid fills left to right, and wraps to
// column 1 after column 4.
void PlaceInGrid(GameState& s, Control& card) {
  s.HandCol = static_cast<int16_t>(s.HandCol + 1);
  if (s.HandCol == 5) s.HandCol = 1;
  MoveTo(card, GridCell(s.HandCol, s.HandRow));
}

void ShowCast(PlayerSide& side) {
  side.Cast.Visible = true;
  if (side.SpellBook != nullptr) side.SpellBook->Visible = true;
}

void LayOffer(PlayerSide& side) {
  const int p = side.DealPos;
  if (p > kCardCount) return;
  for (int i = p; i <= p + 3; ++i) {
    Control& card = side.Cards[side.Deck(i)];
    // Cards spent earlier in the year leave their place empty.
    card.Visible = side.CardState(side.Deck(i)) != -1;
    MoveTo(card, kOfferPlaces[static_cast<size_t>(i - p)]);
  }
}

void DealWinter(Game& game, PlayerSide& side) {
  for (int i = 1; i <= kCardCount; ++i) {
    const int k = side.Deck(i);
    if (side.CardState(k) != 0) continue;
    Control& card = side.Cards[k];
    card.Visible = true;
    side.CardState(k) = 1;
    game.s.HandRow = static_cast<int16_t>((i - 1) / 16);
    PlaceInGrid(game.s, card);
  }
  ShowCast(side);
}

// A year cut short (a game over, then the spell test's turn) can move the
// season on past a deal that never happened. Such a deck starts the year
// afresh, spent as the earlier seasons would have left it, so that this
// season deals twelve cards like any other.
void KeepDeckInStep(Game& game, PlayerSide& side, int season) {
  int inDeck = 0;
  for (int card = 1; card <= kCardCount; ++card) inDeck += side.CardState(card) == 0 ? 1 : 0;
  if (inDeck == kCardCount - 12 * (season - 1)) return;
  ShuffleDeck(game, side.Player);
  for (int earlier = 1; earlier < season; ++earlier)
    for (int i = earlier; i <= kCardCount; i += 4) side.CardState(side.Deck(i)) = -1;
}

void Proceed(Game& game, int season) {
  const int player = game.s.TurnPlayer();
  PlayerSide side = SideOf(game, player);
  side.Cast.Visible = false;
  if (side.SpellBook != nullptr) side.SpellBook->Visible = false;
  side.DealPos = 1;
  if (season == 1)
    ShuffleDeck(game, player);
  else
    KeepDeckInStep(game, side, season);
  for (int n = 1; n <= kCardCount; ++n) side.Cards[n].Visible = false;
  if (side.SpellBook != nullptr) game.w.SpellBook1List.Items.clear();
  SeasonPanelOf(game.w, season).Panel->Visible = false;
  side.DealPanel.Visible = true;
  DealCards(game, player, season);
}

}  // namespace

void Command5Click(Game& game) { Proceed(game, 1); }
void Command6Click(Game& game) { Proceed(game, 2); }
void Command7Click(Game& game) { Proceed(game, 3); }
void Command8Click(Game& game) { Proceed(game, 4); }

void DealCards(Game& game, int player, int season) {
  PlayerSide side = SideOf(game, player);
  if (season >= 1 && season <= 3) LayOffer(side);
  else if (season == 4) DealWinter(game, side);
}

void CardPress(Game& game, int player, int card, double x, double y) {
  GameState& s = game.s;
  PlayerSide side = SideOf(game, player);
  Control& pressed = side.Cards[card];

  // ReCast lets player 1 rearrange the cards just cast, now spent.
  if (side.CardState(card) == 1 || (side.Player == 1 && game.w.Recast1.Visible)) {
    BeginDrag(game, pressed);
    s.GrabX = static_cast<float>(x);
    s.GrabY = static_cast<float>(y);
    return;
  }

  const int p = side.DealPos;
  for (int i = p; i <= p + 3; ++i) side.Cards[side.Deck(i)].Visible = false;
  s.HandRow = static_cast<int16_t>((p + 2) / 16);
  PlaceInGrid(s, pressed);
  pressed.Visible = true;
  side.DealPos = static_cast<int16_t>(p + 4);
  if (side.DealPos == kCardCount + 1) ShowCast(side);
  side.CardState(card) = 1;
  DealCards(game, player, s.CurrentSeason);
}

}  // namespace qm
