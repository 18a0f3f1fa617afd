#include "spells/spell_queue_rewrite.h"

#include <string>

namespace qm {

namespace {

bool OnSide(const QueueEntry& e, int side) {
  return side != 0 && CasterSide(e.CasterCode.Num()) == side;
}

}  // namespace

void RenameQueue(GameState& s, int side, std::span<const Rename> map) {
  for (int p = 1; p <= s.SpellQueue.kSize; ++p) {
    QueueEntry& e = s.SpellQueue(p);
    if (!OnSide(e, side)) continue;
    const std::string name = e.Name.Text();
    for (const Rename& r : map) {
      if (name == r.From) {
        e.Name = r.To;
        break;
      }
    }
  }
}

void BlankQueue(GameState& s, int side) {
  for (int p = 1; p <= s.SpellQueue.kSize; ++p) {
    QueueEntry& e = s.SpellQueue(p);
    if (OnSide(e, side)) e.Name = "";
  }
}

}  // namespace qm
