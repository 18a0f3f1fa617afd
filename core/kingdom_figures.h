#pragma once
// The kingdom screen's ten figure boxes and the march movies.
#include <string>

#include "core/game.h"

namespace qm {

// How the army box reads: the standing army alone, or the army as it would
// march, with its factor and bonus.
enum class ArmyShown { Standing, Marching };

// Writes all ten figure boxes, player 1's then player 2's.
void WriteFigureBoxes(Game& game, ArmyShown army);

// Writes the one box of a player's figure (army: the standing army).
void WriteFigureBox(Game& game, int player, int16_t KingdomState::*figure);

// The kingdom screen received the focus: fresh figures, standing army.
void KingdomGotFocus(Game& game);

// A march movie's command: "march" fixes that player's march strength from
// the army as it stands now; any other word does nothing.
void MarchFSCommand(Game& game, int player, const std::string& command);
void Player1MarchFSCommand(Game& game, const std::string& command);
void Player2marchFSCommand(Game& game, const std::string& command);

}  // namespace qm
