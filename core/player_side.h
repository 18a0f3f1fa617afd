#pragma once
// One player's side of the game: every per-player table of the game state
// and the controls that show that player's cards. The procedures both players
// share take this view; a new per-player table is added here.
#include <cstdint>

#include "core/game.h"

namespace qm {

struct PlayerSide {
  int Player;  // 1 or 2
  KingdomState& Kingdom;
  int16_t& SpyLevel;

  // Cards and the deal.
  decltype(GameState::Deck1)& Deck;            // deck position -> card number
  decltype(GameState::CardState1)& CardState;  // card number -> 0 deck, 1 hand, -1 spent
  int16_t& DealPos;

  // Hand and chains.
  decltype(GameState::Hand1)& Hand;
  decltype(GameState::Overlaps1)& Overlaps;
  decltype(GameState::InChain1)& InChain;
  decltype(GameState::Chains1)& Chains;
  decltype(GameState::ChainScores1)& ChainScores;

  // Spells.
  decltype(GameState::CastList1)& CastList;

  // The player's card controls, deal panel, its Cast button, and the spell
  // book (player 1's alone; null for player 2).
  ControlArray& Cards;
  Control& DealPanel;
  Control& Cast;
  Control* SpellBook;
};

// Player 1's side, or player 2's for any other value. Inline: every rebuild,
// press and deal asks for a side and reads only a few of its tables.
inline PlayerSide SideOf(Game& game, int player) {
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
