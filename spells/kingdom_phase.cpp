#include "spells/kingdom_phase.h"

#include <string>

#include "cards/cast_list.h"
#include "core/player_side.h"
#include "spells/caster_codes.h"
#include "spells/resolve_spell.h"
#include "ui/int16.h"

namespace qm {

namespace {

// The caster code of a cast-list row, from its order key's numeric value.
int CasterCodeOf(const GameState& s, int player, const CastEntry& row) {
  return CasterCodeFor(player, row.OrderKey.Num() == kRogueKey, player == 2 && s.GameMode == 1);
}

bool QueueEnded(const GameState& s) {
  return s.QueuePos >= kQueueEnd || s.SpellQueue(s.QueuePos).Name.IsBlank();
}

}  // namespace

void FillSpellQueue(Game& game) {
  GameState& s = game.s;
  // Both cells of a filled position are overwritten, so only the positions
  // past the last spell are emptied; cells are written in the storage they
  // have.
  int k = 1;
  for (int r = 1; r <= CastList::kSize; ++r) {
    for (int player : {1, 2}) {
      const CastEntry& row = SideOf(game, player).CastList(r);
      if (row.Name.IsBlank()) continue;
      QueueEntry& entry = s.SpellQueue(k);
      entry.Name = row.Name;
      entry.CasterCode.SetNum(CasterCodeOf(s, player, row));
      ++k;
    }
  }
  for (; k <= kQueueSize; ++k) {
    EmptyText(s.SpellQueue(k).Name);
    EmptyText(s.SpellQueue(k).CasterCode);
  }
}

void PlayOutSpells(Game& game) {
  GameState& s = game.s;
  // Hidden while the spells play, so the turn cannot be ended halfway.
  game.w.EndTurn.Visible = false;
  StartMovie(game, game.w.player1March, 120, 4080, 735, 855, "march.swf");
  StartMovie(game, game.w.Player2march, 9600, 120, 735, 855, "march.swf");
  FillSpellQueue(game);
  for (int player : {1, 2}) {
    s.Kingdom(player).ArmyFactor = 1;
    s.Kingdom(player).ArmyBonus = 0;
  }
  s.QueuePos = 1;
  s.SpellBusy = 0;

  // The first position always plays, even when it is empty.
  PlayNextSpell(game);
  while (s.QueuePos < kQueueEnd) {
    game.p.DoEvents();
    if (QueueEnded(s)) break;
    PlayNextSpell(game);
  }
  game.w.EndTurn.Visible = true;
}

void PlayNextSpell(Game& game) {
  GameState& s = game.s;
  if (s.QueuePos > kQueueSize) s.QueuePos = kQueueSize;
  game.w.WindMsg.Visible = false;
  game.w.WindMsgP.Visible = false;
  // Copies: the spell may rewrite the queue while it runs.
  const std::string name = s.SpellQueue(s.QueuePos).Name.Text();
  const int casterCode = s.SpellQueue(s.QueuePos).CasterCode.Num();
  ResolveSpell(game, name, casterCode);
  s.QueuePos = Add16(s.QueuePos, 1);
  while (s.SpellBusy == 1 && !game.Closed) game.p.WaitEvents();
}

void SpellContinueClick(Game& game) {
  game.w.SpellBox.Visible = false;
  game.s.SpellBusy = 0;
}

}  // namespace qm
