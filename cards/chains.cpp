#include "cards/chains.h"

#include "cards/card_table.h"
#include "cards/chain_score.h"
#include "cards/spell_book.h"

namespace qm {

namespace {

struct Rect {
  double Left, Top, Right, Bottom;
  bool StrictlyHolds(double x, double y) const {
    return Left < x && x < Right && Top < y && y < Bottom;
  }
};

Rect RectOf(const Control& c) { return {c.Left, c.Top, c.Left + c.Width, c.Top + c.Height}; }

// A list filled from position 1 without gaps: clear it up to its first empty cell.
void EmptyList(Grid<Cell, 12, 12>& grid, int column) {
  for (int p = 1; p <= 12 && !grid(p, column).IsBlank(); ++p) grid(p, column) = "";
}

bool IsInChain(const Grid<Cell, 12, 12>& chains, int head, int length, const Cell& slot) {
  for (int p = 1; p <= length; ++p)
    if (chains(p, head).SameAs(slot)) return true;
  return false;
}

}  // namespace

void FollowChain(Game& game, int player, int16_t slot, int16_t head, int16_t position) {
  PlayerSide pc = SideOf(game, player);
  int16_t& chainLen = game.s.ChainLen;
  pc.InChain(slot) = 1;
  pc.Chains(position, head) = slot;
  chainLen = position;
  for (int k = 1; k <= 12; ++k) {
    const Cell& m = pc.Overlaps(k, slot);
    if (m.IsBlank()) return;
    if (!IsInChain(pc.Chains, head, chainLen, m)) {
      ++chainLen;
      FollowChain(game, player, static_cast<int16_t>(m.Num()), head, chainLen);
    }
  }
}

void FindChains(Game& game, int player) {
  PlayerSide pc = SideOf(game, player);

  // The hand list in ascending card number; later slots keep what they held.
  // A hand is twelve cards: should more ever be in it, the rest stay out.
  int n = 1;
  for (int card = 1; card <= kCardCount && n <= 12; ++card)
    if (pc.CardState(card) == 1) pc.Hand(n++) = card;

  for (int s = 1; s <= 12; ++s) EmptyList(pc.Overlaps, s);

  // A slot's list holds every slot whose card has a corner strictly inside its card.
  Rect rects[13];
  for (int s = 1; s <= 12; ++s) rects[s] = RectOf(pc.Cards[pc.Hand(s).Num()]);
  for (int i = 1; i <= 12; ++i) {
    int k = 1;
    const Rect& I = rects[i];
    for (int j = 1; j <= 12; ++j) {
      if (j == i) continue;
      const Rect& J = rects[j];
      if (I.StrictlyHolds(J.Left, J.Top) || I.StrictlyHolds(J.Left, J.Bottom) ||
          I.StrictlyHolds(J.Right, J.Top) || I.StrictlyHolds(J.Right, J.Bottom))
        pc.Overlaps(k++, i) = j;
    }
  }

  for (int h = 1; h <= 12; ++h) {
    EmptyList(pc.Chains, h);
    pc.InChain(h) = 0;
  }
  for (int h = 1; h <= 12; ++h) {
    const auto head = static_cast<int16_t>(h);
    if (pc.InChain(h).Num() == 0)
      FollowChain(game, player, head, head, 1);
    else
      pc.Chains(1, h) = "*";
  }

  ScoreChains(game, player);
  if (player == 1) RefillSpellBook1(game);
}

}  // namespace qm
