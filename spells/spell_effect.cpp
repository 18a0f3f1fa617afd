#include "spells/spell_effect.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/kingdom_figures.h"
#include "spells/movie_places.h"
#include "ui/int16.h"

namespace qm {

namespace {

// "Player" and the caster's number, then the words and the spell's name.
void Caption(std::string& text, int caster, std::string_view words, std::string_view name) {
  char number[12];
  const auto length = static_cast<size_t>(
      std::to_chars(number, number + sizeof number, caster).ptr - number);
  text.assign("Player");
  text.append(number, length);
  text.append(words);
  text.append(name);
}

int16_t Floored(int16_t value, int change) {
  const int16_t v = Add16(value, change);
  return v < 1 ? int16_t{0} : v;
}

}  // namespace

void StartSpellMovie(Game& game, double left, double top, double width, double height,
                     std::string_view file) {
  StartMovie(game, game.w.SpellEarthTideEffect, left, top, width, height, file);
  game.s.SpellBusy = 1;
}

void ShowSpellEffect(Game& game, const SpellEffect& e) {
  Form& w = game.w;
  game.s.SpellBusy = 1;
  w.SpellEarthTideEffect.Visible = false;
  if (e.Mode == Presentation::Box) {
    w.SpellBox.Visible = true;
    w.SpellContinue.Visible = true;
  }

  // Captions are written into the texts the labels hold: every spell
  // rewrites them.
  if (e.Caster >= 1 && e.Caster <= 3)
    Caption(w.SpellName.Text, e.Caster, " casts \r\n", e.Name);
  else if (e.Caster == -1 || e.Caster == -2)
    Caption(w.SpellName.Text, e.Caster, " Kingdom is struck by a rogue", e.Name);
  w.SpellDesc.Text.assign(e.Description);

  if (e.Target == 1 || e.Target == 2) {
    KingdomState& k = game.s.Kingdom(e.Target);
    k.People = Floored(k.People, e.People);
    k.Grain = Floored(k.Grain, e.Grain);
    k.Weapons = Floored(k.Weapons, e.Weapons);
    k.Wealth = Floored(k.Wealth, e.Wealth);
    if (e.Mode != Presentation::Box) {
      const MoviePlace& p =
          e.Mode == Presentation::BoardMovie ? kOverBoard : kOverKingdom.Of(e.Target);
      StartSpellMovie(game, p.Left + e.LeftOffset, p.Top, p.Width, p.Height, e.Movie);
    }
  } else if (e.Mode != Presentation::Box) {
    // No kingdom to play the movie over: nothing is shown, so nothing is waited for.
    game.s.SpellBusy = 0;
  }

  WriteFigureBoxes(game, ArmyShown::Marching);
}

}  // namespace qm
