#include "cards/cast_list.h"

#include <string>
#include <utility>

#include "cards/spell_catalogue.h"

namespace qm {

void EmptyCastList(CastList& list) {
  for (int r = 1; r <= CastList::kSize; ++r) {
    list(r).Name = "";
    list(r).OrderKey = "";
  }
}

void WriteChainSpell(CastEntry& row, const ChainSpells& spells) {
  for (std::string_view id : {spells.Element, spells.TimeOfDay, spells.Season}) {
    if (id.empty()) continue;
    row.Name = std::string(SpellName(id));
    row.OrderKey = std::string(SpellOrderKey(id));
  }
}

// Passes of neighbour exchanges until one pass exchanges nothing; only a
// strictly smaller lower row moves up, so equal keys keep their order.
void SortCastList(CastList& list) {
  bool swapped = false;
  for (int i = 1;; ++i) {
    if (list(i + 1).OrderKey.Num() < list(i).OrderKey.Num()) {
      std::swap(list(i), list(i + 1));
      swapped = true;
    }
    if (i == CastList::kSize - 1) {
      if (!swapped) return;
      i = 0;
      swapped = false;
    }
  }
}

}  // namespace qm
