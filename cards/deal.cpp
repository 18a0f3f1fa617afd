#include "cards/deal.h"

#include "cards/card_table.h"
#include "cards/deal_places.h"
#include "cards/deck.h"
#include "core/season_panels.h"

namespace qm {

namespace {

// What the deal shows of one player beyond the cards: the deal panel, its
// Cast button and (player 1 only) the spell book.
struct DealSide {
  PlayerCards Cards;
  Control& Panel;
  Control& Cast;
  Control* SpellBook;
};

DealSide SideOf(Game& game, int player) {
  Form& w = game.w;
  if (player == 1) return {CardsOf(game, 1), w.Deal1, w.CastSpell, &w.player1SpellBook};
  return {CardsOf(game, 2), w.Deal2, w.CastSpell2, nullptr};
}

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

void ShowCast(DealSide& side) {
  side.Cast.Visible = true;
  if (side.SpellBook != nullptr) side.SpellBook->Visible = true;
}

void LayOffer(DealSide& side) {
  PlayerCards& pc = side.Cards;
  const int p = pc.DealPos;
  if (p > kCardCount) return;
  for (int i = p; i <= p + 3; ++i) {
    Control& card = pc.Cards[pc.Deck(i)];
    // Cards spent earlier in the year leave their place empty.
    card.Visible = pc.CardState(pc.Deck(i)) != -1;
    MoveTo(card, kOfferPlaces[static_cast<size_t>(i - p)]);
  }
}

void DealWinter(Game& game, DealSide& side) {
  PlayerCards& pc = side.Cards;
  for (int i = 1; i <= kCardCount; ++i) {
    const int k = pc.Deck(i);
    if (pc.CardState(k) != 0) continue;
    Control& card = pc.Cards[k];
    card.Visible = true;
    pc.CardState(k) = 1;
    game.s.HandRow = static_cast<int16_t>((i - 1) / 16);
    PlaceInGrid(game.s, card);
  }
  ShowCast(side);
}

void Proceed(Game& game, int season) {
  const int player = game.s.Player2Turn == 0 ? 1 : 2;
  DealSide side = SideOf(game, player);
  side.Cast.Visible = false;
  if (side.SpellBook != nullptr) side.SpellBook->Visible = false;
  side.Cards.DealPos = 1;
  if (season == 1) ShuffleDeck(game, player);
  for (int n = 1; n <= kCardCount; ++n) side.Cards.Cards[n].Visible = false;
  if (player == 1) game.w.SpellBook1List.Items.clear();
  SeasonPanelOf(game.w, season).Panel->Visible = false;
  side.Panel.Visible = true;
  DealCards(game, player, season);
}


}  // namespace

void Command5Click(Game& game) { Proceed(game, 1); }
void Command6Click(Game& game) { Proceed(game, 2); }
void Command7Click(Game& game) { Proceed(game, 3); }
void Command8Click(Game& game) { Proceed(game, 4); }

void DealCards(Game& game, int player, int season) {
  DealSide side = SideOf(game, player);
  if (season >= 1 && season <= 3) LayOffer(side);
  else if (season == 4) DealWinter(game, side);
}

void CardPress(Game& game, int player, int card, double x, double y) {
  GameState& s = game.s;
  DealSide side = SideOf(game, player);
  PlayerCards& pc = side.Cards;
  Control& pressed = pc.Cards[card];

  // ReCast lets player 1 rearrange the cards just cast, now spent.
  if (pc.CardState(card) == 1 || (player == 1 && game.w.Recast1.Visible)) {
    BeginDrag(game, pressed);
    s.GrabX = static_cast<float>(x);
    s.GrabY = static_cast<float>(y);
    return;
  }

  const int p = pc.DealPos;
  for (int i = p; i <= p + 3; ++i) pc.Cards[pc.Deck(i)].Visible = false;
  s.HandRow = static_cast<int16_t>((p + 2) / 16);
  PlaceInGrid(s, pressed);
  pressed.Visible = true;
  pc.DealPos = static_cast<int16_t>(p + 4);
  if (pc.DealPos == kCardCount + 1) ShowCast(side);
  pc.CardState(card) = 1;
  DealCards(game, player, s.CurrentSeason);
}

}  // namespace qm
