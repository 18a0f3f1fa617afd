#include "spells/caster_codes.h"

namespace qm {

namespace {

using enum StormAim;

// clang-format off
constexpr CasterRow kCasters[] = {
  // code side shown rogue  computer own other storm
  {  1,   1,    1,   false, false,   1,  2,    Chosen},  // player 1
  {  2,   2,    2,   false, false,   2,  1,    Chosen},  // player 2 at the screen
  {  3,   2,    2,   false, true,    2,  1,    Player1}, // the computer as player 2
  { -1,   0,   -1,   true,  false,   1,  1,    Own},     // player 1's rogue spell
  { -2,   0,   -2,   true,  false,   2,  2,    Own},     // player 2's rogue spell
};
// clang-format on

constexpr CasterRow kNoCaster{0, 0, 0, false, false, 0, 0, Chosen};

}  // namespace

const CasterRow& CasterOf(int casterCode) {
  for (const CasterRow& c : kCasters)
    if (c.Code == casterCode) return c;
  return kNoCaster;
}

int CasterCodeFor(int player, bool rogue, bool computer) {
  for (const CasterRow& c : kCasters)
    if (c.Own == player && c.Rogue == rogue && c.Computer == (computer && !rogue)) return c.Code;
  return 0;
}

}  // namespace qm
