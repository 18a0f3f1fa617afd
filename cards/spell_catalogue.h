#pragma once
// The spells a chain can make: an element spell by the points of a one-element
// chain, a time-of-day spell or a season spell by the length of a run.
// A SpellId is the spell's name followed by its two-digit casting order.
#include <span>
#include <string_view>

namespace qm {

// Categories: 1..6 an element (x = points), 7..10 a time of day + 6 and
// 11..14 a season + 10 (x = run length).
struct CatalogueEntry {
  int Category;
  int Low, High;  // x from Low to High, both included
  std::string_view SpellId;
};

// The whole catalogue, in the order a lookup reads it.
std::span<const CatalogueEntry> CatalogueEntries();

// The SpellId for x in the category, or "" when the pair has no spell.
std::string_view SpellCatalogue(int x, int category);

// "Breeze01" -> "Breeze" and "01"; "" gives "" for both.
std::string_view SpellName(std::string_view spellId);
std::string_view SpellOrderKey(std::string_view spellId);

}  // namespace qm
