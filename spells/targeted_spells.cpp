// Spells that play their own movie: Breeze over the caster's kingdom, the
// storms over a kingdom the player picks, the mice beside the struck
// kingdom's figures, and the whirlwinds, whose movie offers the target.
#include <cstdint>
#include <span>
#include <string>

#include "core/kingdom_figures.h"
#include "spells/branch_list.h"
#include "spells/movie_places.h"
#include "spells/resolve_spell.h"
#include "spells/spell_effect.h"
#include "spells/spell_movie_commands.h"
#include "ui/int16.h"

namespace qm {

namespace {

// A movie and where it plays by each player's kingdom.
struct KingdomMovie {
  const char* File;
  const KingdomPlaces& Places;
};

constexpr KingdomMovie kBreeze{"wind 2.swf", kOverKingdom};
constexpr KingdomMovie kStorm{"lightning 4.swf", kStormOverKingdom};
constexpr KingdomMovie kRain{"rain 4.swf", kStormOverKingdom};
constexpr KingdomMovie kMice{"mice.swf", kBesideFigures};

// Starts the movie over the player's kingdom and makes the playback wait
// for its "clicked".
void PlayOver(Game& game, const KingdomMovie& movie, int player) {
  const MoviePlace& p = movie.Places.Of(player);
  StartSpellMovie(game, p.Left, p.Top, p.Width, p.Height, movie.File);
}

// A storm's loss: two of the figure, or all of it when it holds less than 3.
int16_t TakeTwo(int16_t figure) { return figure < 3 ? int16_t{0} : Sub16(figure, 2); }

void Breeze(Game& game, const std::string&, int casterCode) {
  // A rogue breeze blows nowhere.
  const CasterRow& caster = CasterOf(casterCode);
  if (!caster.Rogue && caster.Own != 0) PlayOver(game, kBreeze, caster.Own);
}

// Shows the chooser with the prompt and lets events run until the player
// has pressed on it. False when the window closed first: the spell then
// does nothing.
bool ChooseKingdom(Game& game, const std::string& prompt) {
  game.w.lblSpellName.Text = prompt;
  game.w.ChooseK.Visible = true;
  while (game.s.ChosenKingdom == -1 && !game.Closed) game.p.WaitEvents();
  game.w.ChooseK.Visible = false;
  return game.s.ChosenKingdom != -1;
}

// The kingdom a Thunder Storm strikes, or 0 when the window closed while
// the player was choosing. A storm aimed without the chooser still shows its
// prompt and leaves its kingdom as the one chosen.
int StormTarget(Game& game, const std::string& name, const CasterRow& caster) {
  const std::string prompt = "Player " + std::to_string(caster.Shown) + " for " + name;
  int aimed = 0;
  switch (caster.Storm) {
    case StormAim::Player1: aimed = 1; break;
    case StormAim::Own: aimed = caster.Own; break;
    case StormAim::Chosen:
      if (!ChooseKingdom(game, prompt)) return 0;
      return game.s.ChosenKingdom == 1 ? 1 : 2;
  }
  game.w.lblSpellName.Text = prompt;
  game.s.ChosenKingdom = aimed == 1 ? int16_t{1} : int16_t{0};
  return aimed == 1 ? 1 : 2;
}

void ThunderStorm(Game& game, const std::string& name, int casterCode) {
  const int struck = StormTarget(game, name, CasterOf(casterCode));
  if (struck == 0) return;
  PlayOver(game, kStorm, struck);
  KingdomState& k = game.s.Kingdom(struck);
  k.People = TakeTwo(k.People);
  WriteFigureBox(game, struck, &KingdomState::People);
}

void Rain(Game& game, const std::string& name, int casterCode) {
  if (!ChooseKingdom(game, "Player " + std::to_string(casterCode) + " for " + name)) return;
  // The rain falls on the kingdom that was not chosen.
  PlayOver(game, kRain, game.s.ChosenKingdom == 1 ? 2 : 1);
}

void MiceInTheGranary(Game& game, const std::string&, int casterCode) {
  const int struck = SpellTarget(casterCode, kOther);
  // The mice run beside the figures without holding up the playback.
  const MoviePlace& p = kMice.Places.Of(struck);
  StartMovie(game, game.w.SpellEarthTideEffect, p.Left, p.Top, p.Width, p.Height, kMice.File);
  const int player = struck == 1 ? 1 : 2;
  KingdomState& k = game.s.Kingdom(player);
  k.Grain = TakeTwo(k.Grain);
  WriteFigureBox(game, player, &KingdomState::Grain);
}

// Whirlwind and Tornado: the movie over the board offers the targets and
// its "clicked" strikes.
void Whirlwind(Game& game, const std::string& name, int casterCode) {
  const WhirlwindMovie* whirl = nullptr;
  for (const WhirlwindMovie& m : kWhirlwinds)
    if (name == m.Spell) whirl = &m;
  if (whirl == nullptr) return;
  game.w.WindMsgP.Visible = true;
  game.w.WindMsgP.Text = "Player " + std::to_string(casterCode);
  ShowSpellEffect(game, SpellEffect{.Name = name,
                                    .Description = name,
                                    .Target = SpellTarget(casterCode, kOther),
                                    .Caster = CasterNumber(casterCode),
                                    .Mode = Presentation::BoardMovie,
                                    .Movie = whirl->Movie});
}

}  // namespace

std::span<const SpellBranch> TargetedSpells() {
  static constexpr auto kBranches = BranchList<6>()
                                        .Add("Breeze", &Breeze)
                                        .Add("Thunder Storm", &ThunderStorm)
                                        .Add("Whirlwind", &Whirlwind)
                                        .Add("Tornado", &Whirlwind)
                                        .Add("Mice in the Granary", &MiceInTheGranary)
                                        .Add("Rain", &Rain);
  return kBranches.All();
}

}  // namespace qm
