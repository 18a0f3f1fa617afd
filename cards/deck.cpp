#include "cards/deck.h"

#include <utility>

#include "cards/card_table.h"

namespace qm {

std::string CardPicturePath(Game& game, int card) {
  return ProgramFile(game, "deck", "deck" + std::to_string(card) + ".BMP");
}

namespace {

// floor() without the library call it compiles to on the build's baseline
// x86: truncation, one less below a negative fraction.
int FloorToInt(double x) {
  const int t = static_cast<int>(x);
  return t - static_cast<int>(x < t);
}

void ResetDeck(PlayerSide& pc) {
  for (int i = 1; i <= kCardCount; ++i) {
    pc.Deck(i) = static_cast<int16_t>(i);
    pc.CardState(i) = 0;
  }
}

}  // namespace

void LoadDecks(Game& game) {
  for (int player : {1, 2}) {
    PlayerSide pc = SideOf(game, player);
    ResetDeck(pc);
    for (int n = 1; n <= kCardCount; ++n) pc.Cards.Load(n);
    for (int n = 1; n <= kCardCount; ++n) pc.Cards[n].Picture = CardPicturePath(game, n);
    pc.DealPos = 1;
  }
}

void ShuffleDeck(Game& game, int player) {
  PlayerSide pc = SideOf(game, player);
  game.p.Randomize();
  ResetDeck(pc);
  pc.DealPos = 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (int v = kCardCount; v >= 1; --v) {
      const double r = game.p.Rnd();
      int j = FloorToInt(v * r + 1);
      if (j > v) j = v;  // a draw a hair below 1 can round up past v
      std::swap(pc.Deck(v), pc.Deck(j));
    }
  }
}

}  // namespace qm
