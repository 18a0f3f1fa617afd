/*
 * Carries out the spells whose whole effect is a fixed change to one kingdom's four resources,
 * shown in the spell box or as a movie over the struck kingdom. Each row of kRows holds a spell's
 * name, the kingdom it strikes, its four changes and how it is shown. ResourceSpells gives each
 * row a branch, and every branch runs CastResourceSpell. On a cast, RowOf finds the row by exact
 * name and current season, and CastResourceSpell copies it into a SpellEffect for ShowSpellEffect
 * to present and apply. Growth has two rows with the same name, and the season decides which one
 * applies.
 */
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "spells/branch_list.h"
#include "spells/resolve_spell.h"
#include "spells/spell_effect.h"

namespace qm {

namespace {

// Growth is the one spell whose effect follows the season: a Spring row and a
// row for every other season. Late Frost keeps its Spring effect all year.
enum class When { Any, Spring, NotSpring };

// A spell whose whole effect is a change of one kingdom's resources.
struct ResourceRow {
  // Must equal the queued name exactly. A name may appear twice only if the rows' seasons never
  // overlap, because RowOf returns the first row that fits.
  const char* Name;
  int Struck;                          // kSelf the caster's own kingdom, kOther the other
  int People, Grain, Weapons, Wealth;  // changes, stored units
  Presentation Mode;                   // the box, or a movie over the struck kingdom
  const char* Movie;                   // movie spells: its file in the movie folder
  int LeftOffset;                      // movie spells: twips added to the movie's Left
  const char* Description;             // box spells; a movie spell shows its name again
  // Every row except Growth's two uses Any. RowOf skips a row whose season test fails for the
  // current season.
  When Season;
};

// Short aliases keep each table row on one line.
constexpr Presentation kBox = Presentation::Box;
constexpr Presentation kMovie = Presentation::KingdomMovie;
constexpr When Any = When::Any;
constexpr When Spring = When::Spring;
constexpr When NotSpring = When::NotSpring;

// Texts are the game's own, spelling and trailing blanks included.
// clang-format off
constexpr ResourceRow kRows[] = {
//   name, struck, people, grain, weapons, wealth, mode, movie, offset, description, season
    {"Gale", kOther, 0, -3, 0, 0, kMovie, "gale 1.swf", 0, nullptr, Any},
    {"Blizzard", kOther, -7, -3, 0, 0, kMovie, "blizzard 2.swf", 45, nullptr, Any},
    {"Tangle Vine", kOther, -3, -2, 0, 0, kMovie, "tangle vine  2.swf", 0, nullptr, Any},
    {"Earth Tide", kOther, -4, 0, 0, -1, kMovie, "earth tide 3.swf", 0, nullptr, Any},
    {"Earthquake", kOther, -6, 0, 0, -2, kMovie, "eq 2.swf", 0, nullptr, Any},
    {"Forest Fire", kOther, 0, -2, 0, 0, kMovie, "fire 8.swf", 0, nullptr, Any},
    {"Granary Burning", kOther, 0, -4, 0, 0, kMovie, "fire 8.swf", 0, nullptr, Any},
    {"City Burning", kOther, -3, -1, 0, -1, kMovie, "fire 8.swf", 0, nullptr, Any},
    {"Drought", kOther, -2, -8, 0, 0, kMovie, "drought 1.swf", 0, nullptr, Any},
    {"Flood", kOther, -2, -3, 0, -1, kMovie, "flood 4.swf", 0, nullptr, Any},
    {"Heavy Rain Storm", kOther, 0, -4, 0, -2, kMovie, "heavy rain 4.swf", 45, nullptr, Any},
    {"Flash Flood", kOther, -3, -6, 0, -1, kMovie, "flash flood 4.swf", 0, nullptr, Any},
    {"Snow Storm", kOther, -4, 0, 0, 0, kMovie, "blizzard 2.swf", 45, nullptr, Any},
    {"Control Weather", kSelf, 0, 4, 0, 0, kBox, nullptr, 0,
     "Using the winds you help get rain and sunshine to the farmland, increase food production.", Any},
    {"Weeds", kOther, 0, -2, 0, 0, kBox, nullptr, 0,
     "You overhear a traveler in the tavern talking about the weed problem your opponent is having. You suppress a laugh.", Any},
    {"Quicken Growth", kSelf, 0, 3, 0, 0, kBox, nullptr, 0,
     "Plants grow quickly and well. This increase you food supply.", Any},
    {"Wooden Arrows", kSelf, 0, 0, 2, 0, kBox, nullptr, 0,
     "Trees and plants grow themselves into useful shapes. This increase you weapon cache.", Any},
    {"Harden Earth", kOther, 0, -1, 0, 0, kBox, nullptr, 0,
     "A traveling merchant meantions that the other kingdom has had some trouble farming. You exchange winks", Any},
    {"Rich Earth", kSelf, 0, 3, 0, 0, kBox, nullptr, 0,
     "Your farmers report that the ground is much darker and richer then in years past", Any},
    {"Torches", kSelf, 0, 0, 0, 1, kBox, nullptr, 0,
     "You enchant a stock of wood, all the wood now takes longer to burn. This increase the amount of work that can be done, reduced costs and merchants are clamoring for your enchanted torchs to sell. You wealth increases.", Any},
    {"Forge Fire", kSelf, 0, 0, 2, 0, kBox, nullptr, 0,
     "Your BlackSmith reports that the forge fire this season seemed to runner hotter and required less bellowing. This gave him spare time to create weapons ", Any},
    {"Abundant Stream", kSelf, 0, 4, 0, 0, kBox, nullptr, 0,
     "Your fishing nets overflow with fish.", Any},
    {"Spoilage", kOther, 0, -5, 0, 0, kBox, nullptr, 0,
     "Water works it way into you opponent's grain stores, causing damage", Any},
    {"Metal Forge", kSelf, 0, 0, 2, 0, kBox, nullptr, 0,
     "Your BlackSmith reports that the metal that he worked with this season seemed to help forge itself. This gave him spare time to create weapons ", Any},
    {"Gold in the Rivers", kSelf, 0, 0, 0, 2, kBox, nullptr, 0,
     "You cast the spell and send your trusted Factor and his assistent to the river. He reports that the river glitered golden, and panning the river produced a sum of gold", Any},
    {"Shatter Steel", kOther, 0, 0, -3, 0, kBox, nullptr, 0,
     "You recieve a nasty note from your opponents Factor, It seems someone caused a stock of weapons to break.", Any},
    {"Discover Mines", kSelf, 0, 0, 0, 4, kBox, nullptr, 0,
     "After casting the spell, a shepard reports triping over a shiny rock. Excavating the area produced a sum of gold", Any},
    {"High Heat", kOther, -2, 0, 0, 0, kBox, nullptr, 0,
     "The sun beats down relentlessly on your opponent's kingdom.", Any},
    {"Deadly Heat", kOther, -4, 0, 0, 0, kBox, nullptr, 0,
     "The sun beats down relentlessly on your opponent's kingdom.", Any},
    {"Growth", kSelf, 0, 2, 0, 0, kBox, nullptr, 0,
     "Call on the Powers of Spring you increase your food supply", Spring},
    {"Growth", kSelf, 0, 4, 0, 0, kBox, nullptr, 0,
     "Call on the Powers of Summer you increase your food supply", NotSpring},
    {"Late Frost", kOther, 0, -2, 0, 0, kBox, nullptr, 0,
     "By misdirecting the Powers of Spring you damage your opponent's crops", Any},
    {"Early Spring", kSelf, 0, 4, 0, 0, kBox, nullptr, 0,
     "Call on the Powers of Spring you increase your food supply", Any},
    {"Fair", kSelf, 0, 0, 0, 1, kBox, nullptr, 0,
     "Call on the Powers of Summer you ensure that your fair is successful and profitable ", Any},
    {"Tournament", kSelf, 0, 0, 0, 2, kBox, nullptr, 0,
     "Call on the Powers of Summer you ensure that your tournament is successful and profitable ", Any},
    {"Harvest", kSelf, 0, 2, 0, 0, kBox, nullptr, 0,
     "Call on the Powers of Fall you increase your food supply", Any},
    {"Early Frost", kOther, 0, -4, 0, 0, kBox, nullptr, 0,
     "By misdirecting the Powers of Fall cause an earily frost, which harms you opponent's harvest", Any},
    {"Winter Festival", kSelf, 0, 0, 0, 1, kBox, nullptr, 0,
     "Call on the Powers of Winter you ensure that your Winter Festival is successful and profitable ", Any},
    {"Grand Winter Festival", kSelf, 0, 0, 0, 2, kBox, nullptr, 0,
     "Call on the Powers of Winter you ensure that your Grand Winter Festival is successful and profitable ", Any},

};
// clang-format on

bool InSeason(When when, int season) {
  // Season 1 is Spring here. For example, Growth cast in season 3 fails the Spring row and matches
  // the NotSpring row, so it adds 4 grain instead of 2.
  switch (when) {
    case When::Spring: return season == 1;
    case When::NotSpring: return season != 1;
    case When::Any: break;
  }
  // Any matches every season, and so does a value that no case names.
  return true;
}

// The rows' names with their lengths, measured once: most rows are passed
// over by their length alone.
constexpr auto kNames = [] {
  // Built at compile time. Entry i views row i's own literal, so an index into kNames is also an
  // index into kRows.
  std::array<std::string_view, std::size(kRows)> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kRows[i].Name;
  return names;
}();

// Returns null for any name no row holds, including a name that differs only in case or trailing
// blanks. "Growth" in season 1 returns the +2 row.
const ResourceRow* RowOf(std::string_view name, int season) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name && InSeason(kRows[i].Season, season)) return &kRows[i];
  return nullptr;
}

