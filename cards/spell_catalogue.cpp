/*
 * Holds the fixed spell catalogue and answers which SpellId an (x, category) pair names. A
 * compile-time table, kIndex, records for each category 0..14 and each x 0..60 the first catalogue
 * entry whose range holds x, so most lookups are one array read. Pairs outside that box fall back
 * to scanning kCatalogue in order, which picks the same first match. SpellName and SpellOrderKey
 * then split a found SpellId into its name and its last two characters.
 */
#include "cards/spell_catalogue.h"

#include <array>
#include <cstdint>

namespace qm {

namespace {

// Category, lowest x, highest x, SpellId. Element tiers are the same ranges
// for every element; the casting order is not always the tier.
constexpr std::array<CatalogueEntry, 88> kCatalogue{{
    // 1 Air
    {1, 4, 5, "Breeze01"},
    {1, 6, 6, "Wind Vortex02"},
    {1, 7, 7, "Wind Erodes Earth03"},
    {1, 8, 8, "Thunder Storm04"},
    {1, 9, 9, "Gale05"},
    {1, 10, 10, "Control Weather06"},
    {1, 11, 13, "Whirlwind07"},
    {1, 14, 15, "Persistent Winds08"},
    {1, 16, 16, "Tornado09"},
    {1, 17, 17, "Blizzard10"},
    // 2 Earth
    {2, 4, 5, "Harden Earth01"},
    {2, 6, 6, "Earth produces Metal02"},
    {2, 7, 7, "Earth Stops Water03"},
    {2, 8, 8, "Fortify04"},
    {2, 9, 9, "Rich Earth05"},
    {2, 10, 10, "Discover Mines06"},
    {2, 11, 13, "Mountain07"},
    {2, 14, 15, "Earth Tide08"},
    {2, 16, 16, "Golem09"},
    {2, 17, 17, "Earthquake10"},
    // 3 Fire
    {3, 4, 5, "Torches01"},
    {3, 6, 6, "Fire produces Ash02"},
    {3, 7, 7, "Fire Melts Metal03"},
    {3, 8, 8, "Forest Fire04"},
    {3, 9, 9, "Forge Fire05"},
    {3, 10, 10, "Granary Burning06"},
    {3, 11, 13, "City Burning07"},
    {3, 14, 15, "Wall of Fire08"},
    {3, 16, 16, "Fire In the Hearts09"},
    {3, 17, 17, "Drought10"},
    // 4 Water
    {4, 4, 5, "Rain01"},
    {4, 6, 6, "Water Nourishes Wood02"},
    {4, 7, 7, "Water Extinguishes Fire03"},
    {4, 8, 8, "Fog04"},
    {4, 9, 9, "Create Moats and Wetlands05"},
    {4, 10, 10, "Abundant Stream06"},
    {4, 11, 13, "Spoilage07"},
    {4, 14, 15, "Flood08"},
    {4, 16, 16, "Heavy Rain Storm09"},
    {4, 17, 17, "Flash Flood10"},
    // 5 Metal
    {5, 4, 5, "Lightning Rod01"},
    {5, 6, 6, "Metal Supports Water02"},
    {5, 7, 7, "Metal Cuts Wood03"},
    {5, 8, 8, "Metal Forge04"},
    {5, 9, 9, "Gold in the Rivers05"},
    {5, 10, 10, "Shatter Steel06"},
    {5, 11, 13, "Discover Mines07"},
    {5, 14, 15, "Walls of Steel08"},
    {5, 16, 16, "Iron Knight09"},
    {5, 17, 17, "Negate All Enemy Magic01"},
    // 6 Wood
    {6, 4, 5, "Mice in the Granary01"},
    {6, 6, 6, "Wood Feeds Fire02"},
    {6, 7, 7, "Wood Blocks Air03"},
    {6, 8, 8, "Weeds04"},
    {6, 9, 9, "Quicken Growth05"},
    {6, 10, 10, "Wooden Arrows06"},
    {6, 11, 13, "Tangle Vine07"},
    {6, 14, 15, "Dense Forest08"},
    {6, 16, 16, "Branch Soldier09"},
    {6, 17, 17, "Woodland Aid10"},
    // 7..10: times of day 1..4
    {7, 2, 2, "Sight00"},
    {7, 3, 3, "Clear Sight00"},
    {7, 4, 12, "Enhanced Sight00"},
    {8, 2, 2, "High Heat04"},
    {8, 3, 3, "Energize Spell02"},
    {8, 4, 12, "Deadly Heat05"},
    {9, 2, 2, "Spy00"},
    {9, 3, 3, "Dark Spy00"},
    {9, 4, 12, "Shadow Spy00"},
    {10, 2, 2, "Spell Power01"},
    {10, 3, 3, "Spell Increase01"},
    {10, 4, 12, "Spell Enhance01"},
    // 11..14: Spring, Summer, Autumn, Winter
    {11, 2, 2, "Growth01"},
    {11, 3, 3, "Late Frost01"},
    {11, 4, 4, "Early Spring01"},
    {11, 5, 12, "Equinox01"},
    {12, 2, 2, "Fair01"},
    {12, 3, 3, "Tournament01"},
    {12, 4, 4, "Growth01"},
    {12, 5, 12, "Solstice01"},
    {13, 2, 2, "Harvest01"},
    {13, 3, 3, "Late Frost01"},
    {13, 4, 4, "Early Frost01"},
    {13, 5, 12, "Equinox01"},
    {14, 2, 2, "Winter Festival01"},
    {14, 3, 3, "Grand Winter Festival01"},
    {14, 4, 4, "Snow Storm01"},
    {14, 5, 12, "Solstice01"},
}};

// Every drop looks spells up: the entry that a lookup of (x, category) finds
// first, for the categories and the x that a chain of twelve cards reaches,
// as its position in the catalogue plus one (0: none). Built at compile time.
constexpr int kCategories = 14;
// An x above 60 is still answered, by the scan in SpellCatalogue, not by the table.
constexpr int kIndexedX = 60;
constexpr auto kIndex = [] {
  // Row 0 is kept so that a category indexes its own row directly; no entry has category 0, so
  // that row stays all zeros and every lookup in it yields "".
  std::array<std::array<uint8_t, kIndexedX + 1>, kCategories + 1> index{};
  for (size_t n = kCatalogue.size(); n-- > 0;) {  // backwards, so that the first entry stays
    const CatalogueEntry& e = kCatalogue[n];
    // A negative Low starts at 0 and a High past 60 stops at 60, so each entry fills only the
    // cells the table has.
    for (int x = e.Low < 0 ? 0 : e.Low; x <= e.High && x <= kIndexedX; ++x)
      index[static_cast<size_t>(e.Category)][static_cast<size_t>(x)] = static_cast<uint8_t>(n + 1);
  }
  return index;
}();

}  // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const CatalogueEntry> CatalogueEntries() { return kCatalogue; }

std::string_view SpellCatalogue(int x, int category) {
  if (category >= 0 && category <= kCategories && x >= 0 && x <= kIndexedX) {
    // Example: x = 12 in category 1 lies in Whirlwind07's range 11..13; that entry is at position
    // 6, so the cell holds 7, and 7 - 1 picks it back.
    const uint8_t n = kIndex[static_cast<size_t>(category)][static_cast<size_t>(x)];
    // A stored 0 means no entry covers the pair; n - 1u is only reached when n is at least 1.
    return n == 0 ? std::string_view{} : kCatalogue[n - 1u].SpellId;
  }
  // Reached for a negative x, an x above 60, or a category outside 0..14; reading in catalogue
  // order keeps the table's first-match rule.
  for (const CatalogueEntry& e : kCatalogue)
    if (e.Category == category && e.Low <= x && x <= e.High) return e.SpellId;
  return {};
}

std::string_view SpellName(std::string_view spellId) {
  // An id shorter than two characters gives ""; otherwise the last two characters are dropped, so
  // "Gale05" gives "Gale".
  return spellId.size() < 2 ? std::string_view{} : spellId.substr(0, spellId.size() - 2);
}

std::string_view SpellOrderKey(std::string_view spellId) {
  // The same cut from the other end: "Gale05" gives "05", and "Negate All Enemy Magic01" gives
  // "01" although it is Metal's tenth tier.
  return spellId.size() < 2 ? std::string_view{} : spellId.substr(spellId.size() - 2);
}

}  // namespace qm
