#pragma once
// A player's cast list: twenty rows of (spell name, order key), sorted into
// casting order before the kingdom phase reads them.
#include <string_view>

#include "cards/chain_spells.h"
#include "core/game_state.h"

namespace qm {

using CastList = Table<CastEntry, 20>;

// The order key of a rogue spell, ahead of every other.
inline constexpr int kRogueKey = -1;

// Every row "" in both cells.
void EmptyCastList(CastList& list);

// A cast list as its rows are chosen, then written once in casting order:
// a stable ascending sort by the value of the order key (empty rows and "00"
// count 0, rogue spells -1). The rows hold views of the texts, so sorting
// moves no strings; the texts must outlast WriteSorted.
class CastListRows {
 public:
  // A chain's spell: the element spell, replaced by the time-of-day spell,
  // replaced by the season spell. A chain that makes none leaves the row empty.
  void SetChainSpell(int row, const ChainSpells& spells);
  void Set(int row, std::string_view name, std::string_view orderKey);
  // The key is the number kRogueKey, not a text.
  void SetRogue(int row, std::string_view name);

  // Every row of `list`, in casting order.
  void WriteSorted(CastList& list) const;

 private:
  struct Row {
    std::string_view Name, OrderKey;
    int KeyValue = 0;
    bool Written = false;
    bool Rogue = false;
  };
  Table<Row, CastList::kSize> rows_;
};

}  // namespace qm
