#pragma once
// The spell movie's commands and the kingdom chooser's press.
#include <string>

#include "core/game.h"

namespace qm {

// The two whirlwinds: the spell, its movie and the damage its strike deals
// (wealth takes half of it).
struct WhirlwindMovie {
  const char* Spell;
  const char* Movie;
  int Amount;
};

inline constexpr WhirlwindMovie kWhirlwinds[] = {
    {"Whirlwind", "whirlwindsmall.swf", 5},
    {"Tornado", "whirlwind7.swf", 8},
};

// "clicked" hides and stops the movie, lets a whirlwind strike the target it
// offers and ends the spell's wait; "People", "Food" and "Money" offer a
// whirlwind's target while the movie shows. Every word refreshes the figure
// boxes with the standing army.
void SpellEarthTideEffectFSCommand(Game& game, const std::string& command);

// A press on the chooser: left of the signpost picks player 1's kingdom (1),
// anywhere else player 2's (0).
void ChooseKMouseDown(Game& game, double x);

}  // namespace qm
