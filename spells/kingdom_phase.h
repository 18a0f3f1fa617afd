#pragma once
// The kingdom phase: both sides' spells of the turn, merged into one queue,
// play out on the kingdom screen one at a time, each waiting for the player
// while its box or movie is up.
#include "core/game.h"

namespace qm {

// The queue's last position, and the first that the playback never reaches.
inline constexpr int kQueueSize = 80;
inline constexpr int kQueueEnd = 78;

// Starts both march movies, fills the queue from the two cast lists, resets
// both kingdoms' march factor and bonus, plays the queue and shows "End Turn".
void PlayOutSpells(Game& game);

// Empties the queue and fills it from position 1 with the cast lists' spells,
// row by row, player 1's row first.
void FillSpellQueue(Game& game);

// Resolves the spell at QueuePos, moves QueuePos on, then waits while the
// spell's box or movie is up (or until the window closes).
void PlayNextSpell(Game& game);

// "Continue" on the spell box.
void SpellContinueClick(Game& game);

}  // namespace qm
