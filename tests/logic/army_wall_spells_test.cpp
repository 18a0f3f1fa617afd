/*
 * Tests how army and wall spells resolve through the spell-queue fixture. Resolve takes a spell
 * name and a caster code and changes a kingdom's army bonus, army factor or wall flag. It also
 * starts an announcement that holds SpellBusy at 1 until the movie says "clicked" or the test
 * clears it. Codes 1 and -1 act on kingdom 1; codes 2, 3 and -2 act on kingdom 2, the negative
 * ones being rogue casts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spell_queue_fixture.h"

namespace qm {
namespace {

struct ArmyWallSpellsTest : test::SpellQueueFixture, ::testing::Test {
  // Clears SpellBusy after each spell, as a dismissed announcement would, so every spell starts
  // with SpellBusy at 0.
  void CastAll(const std::vector<std::string>& spells, int code) {
    for (const std::string& spell : spells) {
      Resolve(spell, code);
      s.SpellBusy = 0;  // the player let it pass
    }
  }
};

// Bonuses add: Golem and Iron Knight give 8 each, so 16, and Woodland Aid brings that to 26.
// Factors are set, not multiplied: Fire In the Hearts leaves 3 and Fog leaves 2, so the last one
// cast decides, and two Fire In the Hearts still give 3.
TEST_F(ArmyWallSpellsTest, BonusesAddAndFactorsOverwriteOnTheCastersOwnKingdom) {
  struct Case {
    std::vector<std::string> spells;
    int code;
    int own;  // the kingdom that should gain
    int bonus, factor;
  };
  const Case cases[] = {
      {{"Golem", "Iron Knight"}, 1, 1, 16, 1},
      {{"Golem", "Iron Knight", "Woodland Aid"}, 1, 1, 26, 1},
      {{"Branch Soldier"}, 2, 2, 8, 1},
      {{"Fire In the Hearts", "Fog"}, 1, 1, 0, 2},
      {{"Fog", "Fire In the Hearts"}, 1, 1, 0, 3},
      {{"Fire In the Hearts", "Fire In the Hearts"}, 3, 2, 0, 3},
      {{"Iron Knight"}, 3, 2, 8, 1},
      // A rogue army spell still helps the kingdom of the side that cast it.
      {{"Iron Knight"}, -2, 2, 8, 1},
      {{"Woodland Aid", "Fog"}, -1, 1, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.spells) + " by code " + std::to_string(c.code));
    // Both kingdoms are reset before every case, since state carries over from the case before.
    for (KingdomState* k : {&k1, &k2}) {
      k->ArmyFactor = 1;
      k->ArmyBonus = 0;
    }
    CastAll(c.spells, c.code);
    const KingdomState& own = s.Kingdom(c.own);
    // 3 - own names the other kingdom: 1 gives 2 and 2 gives 1.
    const KingdomState& other = s.Kingdom(3 - c.own);
    EXPECT_EQ(own.ArmyBonus, c.bonus);
    EXPECT_EQ(own.ArmyFactor, c.factor);
    EXPECT_EQ(other.ArmyBonus, 0);
    EXPECT_EQ(other.ArmyFactor, 1);
    EXPECT_EQ(s.WallFlags(1), 0);
    EXPECT_EQ(s.WallFlags(2), 0);
  }
}

// The army box text during the announcement differs from the text after "clicked". ArmyBonus stays
// 8 after the click, and the click clears SpellBusy.
TEST_F(ArmyWallSpellsTest, ArmyBoxShowsTheBonusDuringTheAnnouncementAndLosesItOnClicked) {
  k1.Army = 10;
  Resolve("Golem", 1);
  EXPECT_EQ(w.txtPlayer1Army.Text, "108");
  EXPECT_EQ(s.SpellBusy, 1);
  EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
  MovieSays("clicked");
  EXPECT_EQ(w.txtPlayer1Army.Text, "100");
  EXPECT_EQ(k1.ArmyBonus, 8);
  EXPECT_EQ(s.SpellBusy, 0);
}

TEST_F(ArmyWallSpellsTest, EachSpellAnnouncesItselfInItsOwnWay) {
  struct Case {
    std::string spell;
    int code;
    std::string movie;  // "" for the spell box
    double left, top, width, height;
    std::string caption, description;
  };
  const Case cases[] = {
      {"Golem", 3, "golem 6.swf", 5800, 4780, 5365, 3085, "Player2 casts \r\nGolem", "Golem"},
      {"Iron Knight", 1, "ironk1.swf", 675, 1180, 5365, 3088, "Player1 casts \r\nIron Knight",
       "Iron Knight"},
      // Branch Soldier plays over the whole board, whoever casts it.
      {"Branch Soldier", 1, "tree man 6.swf", 1500, 1500, 8000, 6000,
       "Player1 casts \r\nBranch Soldier", "Branch Soldier"},
      {"Branch Soldier", 3, "tree man 6.swf", 1500, 1500, 8000, 6000,
       "Player2 casts \r\nBranch Soldier", "Branch Soldier"},
      {"Wall of Fire", 1, "wall firebuild.swf", 675, 1180, 5365, 3088,
       "Player1 casts \r\nWall of Fire", "Walls of Fire"},
      {"Mountain", -2, "mountian.swf", 5800, 4780, 5365, 3085,
       "Player-2 Kingdom is struck by a rogueMountain", "Mountain"},
      {"Persistent Winds", 2, "pwind.swf", 5800, 4780, 5365, 3085,
       "Player2 casts \r\nPersistent Winds", "Persistent Winds"},
      {"Woodland Aid", 1, "", 0, 0, 0, 0, "Player1 casts \r\nWoodland Aid",
       "The creatures of the forest have agreed to aid you in any battle."},
      {"Fog", 3, "", 0, 0, 0, 0, "Player2 casts \r\nFog",
       "You fill the air with fog. You control the fog to hide your forces and to blind your "
       "opponent's. You have a tactical advantage."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code));
    // Both displays are hidden and the movie is cleared, so a leftover from the previous case
    // cannot pass the checks.
    w.SpellBox.Visible = false;
    w.SpellEarthTideEffect.Visible = false;
    w.SpellEarthTideEffect.Movie.clear();
    Resolve(c.spell, c.code);
    EXPECT_EQ(s.SpellBusy, 1);
    EXPECT_EQ(w.SpellName.Text, c.caption);
    EXPECT_EQ(w.SpellDesc.Text, c.description);
    const Control& m = w.SpellEarthTideEffect;
    // An empty movie means the spell box announces the spell. Otherwise the box stays hidden and
    // the movie shows at the given place and size.
    if (c.movie.empty()) {
      EXPECT_TRUE(w.SpellBox.Visible);
      EXPECT_FALSE(m.Visible);
    } else {
      EXPECT_FALSE(w.SpellBox.Visible);
      EXPECT_TRUE(m.Visible);
      EXPECT_EQ(m.Movie, MovieFile(c.movie));
      EXPECT_EQ(m.Left, c.left);
      EXPECT_EQ(m.Top, c.top);
      EXPECT_EQ(m.Width, c.width);
      EXPECT_EQ(m.Height, c.height);
    }
    s.SpellBusy = 0;
  }
}

// A wall spell sets its own kingdom's flag to -1 and leaves the other flag at 0. Both kingdoms
// keep ArmyBonus 0 and ArmyFactor 1.
TEST_F(ArmyWallSpellsTest, WallsGoUpOnTheCastersOwnKingdomAndStay) {
  struct Case {
    std::string spell;
    int code;
    int wall1, wall2;
  };
  const Case cases[] = {
      {"Fortify", 1, -1, 0},
      {"Walls of Steel", 3, 0, -1},
      {"Create Moats and Wetlands", 2, 0, -1},
      {"Dense Forest", -1, -1, 0},
      {"Mountain", -2, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code));
    s.WallFlags(1) = 0;
    s.WallFlags(2) = 0;
    Resolve(c.spell, c.code);
    EXPECT_EQ(s.WallFlags(1), c.wall1);
    EXPECT_EQ(s.WallFlags(2), c.wall2);
    for (const KingdomState* k : {&k1, &k2}) {
      EXPECT_EQ(k->ArmyBonus, 0);
      EXPECT_EQ(k->ArmyFactor, 1);
    }
  }
}

// Once the first wall is dismissed, a second wall spell plays its own movie again. InitKingdoms
// then keeps kingdom 1's raised wall.
TEST_F(ArmyWallSpellsTest, SecondWallPlaysAgainAndTheWallOutlivesANewGame) {
  Resolve("Fortify", 1);
  MovieSays("clicked");
  ASSERT_FALSE(w.SpellEarthTideEffect.Visible);
  Resolve("Persistent Winds", 1);
  EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
  EXPECT_TRUE(w.SpellEarthTideEffect.Playing);
  EXPECT_EQ(w.SpellEarthTideEffect.Movie, MovieFile("pwind.swf"));
  EXPECT_EQ(s.SpellBusy, 1);
  EXPECT_EQ(s.WallFlags(1), -1);
  InitKingdoms(s);
  EXPECT_EQ(s.WallFlags(1), -1);
  EXPECT_EQ(s.WallFlags(2), 0);
}

// Code 3 acts on kingdom 2: its negative Grain and Wealth are raised to 0, while kingdom 1's Grain
// of -3 is left alone.
TEST_F(ArmyWallSpellsTest, AnnouncementFloorsTheOwnKingdomsResources) {
  k2.Grain = -3;
  k2.Wealth = -1;
  k1.Grain = -3;
  Resolve("Walls of Steel", 3);
  EXPECT_EQ(k2.Grain, 0);
  EXPECT_EQ(k2.Wealth, 0);
  EXPECT_EQ(k2.People, 10);
  EXPECT_EQ(k1.Grain, -3);
}

}  // namespace
}  // namespace qm
