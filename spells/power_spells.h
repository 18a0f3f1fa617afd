#pragma once
// Spells that strengthen their caster's spells still waiting in the queue.
#include "core/game.h"

namespace qm {

// One step for one side (a player number, 1 or 2): each of the side's queued
// spells that has a stronger successor becomes it. Any other side does
// nothing; rogue entries belong to no side.
void EmpowerSpells(Game& game, int side);

}  // namespace qm
