#pragma once
// A deal panel laid out by hand: cards put in a player's hand at given places,
// and the chains read back as card numbers.
#include <initializer_list>
#include <vector>

#include "cards/chains.h"
#include "cards/deck.h"
#include "support/test_platform.h"

namespace qm::test {

struct CardLayout : GameFixture {
  CardLayout() {
    LoadDecks(game);
    s.CurrentSeason = 1;
    // Both deal panels up, so the player can reach the cards laid on them.
    w.Deal1.Visible = true;
    w.Deal2.Visible = true;
  }

  Control& CardControl(int player, int card) { return SideOf(game, player).Cards[card]; }

  // The card goes into the player's hand with its top-left corner at (left, top).
  void Lay(int player, int card, double left, double top) {
    SideOf(game, player).CardState(card) = 1;
    Control& c = CardControl(player, card);
    c.Left = left;
    c.Top = top;
    c.Visible = true;
  }

  // Each card 800 right of and 500 below the one before: one chain.
  void Stair(int player, std::initializer_list<int> cards, double left, double top) {
    for (int card : cards) {
      Lay(player, card, left, top);
      left += 800;
      top += 500;
    }
  }

  // A spot far from everything else for the n-th lone card.
  static double Apart(int n) { return 20000.0 + 3000.0 * n; }

  // The slots of the chain headed by slot h, in walk order; empty for "*".
  std::vector<int> ChainSlots(int player, int h) {
    std::vector<int> out;
    PlayerSide pc = SideOf(game, player);
    if (pc.Chains(1, h) == "*") return out;
    for (int p = 1; p <= 12 && !pc.Chains(p, h).IsBlank(); ++p) out.push_back(pc.Chains(p, h).Num());
    return out;
  }
  // The same chain as card numbers.
  std::vector<int> ChainCards(int player, int h) {
    std::vector<int> out;
    for (int slot : ChainSlots(player, h)) out.push_back(SideOf(game, player).Hand(slot).Num());
    return out;
  }
  bool Starred(int player, int h) { return SideOf(game, player).Chains(1, h) == "*"; }
  std::vector<int> OverlapList(int player, int slot) {
    std::vector<int> out;
    PlayerSide pc = SideOf(game, player);
    for (int p = 1; p <= 12 && !pc.Overlaps(p, slot).IsBlank(); ++p) out.push_back(pc.Overlaps(p, slot).Num());
    return out;
  }
  std::vector<int> HandList(int player) {
    std::vector<int> out;
    for (int slot = 1; slot <= 12; ++slot) out.push_back(SideOf(game, player).Hand(slot).Num());
    return out;
  }
};

}  // namespace qm::test
