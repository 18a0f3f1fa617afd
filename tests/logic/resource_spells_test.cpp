/*
 * Checks the resource spells, whose whole effect is a change to one kingdom's people, grain,
 * weapons or wealth. The fixture resets both kingdoms to kFifty, resolves a spell by name and
 * caster code, and compares figures, captions and the movie control. The tests pin down which
 * kingdom each code strikes, the mirrored and rogue casts, exact figures for chosen spells, movie
 * placement, season dependence and the no-op for unknown names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "spells/resolve_spell.h"
#include "support/test_platform.h"

namespace qm {
namespace {

// The spells whose whole effect is a change of one kingdom's resources.
const std::set<std::string> kResourceNames = {
    "Gale", "Control Weather", "Blizzard", "Weeds", "Quicken Growth", "Wooden Arrows",
    "Tangle Vine", "Harden Earth", "Rich Earth", "Earth Tide", "Earthquake", "Torches",
    "Forest Fire", "Forge Fire", "Granary Burning", "City Burning", "Drought", "Abundant Stream",
    "Spoilage", "Flood", "Heavy Rain Storm", "Flash Flood", "Metal Forge", "Gold in the Rivers",
    "Shatter Steel", "Discover Mines", "High Heat", "Deadly Heat", "Growth", "Late Frost",
    "Early Spring", "Fair", "Tournament", "Harvest", "Early Frost", "Winter Festival",
    "Grand Winter Festival", "Snow Storm"};

// Start figures for both kingdoms. Same and Changed compare against these, so a change to a field
// Same ignores reads as no change.
constexpr KingdomState kFifty{.Army = 5, .ArmyFactor = 1, .People = 50, .Weapons = 50,
                              .Grain = 50, .Wealth = 50};

// Compares people, grain, weapons, wealth and army only; ArmyFactor and any other field are
// ignored.
bool Same(const KingdomState& a, const KingdomState& b) {
  return a.People == b.People && a.Grain == b.Grain && a.Weapons == b.Weapons &&
         a.Wealth == b.Wealth && a.Army == b.Army;
}

// Army is left out, so a spell that only moves the army leaves the sum unchanged.
int Sum(const KingdomState& k) { return k.People + k.Grain + k.Weapons + k.Wealth; }

struct ResourceSpellsTest : test::GameFixture, ::testing::Test {
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;
  void SetUp() override {
    k1 = kFifty;
    k2 = kFifty;
    // Season 2 matters because Growth's result depends on the season; see the Growth test below.
    s.CurrentSeason = 2;
  }
  void Reset() {
    k1 = kFifty;
    k2 = kFifty;
    s.SpellBusy = 0;
    w.SpellBox.Visible = false;
    w.SpellEarthTideEffect.Visible = false;
    w.SpellName.Text = "Spell";
    w.SpellDesc.Text = "Spell";
  }
  // Which kingdom changed: 0 none, 1, 2, or 3 for both.
  int Changed() { return (Same(k1, kFifty) ? 0 : 1) + (Same(k2, kFifty) ? 0 : 2); }
};

TEST_F(ResourceSpellsTest, TheResourceBranchesAreExactlyTheResourceSpells) {
  std::set<std::string> names;
  // insert(...).second is false for a repeated name, so a duplicate branch fails here before the
  // set comparison.
  for (const SpellBranch& b : ResourceSpells()) EXPECT_TRUE(names.insert(b.Name).second) << b.Name;
  EXPECT_EQ(names, kResourceNames);
}

// Every resource spell strikes one kingdom: harm the other's, help the
// caster's own; a rogue spell lands on its caster whatever it does.
TEST_F(ResourceSpellsTest, EveryResourceSpellHarmsTheOtherOrHelpsTheCaster) {
  for (const std::string& name : kResourceNames) {
    SCOPED_TRACE(name);
    Reset();
    ResolveSpell(game, name, 1);
    // Player 1's cast must change exactly one kingdom.
    ASSERT_TRUE(Changed() == 1 || Changed() == 2);
    // The kingdom that changed decides whether the spell harms. The sum check then requires a
    // harming spell to lower the total and a helping one not to.
    const bool harm = Changed() == 2;
    const KingdomState struck = harm ? k2 : k1;
    EXPECT_EQ(harm, Sum(struck) < Sum(kFifty));
    EXPECT_EQ(s.SpellBusy, 1);
    if (w.SpellBox.Visible) {
      EXPECT_EQ(w.SpellName.Text, "Player1 casts \r\n" + name);
      EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
      EXPECT_NE(w.SpellDesc.Text, name);
    } else {
      // A movie spell plays over the kingdom it strikes (only harm is shown by movie).
      EXPECT_TRUE(harm);
      EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
      // Player 1's harm plays over kingdom 2, whose movie position starts at left 5800 or more.
      EXPECT_GE(w.SpellEarthTideEffect.Left, 5800);
      EXPECT_EQ(w.SpellEarthTideEffect.Movie.rfind("/opt/quillmere/work/", 0), 0u);
      EXPECT_EQ(w.SpellDesc.Text, name);
    }

    // The computer's copy mirrors it onto the other kingdom.
    Reset();
    ResolveSpell(game, name, 3);
    // Code 3 must strike the kingdom opposite to player 1's target, by the same total.
    EXPECT_EQ(Changed(), harm ? 1 : 2);
    EXPECT_EQ(Sum(harm ? k1 : k2), Sum(struck));
    if (w.SpellBox.Visible) {
      EXPECT_EQ(w.SpellName.Text, "Player2 casts \r\n" + name);
    }

    // Rogue copies strike their caster.
    Reset();
    ResolveSpell(game, name, -1);
    // Code -1 lands on kingdom 1 and -2 on kingdom 2 whether the spell harms or helps, with the
    // same total as player 1's cast.
    EXPECT_EQ(Changed(), 1);
    EXPECT_EQ(Sum(k1), Sum(struck));
    Reset();
    ResolveSpell(game, name, -2);
    EXPECT_EQ(Changed(), 2);
    EXPECT_EQ(Sum(k2), Sum(struck));
    if (w.SpellBox.Visible) {
      EXPECT_EQ(w.SpellName.Text, "Player-2 Kingdom is struck by a rogue" + name);
    }
  }
}

struct Strike {
  const char* name;
  int code;
  KingdomState before;  // of the struck kingdom
  int struck;
  int people, grain, weapons, wealth;  // after
};

TEST_F(ResourceSpellsTest, ChosenSpellsLeaveTheseFigures) {
  // Figures are those after the spell. Drought by -2 on kFifty takes 2 people and 8 grain, giving
  // 48 and 42. On 5 grain the grain floors at 0, while people still drop from 10 to 8. Shatter
  // Steel by code 2 strikes kingdom 1 and takes its 2 weapons down to 0.
  const Strike cases[] = {
      // Drought on 5 grain: floored, and the people loss still applies.
      {"Drought", 1, {.People = 10, .Weapons = 1, .Grain = 5, .Wealth = 3}, 2, 8, 0, 1, 3},
      {"City Burning", 1, kFifty, 2, 47, 49, 50, 49},
      {"Early Frost", 1, kFifty, 2, 50, 46, 50, 50},
      {"Early Frost", 3, kFifty, 1, 50, 46, 50, 50},
      {"Drought", -2, kFifty, 2, 48, 42, 50, 50},
      {"Control Weather", -2, kFifty, 2, 50, 54, 50, 50},
      {"Shatter Steel", 2, {.People = 1, .Weapons = 2, .Grain = 1, .Wealth = 1}, 1, 1, 1, 0, 1},
      {"Blizzard", 3, kFifty, 1, 43, 47, 50, 50},
      {"Discover Mines", 1, kFifty, 1, 50, 50, 50, 54},
      {"Deadly Heat", 2, {.People = 4, .Grain = 2}, 1, 0, 2, 0, 0},
      {"Earthquake", 1, kFifty, 2, 44, 50, 50, 48},
  };
  for (const Strike& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
    Reset();
    // Fields left out of a designated initializer start at zero, so the Deadly Heat case strikes a
    // kingdom holding only 4 people and 2 grain.
    s.Kingdom(c.struck) = c.before;
    ResolveSpell(game, c.name, c.code);
    const KingdomState& k = s.Kingdom(c.struck);
    EXPECT_EQ(k.People, c.people);
    EXPECT_EQ(k.Grain, c.grain);
    EXPECT_EQ(k.Weapons, c.weapons);
    EXPECT_EQ(k.Wealth, c.wealth);
    // 3 - struck picks the other kingdom, which must keep every kFifty figure.
    EXPECT_TRUE(Same(s.Kingdom(3 - c.struck), kFifty));
  }
}

struct MovieCase {
  const char* name;
  int code;
  double left, top, height;
  const char* file;
};

TEST_F(ResourceSpellsTest, MovieSpellsPlayTheirFileOverTheStruckKingdom) {
  // Two placements appear. Over kingdom 2 the movie sits at top 4780 with height 3085. Over
  // kingdom 1 it sits at top 1180 with height 3088. Left is 5800 or 5845, and 675 or 720, by
  // spell. Codes 2 and 3 and rogue -1 all land on kingdom 1.
  const MovieCase cases[] = {
      {"Blizzard", 1, 5845, 4780, 3085, "blizzard 2.swf"},
      {"Blizzard", 3, 720, 1180, 3088, "blizzard 2.swf"},
      {"Snow Storm", 1, 5845, 4780, 3085, "blizzard 2.swf"},
      {"Heavy Rain Storm", -1, 720, 1180, 3088, "heavy rain 4.swf"},
      {"Gale", 1, 5800, 4780, 3085, "gale 1.swf"},
      {"Gale", 2, 675, 1180, 3088, "gale 1.swf"},
      {"Tangle Vine", 1, 5800, 4780, 3085, "tangle vine  2.swf"},
      {"Earthquake", 3, 675, 1180, 3088, "eq 2.swf"},
  };
  for (const MovieCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
    Reset();
    ResolveSpell(game, c.name, c.code);
    const Control& m = w.SpellEarthTideEffect;
    EXPECT_TRUE(m.Visible);
    EXPECT_FALSE(w.SpellBox.Visible);
    EXPECT_EQ(m.Left, c.left);
    EXPECT_EQ(m.Top, c.top);
    EXPECT_EQ(m.Width, 5365);
    EXPECT_EQ(m.Height, c.height);
    EXPECT_EQ(m.Movie, std::string("/opt/quillmere/work/") + c.file);
  }
}

TEST_F(ResourceSpellsTest, BoxTextsStandAsWritten) {
  ResolveSpell(game, "Forge Fire", 1);
  // Descriptions are compared character for character, so any change to a spell's text, spacing
  // included, breaks this test.
  EXPECT_EQ(w.SpellDesc.Text,
            "Your BlackSmith reports that the forge fire this season seemed to runner hotter and "
            "required less bellowing. This gave him spare time to create weapons ");
  ResolveSpell(game, "Spoilage", 1);
  EXPECT_EQ(w.SpellDesc.Text, "Water works it way into you opponent's grain stores, causing damage");
}

TEST_F(ResourceSpellsTest, GrowthFollowsTheSeasonAndLateFrostDoesNot) {
  for (int season : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(season);
    s.CurrentSeason = static_cast<int16_t>(season);
    Reset();
    ResolveSpell(game, "Growth", 1);
    // Season 1 gives 2 grain with the Spring text. Every other value, 0 included, gives 4 with the
    // Summer text.
    EXPECT_EQ(k1.Grain, season == 1 ? 52 : 54);
    EXPECT_EQ(w.SpellDesc.Text, season == 1
                                    ? "Call on the Powers of Spring you increase your food supply"
                                    : "Call on the Powers of Summer you increase your food supply");
    EXPECT_EQ(Sum(k2), Sum(kFifty));

    Reset();
    ResolveSpell(game, "Late Frost", 1);
    // Late Frost takes 2 of kingdom 2's grain with the Spring text in every season.
    EXPECT_EQ(k2.Grain, 48);
    EXPECT_EQ(w.SpellDesc.Text,
              "By misdirecting the Powers of Spring you damage your opponent's crops");
    EXPECT_EQ(Sum(k1), Sum(kFifty));
  }
}

TEST_F(ResourceSpellsTest, NamesWithoutABranchDoNothing) {
  // Matching is exact. A difference in case, a leading or trailing space, the empty name and
  // non-resource spells all miss.
  const char* names[] = {"",         "Sight",          "Spy",       "Clear Sight",
                         "Dark Spy", "Enhanced Sight", "Shadow Spy", "Metal supports Water",
                         "Gale ",    "gale",           " Gale",      "Text2"};
  for (int busy : {0, 1}) {
    for (const char* name : names) {
      SCOPED_TRACE(std::string("\"") + name + "\"");
      Reset();
      s.SpellBusy = static_cast<int16_t>(busy);
      s.ChosenKingdom = 1;
      ResolveSpell(game, name, 1);
      // A miss still sets ChosenKingdom to -1, while SpellBusy, both kingdoms and the box stay as
      // they were.
      EXPECT_EQ(s.ChosenKingdom, -1);
      EXPECT_EQ(s.SpellBusy, busy);
      EXPECT_EQ(Changed(), 0);
      EXPECT_FALSE(w.SpellBox.Visible);
      EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
      EXPECT_EQ(w.SpellName.Text, "Spell");
    }
  }
}

}  // namespace
}  // namespace qm
