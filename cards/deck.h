#pragma once
#include "core/player_side.h"

namespace qm {

// Makes cards 1..48 of both players from their templates, loads their
// pictures and puts both decks in order.
void LoadDecks(Game& game);

// Shuffles one player's deck: every card back in the deck, two passes of
// Fisher-Yates from a generator reseeded from the time of day.
void ShuffleDeck(Game& game, int player);
inline void ShuffleDeck1(Game& game) { ShuffleDeck(game, 1); }
inline void ShuffleDeck2(Game& game) { ShuffleDeck(game, 2); }

// The picture file of card n: deck/deckN.BMP beside the program.
std::string CardPicturePath(Game& game, int card);

}  // namespace qm
