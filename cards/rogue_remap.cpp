#include "cards/rogue_remap.h"

#include "cards/spell_catalogue.h"

namespace qm {

namespace {

// New points by element (rows Air, Earth, Fire, Water, Metal, Wood) and old
// points (columns x = 1, 2, 3, 0, 4..10, 11..99).
constexpr int kRemap[6][6] = {
    {8, 9, 11, 14, 16, 17},   // Air
    {4, 8, 9, 14, 14, 17},    // Earth
    {8, 9, 10, 11, 16, 17},   // Fire
    {9, 11, 14, 16, 16, 17},  // Water
    {4, 10, 14, 16, 16, 17},  // Metal
    {4, 8, 11, 14, 16, 17},   // Wood
};

int ColumnOf(int x) {
  switch (x) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 0: return 3;
    default: break;
  }
  if (x >= 4 && x <= 10) return 4;
  if (x >= 11 && x <= 99) return 5;
  return -1;
}

}  // namespace

int RogueRemap(int element, int x) {
  const int column = ColumnOf(x);
  if (element < 1 || element > 6 || column < 0) return 0;
  return kRemap[element - 1][column];
}

std::string_view RogueSpellName(int element, int x) {
  return SpellName(SpellCatalogue(RogueRemap(element, x), element));
}

}  // namespace qm
