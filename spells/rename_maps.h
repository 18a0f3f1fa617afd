#pragma once
// The fixed renames of queued spells: the link spells' maps and the
// successor of each spell that a power spell strengthens.
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "spells/spell_queue_rewrite.h"

namespace qm {

// Which casters a link spell's row serves.
enum class CastBy { Either, Player1, Player2 };

// Whose queued spells the row moves: the caster's side or the opponent's.
enum class Rewrites { Own, Opponents };

// One link spell: its name, the casters the row serves, whose spells it
// moves, and its map in test order.
struct LinkSpell {
  const char* Name;
  CastBy By;
  Rewrites Which;
  std::span<const Rename> Map;
};

// The next stronger spell of each family: a raising link spell moves its
// suit along these rows. A name stands at most once on the left.
// clang-format off
inline constexpr Rename kAirSuccessors[] = {
  {"Wind Erodes Earth", "Persistent Winds"}, {"Thunder Storm", "Tornado"}, {"Gale", "Tornado"},
  {"Control Weather", "Blizzard"}, {"Whirlwind", "Blizzard"}};
inline constexpr Rename kFireSuccessors[] = {
  {"Forest Fire", "Forge Fire"}, {"Forge Fire", "Granary Burning"},
  {"Granary Burning", "City Burning"}, {"City Burning", "Wall of Fire"},
  {"Wall of Fire", "Fire In the Hearts"}, {"Fire In the Hearts", "Drought"}};
// "Discover Mines" continues on the metal family.
inline constexpr Rename kMetalSuccessors[] = {
  {"Metal Cuts Wood", "Metal Forge"}, {"Metal Forge", "Gold in the Rivers"},
  {"Gold in the Rivers", "Shatter Steel"}, {"Shatter Steel", "Discover Mines"},
  {"Discover Mines", "Walls of Steel"}, {"Walls of Steel", "Iron Knight"},
  {"Iron Knight", "Negate All Enemy Magic"}};
inline constexpr Rename kEarthSuccessors[] = {
  {"Earth Stops Water", "Fortify"}, {"Fortify", "Rich Earth"}, {"Rich Earth", "Discover Mines"},
  {"Mountain", "Earth Tide"}, {"Earth Tide", "Golem"}, {"Golem", "Earthquake"}};
inline constexpr Rename kWoodSuccessors[] = {
  {"Wood Blocks Air", "Weeds"}, {"Weeds", "Quicken Growth"}, {"Quicken Growth", "Wooden Arrows"},
  {"Wooden Arrows", "Tangle Vine"}, {"Tangle Vine", "Dense Forest"},
  {"Dense Forest", "Branch Soldier"}, {"Branch Soldier", "Woodland Aid"}};
inline constexpr Rename kWaterSuccessors[] = {
  {"Water Extinguishes Fire", "Fog"}, {"Fog", "Create Moats and Wetlands"},
  {"Create Moats and Wetlands", "Abundant Stream"}, {"Abundant Stream", "Spoilage"},
  {"Spoilage", "Flood"}, {"Flood", "Heavy Rain Storm"}, {"Heavy Rain Storm", "Flash Flood"}};

// The earth family as Fire produces Ash raises it: "Discover Mines" stays
// on the earth family.
inline constexpr Rename kAshRaises[] = {
  {"Earth Stops Water", "Fortify"}, {"Fortify", "Rich Earth"}, {"Rich Earth", "Discover Mines"},
  {"Discover Mines", "Mountain"}, {"Mountain", "Earth Tide"}, {"Earth Tide", "Golem"},
  {"Golem", "Earthquake"}};

// The lowering maps move the opponent's spells of a suit down a tier.
inline constexpr Rename kEarthLowers[] = {
  {"Fortify", "Earth Stops Water"}, {"Rich Earth", "Fortify"}, {"Discover Mines", "Rich Earth"},
  {"Mountain", "Discover Mines"}, {"Golem", "Mountain"}, {"Earthquake", "Golem"}};
inline constexpr Rename kAirLowers[] = {
  {"Gale", "Thunder Storm"}, {"Control Weather", "Gale"}, {"Whirlwind", "Control Weather"},
  {"Persistent Winds", "Whirlwind"}, {"Tornado", "Persistent Winds"}, {"Blizzard", "Tornado"}};
inline constexpr Rename kMetalLowers[] = {
  {"Gold in the Rivers", "Metal Forge"}, {"Shatter Steel", "Gold in the Rivers"},
  {"Discover Mines", "Shatter Steel"}, {"Walls of Steel", "Discover Mines"},
  {"Iron Knight", "Walls of Steel"}, {"Negate All Enemy Magic", "Iron Knight"}};
inline constexpr Rename kFireLowers[] = {
  {"Forge Fire", "Forest Fire"}, {"Granary Burning", "Forge Fire"},
  {"City Burning", "Granary Burning"}, {"Wall of Fire", "City Burning"},
  {"Fire In the Hearts", "Wall of Fire"}, {"Drought", "Fire In the Hearts"}};
inline constexpr Rename kWoodLowers[] = {
  {"Quicken Growth", "Weeds"}, {"Wooden Arrows", "Quicken Growth"},
  {"Tangle Vine", "Wooden Arrows"}, {"Dense Forest", "Tangle Vine"},
  {"Branch Soldier", "Dense Forest"}, {"Woodland Aid", "Branch Soldier"}};
inline constexpr Rename kWaterLowers[] = {
  {"Create Moats and Wetlands", "Fog"}, {"Abundant Stream", "Create Moats and Wetlands"},
  {"Spoilage", "Abundant Stream"}, {"Flood", "Spoilage"}, {"Heavy Rain Storm", "Flood"},
  {"Flash Flood", "Heavy Rain Storm"}};

// The raising spells move the caster's own spells of a suit up; the lowering
// spells move the opponent's down. Earth Stops Water lowers a different suit
// for each player.
inline constexpr LinkSpell kLinkSpells[] = {
  {"Wind Vortex",             CastBy::Either,  Rewrites::Own,       kAirSuccessors},
  {"Wood Feeds Fire",         CastBy::Either,  Rewrites::Own,       kFireSuccessors},
  {"Earth produces Metal",    CastBy::Either,  Rewrites::Own,       kMetalSuccessors},
  {"Fire produces Ash",       CastBy::Either,  Rewrites::Own,       kAshRaises},
  {"Water Nourishes Wood",    CastBy::Either,  Rewrites::Own,       kWoodSuccessors},
  {"Metal Supports Water",    CastBy::Either,  Rewrites::Own,       kWaterSuccessors},
  {"Wind Erodes Earth",       CastBy::Either,  Rewrites::Opponents, kEarthLowers},
  {"Wood Blocks Air",         CastBy::Either,  Rewrites::Opponents, kAirLowers},
  {"Fire Melts Metal",        CastBy::Either,  Rewrites::Opponents, kMetalLowers},
  {"Water Extinguishes Fire", CastBy::Either,  Rewrites::Opponents, kFireLowers},
  {"Metal Cuts Wood",         CastBy::Either,  Rewrites::Opponents, kWoodLowers},
  {"Earth Stops Water",       CastBy::Player1, Rewrites::Opponents, kWoodLowers},
  {"Earth Stops Water",       CastBy::Player2, Rewrites::Opponents, kWaterLowers},
};
// clang-format on

// The row of a link spell for a caster's side (1 or 2), or null: a rogue
// caster plays for no side.
constexpr const LinkSpell* FindLinkSpell(std::string_view name, int side) {
  if (side != 1 && side != 2) return nullptr;
  for (const LinkSpell& l : kLinkSpells) {
    const bool serves = l.By == CastBy::Either || (l.By == CastBy::Player1 && side == 1) ||
                        (l.By == CastBy::Player2 && side == 2);
    if (serves && name == l.Name) return &l;
  }
  return nullptr;
}

// Every family's successors in one table: a power spell moves the caster's
// spells one step along it.
inline constexpr auto kSpellSuccessors = [] {
  constexpr std::span<const Rename> families[] = {kAirSuccessors,   kFireSuccessors,
                                                  kMetalSuccessors, kEarthSuccessors,
                                                  kWoodSuccessors,  kWaterSuccessors};
  std::array<Rename, std::size(kAirSuccessors) + std::size(kFireSuccessors) +
                         std::size(kMetalSuccessors) + std::size(kEarthSuccessors) +
                         std::size(kWoodSuccessors) + std::size(kWaterSuccessors)>
      all{};
  size_t n = 0;
  for (std::span<const Rename> family : families)
    for (const Rename& r : family) all[n++] = r;
  return all;
}();

}  // namespace qm
