#pragma once
// The season's deal: "Proceed" opens the player's deal panel, the player picks
// one card of each offer of four into the hand grid (Winter deals the rest of
// the deck at once), and a press on a hand card starts its drag.
#include "core/game.h"

namespace qm {

// "Proceed" on the Spring, Summer, Autumn and Winter panels, for whichever
// player's part of the season is under way.
void Command5Click(Game& game);
void Command6Click(Game& game);
void Command7Click(Game& game);
void Command8Click(Game& game);

// Lays the current offer of seasons 1..3, or deals the rest of the deck into
// the hand in season 4; any other season deals nothing.
void DealCards(Game& game, int player, int season);
inline void DealCards1(Game& game, int season) { DealCards(game, 1, season); }
inline void DealCards2(Game& game, int season) { DealCards(game, 2, season); }

// A press on card `card` of the player at (x, y) twips inside it: drags a hand
// card, else picks the card from the offer. Button and shift are not read.
void CardPress(Game& game, int player, int card, double x, double y);
inline void CardMouseDown(Game& game, int card, int /*button*/, int /*shift*/, double x, double y) {
  CardPress(game, 1, card, x, y);
}
inline void Card2MouseDown(Game& game, int card, int /*button*/, int /*shift*/, double x, double y) {
  CardPress(game, 2, card, x, y);
}

}  // namespace qm
