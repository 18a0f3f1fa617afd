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
    // No map renames an empty name, and most of the queue is empty.
    if (e.Name.IsBlank() || !OnSide(e, side)) continue;
    for (const Rename& r : map) {
      if (e.Name == r.From) {
        e.Name.SetText(r.To);
        break;
      }
    }
  }
}

void BlankQueue(GameState& s, int side) {
  for (int p = 1; p <= s.SpellQueue.kSize; ++p) {
    QueueEntry& e = s.SpellQueue(p);
    if (OnSide(e, side)) EmptyText(e.Name);
  }
}

}  // namespace qm
