#pragma once
// The computer as player 2 in a one-player game: each season it takes twelve
// cards from a freshly shuffled deck, groups them into chains by fixed rules
// and chooses one spell per chain, scored and looked up as a human's chains.
#include "core/game.h"

namespace qm {

// The whole turn: reshuffle, take the hand, group it into ComputerChains,
// then ComputerChooseSpells.
void ComputerBuildChains(Game& game);

// Scores ComputerChains into ChainScores2 and fills and sorts CastList2.
// Failed chains cost people, without a message.
void ComputerChooseSpells(Game& game);

}  // namespace qm
