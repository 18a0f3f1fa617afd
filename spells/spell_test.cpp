/*
 * Runs the spell-test panel. SpelltestClick opens the panel and clears both cast lists, the combo
 * handlers copy a spell name into TestSpell, and Command4Click casts that name for both players on
 * kingdoms reset to 100 of everything.
 */
#include "spells/spell_test.h"

#include "spells/kingdom_phase.h"

namespace qm {

namespace {

// Clears rows 1 to 20 of both lists, so no spell left from earlier is cast with the test spell.
void EmptySpellNames(GameState& s) {
  for (int r = 1; r <= 20; ++r) {
    s.CastList1(r).Name = "";
    s.CastList2(r).Name = "";
  }
}

void CopyToTestSpell(Game& game, const Control& combo) { game.w.TestSpell.Text = combo.Text; }

}  // namespace

void SpelltestClick(Game& game) {
  Form& w = game.w;
  w.MainMenu.Visible = false;
  w.Command1.Visible = false;
  w.Spelltest.Visible = false;
  w.stest.Visible = true;
  EmptySpellNames(game.s);
}

void Combo1Change(Game& game) { CopyToTestSpell(game, game.w.Combo1); }
void Combo1Click(Game& game) { CopyToTestSpell(game, game.w.Combo1); }
void Combo2Change(Game& game) { CopyToTestSpell(game, game.w.Combo2); }
void Combo2Click(Game& game) { CopyToTestSpell(game, game.w.Combo2); }
void Combo3Change(Game& game) { CopyToTestSpell(game, game.w.Combo3); }
void Combo3Click(Game& game) { CopyToTestSpell(game, game.w.Combo3); }

void Command4Click(Game& game) {
  GameState& s = game.s;
  game.w.stest.Visible = false;
  // Unlike a played turn, the figures are left as the screen last showed them.
  game.w.Kingdom.Visible = true;
  EmptySpellNames(s);
  // Only row 1 of each list holds the spell, with order key 1.
  for (CastEntry* row : {&s.CastList1(1), &s.CastList2(1)}) {
    row->Name = game.w.TestSpell.Text;
    row->OrderKey = 1;
  }
  for (int player : {1, 2}) {
    KingdomState& k = s.Kingdom(player);
    k.Grain = 100;
    k.Wealth = 100;
    k.Weapons = 100;
    k.Army = 100;
    k.People = 100;
  }
  // Plays out the lists just set, on the kingdom screen made visible above.
  PlayOutSpells(game);
}

}  // namespace qm
