#pragma once
// The spell a failed chain of player 2 turns into.
#include <string_view>

namespace qm {

// The catalogue points that name the rogue spell of an element (1..6) for
// the chain's absolute points x (0..99); 0 for anything else.
int RogueRemap(int element, int x);

// The rogue spell's name; "" when the pair has none.
std::string_view RogueSpellName(int element, int x);

}  // namespace qm
