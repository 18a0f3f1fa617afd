/*
 * Tests how a caster code maps to the kingdom a spell strikes and to the caster's number, and what
 * ShowSpellEffect does with a spell. It writes the caption and description, applies the resource
 * changes to the struck kingdom only and floors them at zero, and either shows the spell box or
 * places and plays the movie. It then refreshes the figures on screen. The fixture gives both
 * kingdoms equal figures, and Effect builds a spell with a chosen target, caster and presentation.
 */
#include "spells/spell_effect.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_platform.h"

namespace qm {
namespace {

struct TargetCase {
  int code, self, target, number;
};

// Code 1 strikes kingdom 1 only when the self flag is -1; any other flag, even 5, strikes kingdom
// 2. Codes 2 and 3 work the other way round. Codes -1 and -2 strike kingdoms 1 and 2 whatever the
// flag. Codes 0, 4 and -3 strike none. CasterNumber maps 3 to 2 and any unknown code to 0.
TEST(SpellTargetTest, EachCasterCodeStrikesItsKingdom) {
  // The number is the same for both self flags; 0 stands for "none".
  const TargetCase cases[] = {
      {1, -1, 1, 1},   {1, 0, 2, 1},    {1, 5, 2, 1},    {2, -1, 2, 2},  {2, 0, 1, 2},
      {3, -1, 2, 2},   {3, 0, 1, 2},    {-1, -1, 1, -1}, {-1, 0, 1, -1}, {-2, -1, 2, -2},
      {-2, 0, 2, -2},  {0, -1, 0, 0},   {0, 0, 0, 0},    {4, -1, 0, 0},  {-3, 0, 0, 0},
  };
  for (const TargetCase& c : cases) {
    EXPECT_EQ(SpellTarget(c.code, c.self), c.target) << c.code << " " << c.self;
    EXPECT_EQ(CasterNumber(c.code), c.number) << c.code;
  }
}

struct ShowSpellEffectTest : test::GameFixture, ::testing::Test {
  // These are references into the game state, so assigning k1 or k2 changes the kingdoms
  // ShowSpellEffect works on.
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;
  void SetUp() override {
    k1 = KingdomState{.Army = 1, .ArmyFactor = 1, .People = 10, .Weapons = 3, .Grain = 10, .Wealth = 10};
    k2 = k1;
  }
  SpellEffect Effect(int target, int caster, Presentation mode = Presentation::Box) {
    SpellEffect e;
    e.Name = "Gale";
    e.Description = "A wind";
    e.Target = target;
    e.Caster = caster;
    e.Mode = mode;
    e.Movie = "gale 1.swf";
    return e;
  }
};

// Positive casters get a line break before the spell name. Negative casters get the rogue wording
// with no space before the name.
TEST_F(ShowSpellEffectTest, CaptionNamesTheCaster) {
  struct {
    int caster;
    const char* caption;
  } const cases[] = {
      {1, "Player1 casts \r\nGale"},
      {2, "Player2 casts \r\nGale"},
      {3, "Player3 casts \r\nGale"},
      {-1, "Player-1 Kingdom is struck by a rogueGale"},
      {-2, "Player-2 Kingdom is struck by a rogueGale"},
  };
  for (const auto& c : cases) {
    ShowSpellEffect(game, Effect(1, c.caster));
    EXPECT_EQ(w.SpellName.Text, c.caption) << c.caster;
    EXPECT_EQ(w.SpellDesc.Text, "A wind");
  }
}

TEST_F(ShowSpellEffectTest, UnknownCasterKeepsTheCaptionButWritesTheDescription) {
  // The first call sets a valid caption. The unknown codes must leave it unchanged, while still
  // writing their own descriptions and opening the box.
  ShowSpellEffect(game, Effect(2, 2));
  for (int caster : {0, 4, -3}) {
    SpellEffect e = Effect(2, caster);
    const std::string description = "Other text " + std::to_string(caster);
    e.Description = description;
    ShowSpellEffect(game, e);
    EXPECT_EQ(w.SpellName.Text, "Player2 casts \r\nGale");
    EXPECT_EQ(w.SpellDesc.Text, e.Description);
    EXPECT_TRUE(w.SpellBox.Visible);
    EXPECT_EQ(s.SpellBusy, 1);
  }
}

// Worked example on kingdom 2: people 2-5 would be -3 and is floored to 0, grain 10-3=7, weapons
// 3+4=7, wealth 10-10=0. Kingdom 1 keeps its values.
TEST_F(ShowSpellEffectTest, ChangesStrikeOnlyTheTargetAndFloorAtZero) {
  k2.People = 2;
  SpellEffect e = Effect(2, 1);
  e.People = -5;
  e.Grain = -3;
  e.Weapons = 4;
  e.Wealth = -10;
  ShowSpellEffect(game, e);
  EXPECT_EQ(k2.People, 0);  // not -3
  EXPECT_EQ(k2.Grain, 7);
  EXPECT_EQ(k2.Weapons, 7);
  EXPECT_EQ(k2.Wealth, 0);
  EXPECT_EQ(k1.People, 10);
  EXPECT_EQ(k1.Grain, 10);
}

// The struck kingdom's negative figures are floored even when every change is zero. Kingdom 2,
// which is not struck, keeps its -3.
TEST_F(ShowSpellEffectTest, NegativeFiguresAreFlooredEvenWithoutAChange) {
  k1.People = -3;
  k1.Grain = -1;
  k1.Weapons = 0;
  k1.Wealth = -7;
  k2.People = -3;
  ShowSpellEffect(game, Effect(1, 1));
  EXPECT_EQ(k1.People, 0);
  EXPECT_EQ(k1.Grain, 0);
  EXPECT_EQ(k1.Weapons, 0);
  EXPECT_EQ(k1.Wealth, 0);
  EXPECT_EQ(k2.People, -3);  // not struck
}

// With target 0 nothing is changed or floored, yet the box opens and SpellBusy is set, so playback
// still waits for a click.
TEST_F(ShowSpellEffectTest, NoKingdomStruckChangesNothingButTheBoxStillWaits) {
  k1.People = -3;
  SpellEffect e = Effect(0, 1);
  e.Grain = -5;
  ShowSpellEffect(game, e);
  EXPECT_EQ(k1.People, -3);
  EXPECT_EQ(k1.Grain, 10);
  EXPECT_EQ(k2.Grain, 10);
  EXPECT_TRUE(w.SpellBox.Visible);
  EXPECT_EQ(s.SpellBusy, 1);
}

// A kingdom movie with no valid kingdom, here 3, hides the movie, shows no box and leaves
// SpellBusy at 0.
TEST_F(ShowSpellEffectTest, MovieWithoutAKingdomLeavesNothingToWaitFor) {
  w.SpellEarthTideEffect.Visible = true;
  ShowSpellEffect(game, Effect(3, 1, Presentation::KingdomMovie));
  EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
  EXPECT_FALSE(w.SpellBox.Visible);
  EXPECT_EQ(s.SpellBusy, 0);
}

struct Placement {
  int target;
  Presentation mode;
  int offset;
  double left, top, width, height;
};

// Kingdom 1's movie sits at 675,1180 and kingdom 2's at 5800,4780, with slightly different
// heights. The board movie uses 1500,1500 at 8000x6000 for either target. LeftOffset is added to
// Left, for example 675+45=720.
TEST_F(ShowSpellEffectTest, MoviePlacesOverTheStruckKingdomOrTheBoard) {
  const Placement cases[] = {
      {1, Presentation::KingdomMovie, 0, 675, 1180, 5365, 3088},
      {1, Presentation::KingdomMovie, 45, 720, 1180, 5365, 3088},
      {2, Presentation::KingdomMovie, 0, 5800, 4780, 5365, 3085},
      {2, Presentation::KingdomMovie, 45, 5845, 4780, 5365, 3085},
      {1, Presentation::BoardMovie, 0, 1500, 1500, 8000, 6000},
      {2, Presentation::BoardMovie, 0, 1500, 1500, 8000, 6000},
      {2, Presentation::BoardMovie, 45, 1545, 1500, 8000, 6000},
  };
  for (const Placement& c : cases) {
    Control& m = w.SpellEarthTideEffect;
    // These are reset before each case so that Visible, Playing and FrameNum 1 can only have come
    // from the call under test.
    m.Visible = false;
    m.Playing = false;
    m.FrameNum = 9;
    s.SpellBusy = 0;
    SpellEffect e = Effect(c.target, 1, c.mode);
    e.LeftOffset = c.offset;
    ShowSpellEffect(game, e);
    EXPECT_EQ(m.Left, c.left) << c.target << " " << c.offset;
    EXPECT_EQ(m.Top, c.top);
    EXPECT_EQ(m.Width, c.width);
    EXPECT_EQ(m.Height, c.height);
    EXPECT_EQ(m.Movie, "/opt/quillmere/work/gale 1.swf");
    EXPECT_TRUE(m.Visible);
    EXPECT_TRUE(m.Playing);
    EXPECT_EQ(m.FrameNum, 1);
    EXPECT_FALSE(w.SpellBox.Visible);
    EXPECT_EQ(s.SpellBusy, 1);
  }
}

TEST_F(ShowSpellEffectTest, BoxModeShowsTheBoxAndHidesAMovieLeftUp) {
  w.SpellEarthTideEffect.Visible = true;
  w.SpellContinue.Visible = false;
  // The copy lets the test show that box mode only hides the leftover movie; it does not move it
  // or change its file.
  const Control before = w.SpellEarthTideEffect;
  ShowSpellEffect(game, Effect(2, 1));
  EXPECT_TRUE(w.SpellBox.Visible);
  EXPECT_TRUE(w.SpellContinue.Visible);
  EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
  EXPECT_EQ(w.SpellEarthTideEffect.Left, before.Left);
  EXPECT_EQ(w.SpellEarthTideEffect.Movie, before.Movie);
  EXPECT_EQ(s.SpellBusy, 1);
}

// Expected text: army is Army×ArmyFactor×10+ArmyBonus, so 10×3×10+8=308, and for kingdom 2,
// 1×0×10+2=2. People, grain and weapons are shown times ten, grain after the +1 as 60. Wealth is
// shown as it stands.
TEST_F(ShowSpellEffectTest, RefreshShowsTheArmyWithFactorAndBonus) {
  k1 = KingdomState{.Army = 10, .ArmyFactor = 3, .ArmyBonus = 8, .People = 4, .Weapons = 2,
                    .Grain = 5, .Wealth = 6};
  k2.ArmyFactor = 0;
  k2.ArmyBonus = 2;
  SpellEffect e = Effect(1, 1);
  e.Grain = 1;
  ShowSpellEffect(game, e);
  EXPECT_EQ(w.txtPlayer1Army.Text, "308");
  EXPECT_EQ(w.txtPlayer1Grain.Text, "60");
  EXPECT_EQ(w.txtPlayer1Wealth.Text, "6");
  EXPECT_EQ(w.txtPlayer1Weapons.Text, "20");
  EXPECT_EQ(w.txtPlayer1People.Text, "40");
  EXPECT_EQ(w.txtPlayer2Army.Text, "2");
  EXPECT_EQ(w.txtPlayer2People.Text, "100");
}

}  // namespace
}  // namespace qm