void CastResourceSpell(Game& game, const std::string& name, int casterCode) {
  const ResourceRow* row = RowOf(name, game.s.CurrentSeason);
  // An unmatched name shows nothing and changes nothing, and the spell wait is not set.
  if (row == nullptr) return;
  SpellEffect e;
  // The row's name is shown rather than the queued string, so the view points at the table's
  // literal, which outlasts the call.
  e.Name = row->Name;
  // Movie rows have no description, so their box text falls back to the spell's name.
  e.Description = row->Description != nullptr ? row->Description : row->Name;
  e.People = row->People;
  e.Grain = row->Grain;
  e.Weapons = row->Weapons;
  e.Wealth = row->Wealth;
  // SpellTarget turns the caster code and the row's kSelf or kOther into the struck player.
  // CasterNumber gives the player shown in the caption.
  e.Target = SpellTarget(casterCode, row->Struck);
  e.Caster = CasterNumber(casterCode);
  e.Mode = row->Mode;
  // Box rows leave Movie empty, since ShowSpellEffect only starts a movie in the movie modes.
  if (row->Movie != nullptr) e.Movie = row->Movie;
  // ShowSpellEffect adds this to the movie place's Left. For example, Blizzard's 45 moves its
  // movie 45 twips right.
  e.LeftOffset = row->LeftOffset;
  // Each resource is floored at 0 here. For example, Drought on a kingdom with 5 grain leaves 0,
  // not -3.
  ShowSpellEffect(game, e);
}

}  // namespace

// Growth's second row shares its first row's branch.
std::span<const SpellBranch> ResourceSpells() {
  // Static, so the table is built once and the returned span stays valid for the whole program.
  static constexpr auto kBranches = BranchesOf(kRows, &CastResourceSpell);
  return kBranches.All();
}

}  // namespace qm
