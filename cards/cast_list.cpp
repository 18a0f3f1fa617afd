#include "cards/cast_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "cards/spell_catalogue.h"

namespace qm {

void EmptyCastList(CastList& list) {
  for (int r = 1; r <= CastList::kSize; ++r) {
    EmptyText(list(r).Name);
    EmptyText(list(r).OrderKey);
  }
}

void WriteChainSpell(CastEntry& row, const ChainSpells& spells) {
  // The last spell the chain makes is the one that stays: it alone is written.
  std::string_view id = spells.Element;
  if (!spells.TimeOfDay.empty()) id = spells.TimeOfDay;
  if (!spells.Season.empty()) id = spells.Season;
  if (id.empty()) return;
  row.Name.SetText(SpellName(id));
  row.OrderKey.SetText(SpellOrderKey(id));
}

// The same order as passes of neighbour exchanges that move a row up only
// past a strictly greater key: a stable sort, with each key read once.
void SortCastList(CastList& list) {
  struct Keyed {
    int Key;
    int Row;
  };
  std::array<Keyed, CastList::kSize> order{};
  // Most rows are empty, and an empty key counts 0 without being read.
  for (int r = 1; r <= CastList::kSize; ++r) {
    const Cell& key = list(r).OrderKey;
    order[static_cast<size_t>(r - 1)] = {key.IsBlank() ? 0 : key.Num(), r};
  }
  const auto byKey = [](const Keyed& a, const Keyed& b) { return a.Key < b.Key; };
  if (std::is_sorted(order.begin(), order.end(), byKey)) return;
  // Insertion, which is stable: twenty rows need no buffer of a general sort.
  for (size_t i = 1; i < order.size(); ++i) {
    const Keyed row = order[i];
    size_t j = i;
    for (; j > 0 && byKey(row, order[j - 1]); --j) order[j] = order[j - 1];
    order[j] = row;
  }
  // Each row moves once, along the cycles of the new order; a row already in
  // its place is not touched.
  std::array<bool, CastList::kSize> placed{};
  for (size_t start = 0; start < order.size(); ++start) {
    if (placed[start] || order[start].Row == static_cast<int>(start) + 1) continue;
    CastEntry held = std::move(list(static_cast<int>(start) + 1));
    for (size_t at = start;;) {
      placed[at] = true;
      const int from = order[at].Row;
      if (from == static_cast<int>(start) + 1) {
        list(static_cast<int>(at) + 1) = std::move(held);
        break;
      }
      list(static_cast<int>(at) + 1) = std::move(list(from));
      at = static_cast<size_t>(from - 1);
    }
  }
}

}  // namespace qm
