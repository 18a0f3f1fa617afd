// Spells that strengthen the caster's own kingdom for battle: a bonus added
// to its army, a factor that overwrites the one held, or a wall that stays
// for the rest of the run.
#include <cstdint>
#include <span>
#include <string_view>

#include "spells/branch_list.h"
#include "spells/resolve_spell.h"
#include "spells/spell_effect.h"
#include "ui/int16.h"

namespace qm {

namespace {

enum class ArmyChange { Bonus, Factor, Wall };

// An army's change shows in its box at once; a wall goes up once its movie
// has started.
enum class When { Before, After };

struct ArmyWallSpell {
  const char* Name;
  ArmyChange Change;
  int16_t Amount;  // added to the bonus, or the factor set; unused for walls
  When Applied;    // relative to the announcement
  Presentation Mode;
  const char* Movie;        // null for the spell box
  const char* Description;  // what the box reads
};

constexpr auto kBox = Presentation::Box;
constexpr auto kOverKingdom = Presentation::KingdomMovie;
constexpr auto kOverBoard = Presentation::BoardMovie;

// clang-format off
constexpr ArmyWallSpell kArmyWallSpells[] = {
  {"Golem",                     ArmyChange::Bonus,  8,  When::Before, kOverKingdom, "golem 6.swf",        "Golem"},
  {"Iron Knight",               ArmyChange::Bonus,  8,  When::Before, kOverKingdom, "ironk1.swf",         "Iron Knight"},
  {"Branch Soldier",            ArmyChange::Bonus,  8,  When::Before, kOverBoard,   "tree man 6.swf",     "Branch Soldier"},
  {"Woodland Aid",              ArmyChange::Bonus,  10, When::Before, kBox,         nullptr,
   "The creatures of the forest have agreed to aid you in any battle."},
  {"Fire In the Hearts",        ArmyChange::Factor, 3,  When::Before, kBox,         nullptr,
   "The spirit of fire has imbued your people. People flock to join your forces and all your warriors fight as if possessed."},
  {"Fog",                       ArmyChange::Factor, 2,  When::Before, kBox,         nullptr,
   "You fill the air with fog. You control the fog to hide your forces and to blind your opponent's. You have a tactical advantage."},
  {"Persistent Winds",          ArmyChange::Wall,   0,  When::After,  kOverKingdom, "pwind.swf",          "Persistent Winds"},
  {"Dense Forest",              ArmyChange::Wall,   0,  When::After,  kOverKingdom, "wall treebuild.swf", "Dense Forest"},
  {"Fortify",                   ArmyChange::Wall,   0,  When::After,  kOverKingdom, "wall build 4.swf",   "Fortify"},
  {"Mountain",                  ArmyChange::Wall,   0,  When::After,  kOverKingdom, "mountian.swf",       "Mountain"},
  {"Wall of Fire",              ArmyChange::Wall,   0,  When::After,  kOverKingdom, "wall firebuild.swf", "Walls of Fire"},
  {"Create Moats and Wetlands", ArmyChange::Wall,   0,  When::After,  kOverKingdom, "wall wbuild2.swf",   "Create Moats and Wetlands"},
  {"Walls of Steel",            ArmyChange::Wall,   0,  When::After,  kOverKingdom, "wall sbuild.swf",    "Walls of Steel"},
};
// clang-format on

const ArmyWallSpell* Find(std::string_view name) {
  for (const ArmyWallSpell& s : kArmyWallSpells)
    if (name == s.Name) return &s;
  return nullptr;
}

void Apply(Game& game, const ArmyWallSpell& spell, int own) {
  switch (spell.Change) {
    case ArmyChange::Bonus: {
      KingdomState& k = game.s.Kingdom(own);
      k.ArmyBonus = Add16(k.ArmyBonus, spell.Amount);
      break;
    }
    case ArmyChange::Factor: game.s.Kingdom(own).ArmyFactor = spell.Amount; break;
    case ArmyChange::Wall:
      if (own == 1 || own == 2) game.s.WallFlags(own) = -1;
      break;
  }
}

void CastArmyOrWall(Game& game, const std::string& name, int casterCode) {
  const ArmyWallSpell* spell = Find(name);
  if (spell == nullptr) return;
  const int own = SpellTarget(casterCode, kSelf);
  if (spell->Applied == When::Before) Apply(game, *spell, own);
  ShowSpellEffect(game, SpellEffect{.Name = spell->Name,
                                    .Description = spell->Description,
                                    .Target = own,
                                    .Caster = CasterNumber(casterCode),
                                    .Mode = spell->Mode,
                                    .Movie = spell->Movie != nullptr ? spell->Movie : ""});
  if (spell->Applied == When::After) Apply(game, *spell, own);
}

}  // namespace

std::span<const SpellBranch> ArmyAndWallSpells() {
  static constexpr auto kBranches = BranchesOf(kArmyWallSpells, &CastArmyOrWall);
  return kBranches.All();
}

}  // namespace qm
