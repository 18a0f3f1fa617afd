/*
 * Turns a player's laid-out chains into that player's cast list. FindChains rebuilds and scores
 * the chains, then each scored slot adds a spell row or a rogue row, or costs people. The rows are
 * written once, sorted, and the cards in hand are then marked spent.
 */
#include "cards/casting.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cards/card_table.h"
#include "cards/cast_list.h"
#include "cards/chain_score.h"
#include "cards/chain_spells.h"
#include "cards/chains.h"
#include "cards/rogue_remap.h"
#include "ui/int16.h"

namespace qm {

namespace {

struct SpyRow {
  std::string_view SpellId;
  int16_t Level;
};
// Only these time-of-day spells set a spy level; any other leaves it as it was.
constexpr std::array<SpyRow, 6> kSpyLevels{{
    {"Sight00", 1},
    {"Spy00", 1},
    {"Clear Sight00", 2},
    {"Dark Spy00", 2},
    {"Enhanced Sight00", 3},
    {"Shadow Spy00", 3},
}};

void ApplySpyLevel(PlayerSide& side, std::string_view spellId) {
  for (const SpyRow& row : kSpyLevels) {
    if (row.SpellId != spellId) continue;
    // Player 2 takes each listed spell's level, even a lower one, while player 1 only ever raises
    // it.
    if (side.Player == 2)
      side.SpyLevel = row.Level;
    else if (side.SpyLevel < row.Level)
      side.SpyLevel = row.Level;
  }
}

// A failed chain of player 2 turns on its own kingdom. A chain of several
// suits, or one whose suits all cancel out, takes a suit at random.
std::string_view RogueSpell(Game& game, const ChainScore& score) {
  int element = score.ChainElement;
  // With Rnd in [0,1), floor(6·Rnd + 1) gives a suit from 1 to 6.
  if (element == kChainElementMixed || element == 0)
    element = static_cast<int>(std::floor(6.0 * game.p.Rnd() + 1.0));
  // A mixed chain stores minus its total, so the absolute value gives the total.
  return RogueSpellName(element, std::abs(score.Points));
}

void LosePeople(Game& game, const ChainScore& score) {
  // Points 2 cost 3 people; a mixed chain whose total is 5 costs 6.
  const int lost = 1 + std::abs(score.Points);
  KingdomState& k = game.s.KingdomState1;
  k.People = Sub16(k.People, lost);
  game.p.MsgBox(std::to_string(lost) + " People have disappeared from your kingdom");
}

}  // namespace

void CollectSpells(Game& game, int player, PeopleCharge charge) {
  GameState& s = game.s;
  FindChains(game, player);
  PlayerSide pc = SideOf(game, player);
  CastListRows rows;

  for (int h = 1; h <= 12; ++h) {
    const ChainScore score = ReadChainScore(pc.ChainScores, h);
    // Slots that an earlier chain took make no row.
    if (score.ChainElement == kChainElementTaken) continue;
    if (ChainFails(score)) {
      if (player == 1) {
        if (charge == PeopleCharge::Charge) LosePeople(game, score);
      }
      else
        rows.SetRogue(h, RogueSpell(game, score));
      continue;
    }
    const ChainSpells spells = SpellsOfChain(score, s.CurrentSeason);
    rows.SetChainSpell(h, spells);
    // The spy level is read from the time-of-day spell even when the season spell replaces it in
    // the row.
    if (!spells.TimeOfDay.empty()) ApplySpyLevel(pc, spells.TimeOfDay);
  }

  rows.WriteSorted(pc.CastList);
  // Spent cards (-1) are hidden by later offers this year.
  for (int card = 1; card <= kCardCount; ++card)
    if (pc.CardState(card) == 1) pc.CardState(card) = -1;
}

}  // namespace qm
