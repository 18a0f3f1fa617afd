// Spells that rewrite the spells still queued this turn: the link spells
// move one suit along its tiers, Lightning Rod turns the opponent's storms
// to rain, Negate All Enemy Magic blanks the opponent's spells. A rogue
// caster plays for no side, so none of them renames anything for it.
#include <span>
#include <string>
#include <iterator>

#include "spells/branch_list.h"
#include "spells/rename_maps.h"
#include "spells/resolve_spell.h"
#include "spells/spell_effect.h"
#include "spells/spell_queue_rewrite.h"

namespace qm {

namespace {

void CastLinkSpell(Game& game, const std::string& name, int casterCode) {
  const int side = CasterSide(casterCode);
  const LinkSpell* link = FindLinkSpell(name, side);
  if (link == nullptr) return;
  game.p.MsgBox(name);
  const int rewritten = link->Which == Rewrites::Own ? side : OpponentSide(side);
  RenameQueue(game.s, rewritten, link->Map);
}

constexpr Rename kStormToRain[] = {{"Thunder Storm", "Rain"}};

void CastLightningRod(Game& game, const std::string& name, int casterCode) {
  SpellEffect rod;
  rod.Name = name;
  rod.Description =
      "Any further Thunder Storms on your kingdom this season will be turned to rain storms "
      "instead.";
  rod.Grain = 4;
  rod.Target = SpellTarget(casterCode, kSelf);
  rod.Caster = CasterNumber(casterCode);
  ShowSpellEffect(game, rod);
  const int side = CasterSide(casterCode);
  // Player 2's rod is told to the player over its box before it strikes.
  if (side == 2) game.p.MsgBox("Lightning Rod");
  RenameQueue(game.s, OpponentSide(side), kStormToRain);
}

void CastNegate(Game& game, const std::string& name, int casterCode) {
  SpellEffect negate;
  negate.Name = name;
  negate.Description =
      "Using the spirit of metal all spells you opponent tries to use are rendered useless.";
  negate.Target = SpellTarget(casterCode, kSelf);
  negate.Caster = CasterNumber(casterCode);
  ShowSpellEffect(game, negate);
  BlankQueue(game.s, OpponentSide(CasterSide(casterCode)));
}

}  // namespace

std::span<const SpellBranch> RewritingSpells() {
  static constexpr auto kBranches = BranchList<std::size(kLinkSpells) + 2>()
                                        .AddRows(kLinkSpells, &CastLinkSpell)
                                        .Add("Lightning Rod", &CastLightningRod)
                                        .Add("Negate All Enemy Magic", &CastNegate);
  return kBranches.All();
}

}  // namespace qm
