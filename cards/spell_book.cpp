#include "cards/spell_book.h"

#include "cards/chain_spells.h"
#include "cards/spell_catalogue.h"

namespace qm {

void RefillSpellBook1(Game& game, std::span<const ChainScore* const> chains) {
  std::vector<std::string>& items = game.w.SpellBook1List.Items;
  // Every drop refills the list: its strings are overwritten, not rebuilt.
  size_t n = 0;
  for (const ChainScore* score : chains) {
    if (ChainFails(*score)) continue;
    const ChainSpells spells = SpellsOfChain(*score, game.s.CurrentSeason);
    // A test whose value the catalogue does not hold (a card counted twice
    // during the picks) lists nothing.
    for (std::string_view id : {spells.Element, spells.TimeOfDay, spells.Season})
      if (!id.empty()) {
        if (n < items.size()) items[n].assign(SpellName(id));
        else items.emplace_back(SpellName(id));
        ++n;
      }
  }
  items.resize(n);
}

}  // namespace qm
