#pragma once
// "Cast": a human player's chains become that player's cast list, one spell
// per chain, and the hand is spent for the rest of the year.
#include "core/game.h"

namespace qm {

// Whether player 1's failed chains cost people: they do at "Cast"; when the
// layout is cast again after the spy report ("ReCast"), the people lost at
// "Cast" stay lost and nothing more is charged.
enum class PeopleCharge { Charge, AlreadyPaid };

// Player 1's failed chains cost people, with a message each; player 2's turn
// into rogue spells. Player 1 keeps the highest spy level reached, player 2
// takes the last one cast.
void CollectSpells(Game& game, int player, PeopleCharge charge = PeopleCharge::Charge);
inline void CollectSpells1(Game& game) { CollectSpells(game, 1); }
inline void CollectSpells2(Game& game) { CollectSpells(game, 2); }

}  // namespace qm
