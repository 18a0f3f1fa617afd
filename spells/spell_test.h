#pragma once
// The spell-test panel: any spell named on it is cast by both players at once
// on the kingdom screen, on kingdoms set to 100 of everything.
#include "core/game.h"

namespace qm {

// "Spell Test" on the main menu.
void SpelltestClick(Game& game);

// The three combo boxes: choosing or typing copies the text into TestSpell.
void Combo1Change(Game& game);
void Combo1Click(Game& game);
void Combo2Change(Game& game);
void Combo2Click(Game& game);
void Combo3Change(Game& game);
void Combo3Click(Game& game);

// "Cast" on the panel.
void Command4Click(Game& game);

}  // namespace qm
