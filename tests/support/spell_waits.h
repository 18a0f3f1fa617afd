#pragma once
// The player's answers to whatever a spell of the kingdom phase waits for.
#include <stdexcept>

#include "game/events.h"
#include "support/test_platform.h"

namespace qm::test {

// Clicks "Continue" on the spell box, which must be up.
inline void ClickContinue(Game& game) {
  if (!game.w.SpellBox.Visible) throw std::runtime_error("no spell box to continue");
  Raise(game, game.w.SpellContinue, EventKind::Click);
}

// Answers the spell box, the kingdom choice (player 2's side) or the spell
// movie, whichever is up.
inline void AnswerSpell(Game& game) {
  Form& w = game.w;
  EventArgs a;
  if (w.SpellBox.Visible) {
    Raise(game, w.SpellContinue, EventKind::Click, a);
  } else if (w.ChooseK.Visible) {
    a.X = 5000;
    Raise(game, w.ChooseK, EventKind::MouseDown, a);
  } else if (w.SpellEarthTideEffect.Visible) {
    a.Command = "clicked";
    Raise(game, w.SpellEarthTideEffect, EventKind::FSCommand, a);
  } else {
    throw std::runtime_error("the game waits, but no spell is up");
  }
}

// Enough answers for any turn's spells; unused ones are dropped.
inline void AnswerEverySpell(TestPlatform& platform, Game& game, int answers = 120) {
  for (int i = 0; i < answers; ++i) platform.Actions.push_back([&game] { AnswerSpell(game); });
}

}  // namespace qm::test
