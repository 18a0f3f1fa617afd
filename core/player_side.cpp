/*
 * Binds a PlayerSide to one player's tables and controls by reference. Player 1 gets its own side;
 * any other value gets player 2's side, whose spell book pointer is null.
 */
#include "core/player_side.h"

namespace qm {

PlayerSide SideOf(Game& game, int player) {
  GameState& s = game.s;
  Form& w = game.w;
  if (player == 1)
    return {1,         s.KingdomState1, s.SpyLevel1, s.Deck1,    s.CardState1,
            s.DealPos1, s.Hand1,        s.Overlaps1, s.InChain1, s.Chains1,
            s.ChainScores1, s.CastList1, w.Card,     w.Deal1,    w.CastSpell,
            &w.player1SpellBook};
  return {2,         s.KingdomState2, s.SpyLevel2, s.Deck2,    s.CardState2,
          s.DealPos2, s.Hand2,        s.Overlaps2, s.InChain2, s.Chains2,
          s.ChainScores2, s.CastList2, w.Card2,    w.Deal2,    w.CastSpell2,
          nullptr};
}

}  // namespace qm
