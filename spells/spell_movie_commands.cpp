#include "spells/spell_movie_commands.h"

#include <cstdint>

#include "core/kingdom_figures.h"
#include "ui/int16.h"

namespace qm {

namespace {

// A whirlwind's offer: the movie's word, the prompt it shows and the figure
// its strike hits.
struct WindTarget {
  const char* Command;
  const char* Prompt;
  int16_t KingdomState::*Field;
  bool Halved;  // buildings are struck for half the amount
};

// clang-format off
constexpr WindTarget kWindTargets[] = {
  {"People", "Click to Target People",    &KingdomState::People, false},
  {"Food",   "Click to Target Grain",     &KingdomState::Grain,  false},
  {"Money",  "Click to Target Buildings", &KingdomState::Wealth, true},
};
// clang-format on

// Any movie other than the whirlwinds' strikes as the small one does.
constexpr int kDefaultWindAmount = 5;

// The target on offer: the prompt standing in WindMsg, if it shows one.
const WindTarget* OfferedTarget(const Form& w) {
  if (!w.WindMsg.Visible) return nullptr;
  for (const WindTarget& t : kWindTargets)
    if (w.WindMsg.Text == t.Prompt) return &t;
  return nullptr;
}

int WindAmount(Game& game) {
  for (const WhirlwindMovie& m : kWhirlwinds)
    if (game.w.SpellEarthTideEffect.Movie == ProgramFile(game, "work", m.Movie)) return m.Amount;
  return kDefaultWindAmount;
}

void StrikeWithWind(Game& game, const WindTarget& target) {
  Form& w = game.w;
  const int amount = WindAmount(game);
  // Only player 1's whirlwind strikes player 2; the computer's and the
  // rogue ones strike player 1.
  KingdomState& victim = game.s.Kingdom(w.WindMsgP.Text == "Player 1" ? 2 : 1);
  int16_t& field = victim.*target.Field;
  const int16_t left = Sub16(field, target.Halved ? amount / 2 : amount);
  field = left < 1 ? int16_t{0} : left;
  w.WindMsg.Visible = false;
  w.WindMsgP.Visible = false;
}

}  // namespace

void SpellEarthTideEffectFSCommand(Game& game, const std::string& command) {
  Form& w = game.w;
  Control& movie = w.SpellEarthTideEffect;
  if (command == "clicked") {
    movie.Visible = false;
    movie.Playing = false;
    if (const WindTarget* t = OfferedTarget(w)) StrikeWithWind(game, *t);
    game.s.SpellBusy = 0;
  }
  if (movie.Visible) {
    for (const WindTarget& t : kWindTargets) {
      if (command == t.Command) {
        w.WindMsg.Visible = true;
        w.WindMsg.Text = t.Prompt;
      }
    }
  }
  WriteFigureBoxes(game, ArmyShown::Standing);
}

// The signpost's post stands this far from the chooser's left edge.
constexpr double kSignpostX = 4020;

void ChooseKMouseDown(Game& game, double x) { game.s.ChosenKingdom = x < kSignpostX ? 1 : 0; }

}  // namespace qm
