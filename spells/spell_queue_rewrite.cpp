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
    // Names that differ in length or first letter are passed over without
    // comparing their texts. A number compares by its decimal text.
    const std::string number = e.Name.IsText() ? std::string() : e.Name.Text();
    const std::string_view name = e.Name.IsText() ? e.Name.TextView() : number;
    for (const Rename& r : map) {
      if (r.From.size() == name.size() && r.From[0] == name[0] && r.From == name) {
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
