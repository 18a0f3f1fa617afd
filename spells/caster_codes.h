#pragma once
// The caster code each queued spell carries, and everything read from it.
#include <cstdint>

namespace qm {

// Who aims a Thunder Storm: the player picks a kingdom on the chooser, or
// the lightning goes to a fixed kingdom without a wait.
enum class StormAim { Chosen, Player1, Own };

// Columns: the code; the side it plays for (1 or 2; a rogue spell plays for
// none, 0); the number shown after "Player"; whether it is rogue; whether the
// computer cast it; whose kingdom a spell aimed at the caster's own strikes,
// and whose one aimed at the other; who aims a Thunder Storm.
struct CasterRow {
  int Code;
  int Side;
  int Shown;
  bool Rogue;
  bool Computer;
  int Own;
  int Other;
  StormAim Storm;
};

// The row of a code; any code that is none of 1, 2, 3, -1, -2 (the empty
// code included) plays for no side, shows 0 and strikes no kingdom.
const CasterRow& CasterOf(int casterCode);

// The code a cast-list row of `player` (1 or 2) is queued with.
int CasterCodeFor(int player, bool rogue, bool computer);

// The struck kingdom: kSelf asks for the caster's own, any other value the other.
constexpr int kSelf = -1;
constexpr int kOther = 0;

// The player number a caster code strikes with the self flag; 0 for no kingdom.
inline int SpellTarget(int casterCode, int selfTarget) {
  const CasterRow& c = CasterOf(casterCode);
  return selfTarget == kSelf ? c.Own : c.Other;
}

// The number shown after "Player" for a caster code: 1, 2, -1, -2; 0 for none.
inline int CasterNumber(int casterCode) { return CasterOf(casterCode).Shown; }

// The side a caster code plays for: 1, 2, or 0 for none.
inline int CasterSide(int casterCode) { return CasterOf(casterCode).Side; }

// The opposing side of 1 or 2; 0 for no side.
constexpr int OpponentSide(int side) { return side == 1 ? 2 : side == 2 ? 1 : 0; }

}  // namespace qm
