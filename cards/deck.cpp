#include "cards/deck.h"

#include <cmath>
#include <utility>

#include "cards/card_table.h"

namespace qm {

PlayerCards CardsOf(Game& game, int player) {
  GameState& s = game.s;
  if (player == 1) return {s.Deck1, s.CardState1, s.DealPos1, game.w.Card};
  return {s.Deck2, s.CardState2, s.DealPos2, game.w.Card2};
}

std::string CardPicturePath(Game& game, int card) {
  return ProgramFile(game, "deck", "deck" + std::to_string(card) + ".BMP");
}

namespace {

void ResetDeck(PlayerCards& pc) {
  for (int i = 1; i <= kCardCount; ++i) {
    pc.Deck(i) = static_cast<int16_t>(i);
    pc.CardState(i) = 0;
  }
}

}  // namespace

void LoadDecks(Game& game) {
  for (int player : {1, 2}) {
    PlayerCards pc = CardsOf(game, player);
    ResetDeck(pc);
    for (int n = 1; n <= kCardCount; ++n) pc.Cards.Load(n);
    for (int n = 1; n <= kCardCount; ++n) pc.Cards[n].Picture = CardPicturePath(game, n);
    pc.DealPos = 1;
  }
}

void ShuffleDeck(Game& game, int player) {
  PlayerCards pc = CardsOf(game, player);
  game.p.Randomize();
  ResetDeck(pc);
  pc.DealPos = 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (int v = kCardCount; v >= 1; --v) {
      const double r = game.p.Rnd();
      int j = static_cast<int>(std::floor(v * r + 1));
      if (j > v) j = v;  // a draw a hair below 1 can round up past v
      std::swap(pc.Deck(v), pc.Deck(j));
    }
  }
}

}  // namespace qm
