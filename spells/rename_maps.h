#pragma once
// The fixed renames of queued spells: the link spells' maps and the
// successor of each spell that a power spell strengthens.
#include <span>
#include <string_view>

#include "spells/spell_queue_rewrite.h"

namespace qm {

// Which casters a link spell's row serves.
enum class CastBy { Either, Player1, Player2 };

// Whose queued spells the row moves: the caster's side or the opponent's.
enum class Rewrites { Own, Opponents };

constexpr int kMaxLinkPairs = 7;

// One link spell: its name, the casters the row serves, whose spells it
// moves, and its map in test order (unused pairs stay null).
struct LinkSpell {
  const char* Name;
  CastBy By;
  Rewrites Which;
  Rename Map[kMaxLinkPairs];

  constexpr std::span<const Rename> Pairs() const {
    size_t n = 0;
    while (n < kMaxLinkPairs && Map[n].From != nullptr) ++n;
    return {Map, n};
  }
};

// The raising spells move the caster's own spells of a suit up; the lowering
// spells move the opponent's down. Earth Stops Water lowers a different suit
// for each player.
// clang-format off
inline constexpr LinkSpell kLinkSpells[] = {
  {"Wind Vortex", CastBy::Either, Rewrites::Own, {
    {"Wind Erodes Earth", "Persistent Winds"}, {"Thunder Storm", "Tornado"}, {"Gale", "Tornado"},
    {"Control Weather", "Blizzard"}, {"Whirlwind", "Blizzard"}}},
  {"Wood Feeds Fire", CastBy::Either, Rewrites::Own, {
    {"Forest Fire", "Forge Fire"}, {"Forge Fire", "Granary Burning"},
    {"Granary Burning", "City Burning"}, {"City Burning", "Wall of Fire"},
    {"Wall of Fire", "Fire In the Hearts"}, {"Fire In the Hearts", "Drought"}}},
  {"Earth produces Metal", CastBy::Either, Rewrites::Own, {
    {"Metal Cuts Wood", "Metal Forge"}, {"Metal Forge", "Gold in the Rivers"},
    {"Gold in the Rivers", "Shatter Steel"}, {"Shatter Steel", "Discover Mines"},
    {"Discover Mines", "Walls of Steel"}, {"Walls of Steel", "Iron Knight"},
    {"Iron Knight", "Negate All Enemy Magic"}}},
  {"Fire produces Ash", CastBy::Either, Rewrites::Own, {
    {"Earth Stops Water", "Fortify"}, {"Fortify", "Rich Earth"}, {"Rich Earth", "Discover Mines"},
    {"Discover Mines", "Mountain"}, {"Mountain", "Earth Tide"}, {"Earth Tide", "Golem"},
    {"Golem", "Earthquake"}}},
  {"Water Nourishes Wood", CastBy::Either, Rewrites::Own, {
    {"Wood Blocks Air", "Weeds"}, {"Weeds", "Quicken Growth"}, {"Quicken Growth", "Wooden Arrows"},
    {"Wooden Arrows", "Tangle Vine"}, {"Tangle Vine", "Dense Forest"},
    {"Dense Forest", "Branch Soldier"}, {"Branch Soldier", "Woodland Aid"}}},
  {"Metal Supports Water", CastBy::Either, Rewrites::Own, {
    {"Water Extinguishes Fire", "Fog"}, {"Fog", "Create Moats and Wetlands"},
    {"Create Moats and Wetlands", "Abundant Stream"}, {"Abundant Stream", "Spoilage"},
    {"Spoilage", "Flood"}, {"Flood", "Heavy Rain Storm"}, {"Heavy Rain Storm", "Flash Flood"}}},
  {"Wind Erodes Earth", CastBy::Either, Rewrites::Opponents, {
    {"Fortify", "Earth Stops Water"}, {"Rich Earth", "Fortify"}, {"Discover Mines", "Rich Earth"},
    {"Mountain", "Discover Mines"}, {"Golem", "Mountain"}, {"Earthquake", "Golem"}}},
  {"Wood Blocks Air", CastBy::Either, Rewrites::Opponents, {
    {"Gale", "Thunder Storm"}, {"Control Weather", "Gale"}, {"Whirlwind", "Control Weather"},
    {"Persistent Winds", "Whirlwind"}, {"Tornado", "Persistent Winds"}, {"Blizzard", "Tornado"}}},
  {"Fire Melts Metal", CastBy::Either, Rewrites::Opponents, {
    {"Gold in the Rivers", "Metal Forge"}, {"Shatter Steel", "Gold in the Rivers"},
    {"Discover Mines", "Shatter Steel"}, {"Walls of Steel", "Discover Mines"},
    {"Iron Knight", "Walls of Steel"}, {"Negate All Enemy Magic", "Iron Knight"}}},
  {"Water Extinguishes Fire", CastBy::Either, Rewrites::Opponents, {
    {"Forge Fire", "Forest Fire"}, {"Granary Burning", "Forge Fire"},
    {"City Burning", "Granary Burning"}, {"Wall of Fire", "City Burning"},
    {"Fire In the Hearts", "Wall of Fire"}, {"Drought", "Fire In the Hearts"}}},
  {"Metal Cuts Wood", CastBy::Either, Rewrites::Opponents, {
    {"Quicken Growth", "Weeds"}, {"Wooden Arrows", "Quicken Growth"},
    {"Tangle Vine", "Wooden Arrows"}, {"Dense Forest", "Tangle Vine"},
    {"Branch Soldier", "Dense Forest"}, {"Woodland Aid", "Branch Soldier"}}},
  {"Earth Stops Water", CastBy::Player1, Rewrites::Opponents, {
    {"Quicken Growth", "Weeds"}, {"Wooden Arrows", "Quicken Growth"},
    {"Tangle Vine", "Wooden Arrows"}, {"Dense Forest", "Tangle Vine"},
    {"Branch Soldier", "Dense Forest"}, {"Woodland Aid", "Branch Soldier"}}},
  {"Earth Stops Water", CastBy::Player2, Rewrites::Opponents, {
    {"Create Moats and Wetlands", "Fog"}, {"Abundant Stream", "Create Moats and Wetlands"},
    {"Spoilage", "Abundant Stream"}, {"Flood", "Spoilage"}, {"Heavy Rain Storm", "Flood"},
    {"Flash Flood", "Heavy Rain Storm"}}},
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

// The next stronger spell of each family. A name stands at most once on the
// left, so the order of the rows does not matter. "Discover Mines" always
// continues on the metal family.
// clang-format off
inline constexpr Rename kSpellSuccessors[] = {
  // Air
  {"Wind Erodes Earth", "Persistent Winds"},
  {"Thunder Storm", "Tornado"},
  {"Gale", "Tornado"},
  {"Control Weather", "Blizzard"},
  {"Whirlwind", "Blizzard"},
  // Fire
  {"Forest Fire", "Forge Fire"},
  {"Forge Fire", "Granary Burning"},
  {"Granary Burning", "City Burning"},
  {"City Burning", "Wall of Fire"},
  {"Wall of Fire", "Fire In the Hearts"},
  {"Fire In the Hearts", "Drought"},
  // Metal
  {"Metal Cuts Wood", "Metal Forge"},
  {"Metal Forge", "Gold in the Rivers"},
  {"Gold in the Rivers", "Shatter Steel"},
  {"Shatter Steel", "Discover Mines"},
  {"Discover Mines", "Walls of Steel"},
  {"Walls of Steel", "Iron Knight"},
  {"Iron Knight", "Negate All Enemy Magic"},
  // Earth
  {"Earth Stops Water", "Fortify"},
  {"Fortify", "Rich Earth"},
  {"Rich Earth", "Discover Mines"},
  {"Mountain", "Earth Tide"},
  {"Earth Tide", "Golem"},
  {"Golem", "Earthquake"},
  // Wood
  {"Wood Blocks Air", "Weeds"},
  {"Weeds", "Quicken Growth"},
  {"Quicken Growth", "Wooden Arrows"},
  {"Wooden Arrows", "Tangle Vine"},
  {"Tangle Vine", "Dense Forest"},
  {"Dense Forest", "Branch Soldier"},
  {"Branch Soldier", "Woodland Aid"},
  // Water
  {"Water Extinguishes Fire", "Fog"},
  {"Fog", "Create Moats and Wetlands"},
  {"Create Moats and Wetlands", "Abundant Stream"},
  {"Abundant Stream", "Spoilage"},
  {"Spoilage", "Flood"},
  {"Flood", "Heavy Rain Storm"},
  {"Heavy Rain Storm", "Flash Flood"},
};
// clang-format on

}  // namespace qm
