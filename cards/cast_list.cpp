#include "cards/cast_list.h"

#include <array>

#include "cards/spell_catalogue.h"

namespace qm {

namespace {

void EmptyRow(CastEntry& entry) {
  EmptyText(entry.Name);
  EmptyText(entry.OrderKey);
}

}  // namespace

void EmptyCastList(CastList& list) {
  for (int r = 1; r <= CastList::kSize; ++r) EmptyRow(list(r));
}

void CastListRows::SetChainSpell(int row, const ChainSpells& spells) {
  // The last spell the chain makes is the one that stays: it alone is written.
  std::string_view id = spells.Element;
  if (!spells.TimeOfDay.empty()) id = spells.TimeOfDay;
  if (!spells.Season.empty()) id = spells.Season;
  if (!id.empty()) Set(row, SpellName(id), SpellOrderKey(id));
}

void CastListRows::Set(int row, std::string_view name, std::string_view orderKey) {
  rows_(row) = {name, orderKey, LeadingNumber(orderKey), true, false};
}

void CastListRows::SetRogue(int row, std::string_view name) {
  rows_(row) = {name, {}, kRogueKey, true, true};
}

void CastListRows::WriteSorted(CastList& list) const {
  // Insertion by key, which is stable: most rows are empty and count 0, so
  // few move.
  struct Keyed {
    int Key;
    int Row;
  };
  std::array<Keyed, CastList::kSize> order{};
  for (int r = 1; r <= CastList::kSize; ++r) {
    const Keyed row{rows_(r).KeyValue, r};
    size_t j = static_cast<size_t>(r - 1);
    for (; j > 0 && row.Key < order[j - 1].Key; --j) order[j] = order[j - 1];
    order[j] = row;
  }
  for (int r = 1; r <= CastList::kSize; ++r) {
    const Row& row = rows_(order[static_cast<size_t>(r - 1)].Row);
    CastEntry& entry = list(r);
    if (!row.Written) {
      EmptyRow(entry);
      continue;
    }
    entry.Name.SetText(row.Name);
    if (row.Rogue)
      entry.OrderKey = kRogueKey;
    else
      entry.OrderKey.SetText(row.OrderKey);
  }
}

}  // namespace qm
