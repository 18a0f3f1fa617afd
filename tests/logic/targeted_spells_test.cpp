/*
 * Resolves the spells that aim at a kingdom through SpellQueueFixture's Resolve. Each test checks
 * where the effect movie plays, which kingdom's figures change and which figure boxes get
 * rewritten. Thunder Storm and Rain wait for a press on the kingdom chooser, scripted ahead
 * through platform.Actions. Whirlwinds wait for words sent from the movie by MovieSays: an offer
 * word picks a target and "clicked" strikes it. The boxes start as "untouched", so Written can
 * name exactly the ones a spell refreshed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spell_queue_fixture.h"

namespace qm {
namespace {

// SetUp marks all ten figure boxes "untouched". Tests that loop rewrite the mark, so each cast is
// judged alone.
struct TargetedSpellsTest : test::SpellQueueFixture, ::testing::Test {
  void SetUp() override { WriteBoxes("untouched"); }
  void WriteBoxes(const std::string& text) {
    for (Control* c : Boxes()) c->Text = text;
  }
  std::vector<Control*> Boxes() {
    return {&w.txtPlayer1Grain, &w.txtPlayer1Wealth, &w.txtPlayer1Weapons, &w.txtPlayer1Army,
            &w.txtPlayer1People, &w.txtPlayer2Grain, &w.txtPlayer2Wealth, &w.txtPlayer2Weapons,
            &w.txtPlayer2Army, &w.txtPlayer2People};
  }
  // The boxes that no longer read "untouched".
  std::vector<std::string> Written() {
    std::vector<std::string> names;
    for (Control* c : Boxes())
      if (c->Text != "untouched") names.push_back(c->Name);
    return names;
  }
  // Checks the rectangle of the single movie control that every effect in these tests plays in.
  void ExpectPlace(double left, double top, double width, double height) {
    const Control& m = w.SpellEarthTideEffect;
    EXPECT_EQ(m.Left, left);
    EXPECT_EQ(m.Top, top);
    EXPECT_EQ(m.Width, width);
    EXPECT_EQ(m.Height, height);
  }
  // The player picks a kingdom when the spell next waits.
  void WillPress(double x) {
    platform.Actions.push_back([this, x] {
      EXPECT_TRUE(w.ChooseK.Visible);
      PressChooser(x);
    });
  }
  // Compares the seven figures a strike may change, leaving out Newcomers and MarchStrength. It is
  // static so the closing test, which builds its own fixtures, can call it.
  static bool SameFigures(const KingdomState& a, const KingdomState& b) {
    return a.Army == b.Army && a.ArmyFactor == b.ArmyFactor && a.ArmyBonus == b.ArmyBonus &&
           a.People == b.People && a.Weapons == b.Weapons && a.Grain == b.Grain &&
           a.Wealth == b.Wealth;
  }
};

TEST_F(TargetedSpellsTest, BreezePlaysOverTheCastersKingdomAndChangesNothing) {
  struct Case {
    int code;
    double left, top, height;
  };
  // Code 1 plays over the left kingdom at (675, 1180) with height 3088. Codes 2 and 3 both play at
  // (5800, 4780) with height 3085.
  const Case cases[] = {{1, 675, 1180, 3088}, {2, 5800, 4780, 3085}, {3, 5800, 4780, 3085}};
  const KingdomState before1 = k1, before2 = k2;
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Visibility and SpellBusy are reset on each pass, so every case must set them itself.
    w.SpellEarthTideEffect.Visible = false;
    s.SpellBusy = 0;
    Resolve("Breeze", c.code);
    EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
    EXPECT_TRUE(w.SpellEarthTideEffect.Playing);
    EXPECT_EQ(w.SpellEarthTideEffect.FrameNum, 1);
    EXPECT_EQ(w.SpellEarthTideEffect.Movie, MovieFile("wind 2.swf"));
    ExpectPlace(c.left, c.top, 5365, c.height);
    EXPECT_EQ(s.SpellBusy, 1);
    EXPECT_FALSE(w.SpellBox.Visible);
    EXPECT_TRUE(Written().empty());
  }
  EXPECT_TRUE(SameFigures(k1, before1));
  EXPECT_TRUE(SameFigures(k2, before2));
}

TEST_F(TargetedSpellsTest, RogueBreezeDoesNothingAtAll) {
  for (int code : {-1, -2}) {
    Resolve("Breeze", code);
    EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
    EXPECT_TRUE(w.SpellEarthTideEffect.Movie.empty());
    EXPECT_EQ(s.SpellBusy, 0);
  }
}

TEST_F(TargetedSpellsTest, ChooserPressPicksByTheSignpost) {
  struct Case {
    double x;
    int chosen;
  };
  // Presses left of x = 4020 choose 1 and the rest choose 0. Since 4019.9 still chooses 1, the
  // split falls exactly at 4020.
  const Case cases[] = {{0, 1}, {4019, 1}, {4019.9, 1}, {4020, 0}, {9000, 0}};
  w.ChooseK.Visible = true;
  for (const Case& c : cases) {
    // Reset to -1 so each press must write a value.
    s.ChosenKingdom = -1;
    PressChooser(c.x);
    EXPECT_EQ(s.ChosenKingdom, c.chosen) << "x " << c.x;
  }
}

// A human caster aims the storm on the chooser; the computer's strikes
// player 1 and a rogue one its own caster, with no press asked for.
TEST_F(TargetedSpellsTest, ThunderStormStrikesTheChosenKingdomsPeople) {
  // Marks the cases where no press is queued: code 3 and the rogue codes pick their target
  // themselves.
  constexpr double kNoPress = -1;
  struct Case {
    int code;
    double pressX;
    int people;  // the struck kingdom's before
    int struck;
    int left;
    std::string prompt;
    int peopleAfter;
  };
  // Each strike takes 2 people and stops at zero: 5 becomes 3, 12 becomes 10, and 1 or 2 becomes
  // 0. The effect sits at left 715 over kingdom 1 and at 5850 over kingdom 2.
  const Case cases[] = {
      {1, 100, 5, 1, 715, "Player 1 for Thunder Storm", 3},
      {1, 5000, 5, 2, 5850, "Player 1 for Thunder Storm", 3},
      {2, 4020, 1, 2, 5850, "Player 2 for Thunder Storm", 0},
      {2, 4019, 12, 1, 715, "Player 2 for Thunder Storm", 10},
      {3, kNoPress, 2, 1, 715, "Player 2 for Thunder Storm", 0},
      {-1, kNoPress, 12, 1, 715, "Player -1 for Thunder Storm", 10},
      {-2, kNoPress, 0, 2, 5850, "Player -2 for Thunder Storm", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + ", press at " + std::to_string(c.pressX));
    WriteBoxes("untouched");
    // Both kingdoms start at 10 before the struck one is overwritten, so the kingdom not struck
    // can be checked still at 10.
    k1.People = 10;
    k2.People = 10;
    s.Kingdom(c.struck).People = static_cast<int16_t>(c.people);
    s.SpellBusy = 0;
    if (c.pressX != kNoPress) {
      // An unrelated event first: the spell keeps waiting for the press.
      platform.Actions.push_back([] {});
      WillPress(c.pressX);
    }
    // Without a press scripted, any wait would throw.
    Resolve("Thunder Storm", c.code);
    // ChosenKingdom ends at 1 when kingdom 1 is struck and at 0 otherwise, even where no press was
    // made.
    EXPECT_EQ(s.ChosenKingdom, c.struck == 1 ? 1 : 0);
    // Every queued action, the unrelated one included, has been used up.
    EXPECT_TRUE(platform.Actions.empty());
    EXPECT_EQ(w.lblSpellName.Text, c.prompt);
    EXPECT_FALSE(w.ChooseK.Visible);
    EXPECT_EQ(s.Kingdom(c.struck).People, c.peopleAfter);
    EXPECT_EQ(s.Kingdom(3 - c.struck).People, 10);
    const std::string box = c.struck == 1 ? "txtPlayer1People" : "txtPlayer2People";
    // Only the struck kingdom's People box is rewritten, at ten times the figure: 3 shows as "30".
    EXPECT_EQ(Written(), std::vector<std::string>{box});
    EXPECT_EQ((c.struck == 1 ? w.txtPlayer1People : w.txtPlayer2People).Text,
              std::to_string(c.peopleAfter * 10));
    EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
    EXPECT_EQ(w.SpellEarthTideEffect.Movie, MovieFile("lightning 4.swf"));
    EXPECT_EQ(w.SpellEarthTideEffect.Left, c.left);
    EXPECT_EQ(w.SpellEarthTideEffect.Top, c.struck == 1 ? 1170 : 4780);
    EXPECT_EQ(s.SpellBusy, 1);
    EXPECT_FALSE(w.SpellBox.Visible);
  }
}

TEST_F(TargetedSpellsTest, RainFallsOnTheKingdomNotChosen) {
  struct Case {
    int code;
    double pressX;
    std::string prompt;
    double left, top, height;
  };
  // Rain lands opposite the choice. A press at 100 chooses kingdom 1 and the movie plays at (5850,
  // 4780); a press at 4020 or beyond chooses 0 and it plays at (715, 1170). Every code here, 3 and
  // -2 included, waits for a press.
  const Case cases[] = {
      {1, 100, "Player 1 for Rain", 5850, 4780, 3085},
      {3, 100, "Player 3 for Rain", 5850, 4780, 3085},
      {2, 4020, "Player 2 for Rain", 715, 1170, 3088},
      {-2, 6000, "Player -2 for Rain", 715, 1170, 3088},
  };
  const KingdomState before1 = k1, before2 = k2;
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    s.SpellBusy = 0;
    WillPress(c.pressX);
    Resolve("Rain", c.code);
    EXPECT_EQ(w.lblSpellName.Text, c.prompt);
    EXPECT_FALSE(w.ChooseK.Visible);
    EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
    EXPECT_TRUE(w.SpellEarthTideEffect.Playing);
    EXPECT_EQ(w.SpellEarthTideEffect.Movie, MovieFile("rain 4.swf"));
    ExpectPlace(c.left, c.top, 5365, c.height);
    EXPECT_EQ(s.SpellBusy, 1);
    EXPECT_TRUE(Written().empty());
  }
  EXPECT_TRUE(SameFigures(k1, before1));
  EXPECT_TRUE(SameFigures(k2, before2));
}

// Each case closes the window of a game of its own.
TEST(TargetedSpellsClosing, ClosingTheWindowEndsTheKingdomChoiceAndTheSpellDoesNothing) {
  for (const std::string spell : {"Thunder Storm", "Rain"}) {
    SCOPED_TRACE(spell);
    // A fresh fixture per spell, so the second spell starts on a game that was never closed.
    test::SpellQueueFixture f;
    // The only queued action closes the window, so the chooser wait ends without a press. The
    // spell then changes no figure, leaves SpellBusy at 0 and leaves ChosenKingdom at -1.
    f.platform.Actions.push_back([&f] { EXPECT_TRUE(RequestClose(f.game)); });
    const KingdomState before1 = f.k1, before2 = f.k2;
    f.Resolve(spell, 1);
    EXPECT_TRUE(f.game.Closed);
    EXPECT_EQ(f.s.ChosenKingdom, -1);
    EXPECT_FALSE(f.w.ChooseK.Visible);
    EXPECT_FALSE(f.w.SpellEarthTideEffect.Visible);
    EXPECT_EQ(f.s.SpellBusy, 0);
    EXPECT_TRUE(TargetedSpellsTest::SameFigures(f.k1, before1));
    EXPECT_TRUE(TargetedSpellsTest::SameFigures(f.k2, before2));
  }
}

TEST_F(TargetedSpellsTest, MiceTakeGrainBesideTheStruckKingdomWithoutAWait) {
  struct Case {
    int code;
    int struck;
    int grain, grainAfter;
    double left, top;
  };
  // Grain falls by 2 and stops at zero: 10 to 8, 3 to 1, 2 to 0, 0 to 0. The mice play at (8200,
  // 820) beside kingdom 2 and at (2300, 4800) beside kingdom 1. Code 1 strikes kingdom 2, while
  // codes 3 and -1 strike kingdom 1.
  const Case cases[] = {
      {1, 2, 10, 8, 8200, 820},
      {3, 1, 10, 8, 2300, 4800},
      {1, 2, 2, 0, 8200, 820},
      {-2, 2, 0, 0, 8200, 820},  // a rogue spell eats its caster's own grain
      {-1, 1, 3, 1, 2300, 4800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    WriteBoxes("untouched");
    k1.Grain = 20;
    k2.Grain = 20;
    s.Kingdom(c.struck).Grain = static_cast<int16_t>(c.grain);
    w.SpellEarthTideEffect.Visible = false;
    w.SpellEarthTideEffect.Playing = false;
    s.SpellBusy = 0;
    Resolve("Mice in the Granary", c.code);
    // No action is queued and SpellBusy stays 0, unlike the other effects, so the mice must finish
    // without any wait.
    EXPECT_EQ(s.SpellBusy, 0);
    EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
    EXPECT_TRUE(w.SpellEarthTideEffect.Playing);
    EXPECT_EQ(w.SpellEarthTideEffect.Movie, MovieFile("mice.swf"));
    ExpectPlace(c.left, c.top, 1400, 800);
    EXPECT_EQ(s.Kingdom(c.struck).Grain, c.grainAfter);
    EXPECT_EQ(s.Kingdom(3 - c.struck).Grain, 20);
    const std::string box = c.struck == 1 ? "txtPlayer1Grain" : "txtPlayer2Grain";
    EXPECT_EQ(Written(), std::vector<std::string>{box});
    EXPECT_EQ((c.struck == 1 ? w.txtPlayer1Grain : w.txtPlayer2Grain).Text,
              std::to_string(c.grainAfter * 10));
  }
  // The next announcement hides the mice at once.
  Resolve("Fog", 1);
  EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
}

TEST_F(TargetedSpellsTest, WhirlwindsAnnounceOverTheBoardWithTheCasterShown) {
  struct Case {
    std::string spell;
    int code;
    std::string player, movie, caption;
  };
  // WindMsgP reads "Player " followed by the raw code, while the caption names the kingdom. So
  // code 3 announces as Player2, and a rogue -2 as a strike on Player-2's kingdom.
  const Case cases[] = {
      {"Whirlwind", 1, "Player 1", "whirlwindsmall.swf", "Player1 casts \r\nWhirlwind"},
      {"Tornado", 3, "Player 3", "whirlwind7.swf", "Player2 casts \r\nTornado"},
      {"Whirlwind", -2, "Player -2", "whirlwindsmall.swf",
       "Player-2 Kingdom is struck by a rogueWhirlwind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code));
    w.WindMsgP.Visible = false;
    Resolve(c.spell, c.code);
    EXPECT_TRUE(w.WindMsgP.Visible);
    EXPECT_EQ(w.WindMsgP.Text, c.player);
    EXPECT_FALSE(w.WindMsg.Visible);
    EXPECT_EQ(w.SpellName.Text, c.caption);
    EXPECT_EQ(w.SpellEarthTideEffect.Movie, MovieFile(c.movie));
    // Whirlwind and Tornado share one rectangle; only the movie file differs.
    ExpectPlace(1500, 1500, 8000, 6000);
    EXPECT_TRUE(w.SpellEarthTideEffect.Visible);
    EXPECT_FALSE(w.SpellBox.Visible);
    EXPECT_EQ(s.SpellBusy, 1);
  }
}

TEST_F(TargetedSpellsTest, WhirlwindStrikesTheTargetOfferedWhenClicked) {
  struct Case {
    std::string spell;
    int code;
    std::vector<std::string> words;  // sent before "clicked"
    // Pointer to the one figure the strike should change, so the expected kingdom is built by
    // setting that field alone.
    int16_t KingdomState::*field;
    int before, after;
    int victim;
  };
  // Tornado takes 4 wealth (10 to 6, 3 to 0) and Whirlwind takes 2 (10 to 8, 3 to 1). On people,
  // Tornado leaves 2 of 10 and Whirlwind leaves 5. On food, Whirlwind leaves 5 of 10 and Tornado
  // leaves 0 of 7. Code 1 strikes kingdom 2; every other code here strikes kingdom 1.
  const Case cases[] = {
      {"Tornado", 1, {"Money"}, &KingdomState::Wealth, 10, 6, 2},
      {"Whirlwind", 1, {"Money"}, &KingdomState::Wealth, 10, 8, 2},
      {"Tornado", 1, {"Money"}, &KingdomState::Wealth, 3, 0, 2},
      {"Whirlwind", 1, {"Money"}, &KingdomState::Wealth, 3, 1, 2},
      {"Tornado", 2, {"People"}, &KingdomState::People, 10, 2, 1},
      {"Whirlwind", 3, {"People"}, &KingdomState::People, 10, 5, 1},
      {"Whirlwind", 1, {"Food"}, &KingdomState::Grain, 10, 5, 2},
      {"Tornado", 3, {"Food"}, &KingdomState::Grain, 7, 0, 1},
      // A rogue whirlwind of player 2 strikes player 1.
      {"Whirlwind", -2, {"Food"}, &KingdomState::Grain, 10, 5, 1},
      {"Tornado", -1, {"People"}, &KingdomState::People, 10, 2, 1},
      // The last offer counts.
      {"Tornado", 1, {"People", "Money"}, &KingdomState::Wealth, 10, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell + " by code " + std::to_string(c.code) + " on " + c.words.back());
    for (KingdomState* k : {&k1, &k2}) *k = KingdomState{.Army = 3, .ArmyFactor = 1,
                                                          .People = 10, .Weapons = 10,
                                                          .Grain = 10, .Wealth = 10};
    s.Kingdom(c.victim).*c.field = static_cast<int16_t>(c.before);
    // The copies are taken after the victim's field is set, and only that field then changes, so
    // SameFigures catches a change to any other figure of either kingdom.
    KingdomState expected1 = k1, expected2 = k2;
    KingdomState& expectedVictim = c.victim == 1 ? expected1 : expected2;
    expectedVictim.*c.field = static_cast<int16_t>(c.after);
    Resolve(c.spell, c.code);
    for (const std::string& word : c.words) MovieSays(word);
    EXPECT_TRUE(w.WindMsg.Visible);
    MovieSays("clicked");
    EXPECT_TRUE(SameFigures(k1, expected1));
    EXPECT_TRUE(SameFigures(k2, expected2));
    EXPECT_EQ(s.Kingdom(c.victim).*c.field, c.after);
    EXPECT_FALSE(w.WindMsg.Visible);
    EXPECT_FALSE(w.WindMsgP.Visible);
    EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
    EXPECT_FALSE(w.SpellEarthTideEffect.Playing);
    EXPECT_EQ(s.SpellBusy, 0);
  }
}

TEST_F(TargetedSpellsTest, PromptsFollowTheMovieWords) {
  Resolve("Tornado", 1);
  MovieSays("Food");
  // Food prompts for Grain and Money prompts for Buildings. Each word replaces the prompt, and a
  // lowercase "money" leaves it reading Buildings.
  EXPECT_EQ(w.WindMsg.Text, "Click to Target Grain");
  MovieSays("People");
  EXPECT_EQ(w.WindMsg.Text, "Click to Target People");
  MovieSays("Money");
  EXPECT_EQ(w.WindMsg.Text, "Click to Target Buildings");
  MovieSays("money");
  EXPECT_EQ(w.WindMsg.Text, "Click to Target Buildings");
  EXPECT_TRUE(w.WindMsg.Visible);
}

// A click with no offer still ends the wait and hides the movie. Unlike a strike, it leaves
// WindMsgP shown.
TEST_F(TargetedSpellsTest, ClickedWithoutAnOfferEndsTheWaitAndStrikesNothing) {
  const KingdomState before1 = k1, before2 = k2;
  Resolve("Tornado", 1);
  MovieSays("clicked");
  EXPECT_EQ(s.SpellBusy, 0);
  EXPECT_FALSE(w.SpellEarthTideEffect.Visible);
  EXPECT_TRUE(w.WindMsgP.Visible);
  EXPECT_FALSE(w.WindMsg.Visible);
  EXPECT_TRUE(SameFigures(k1, before1));
  EXPECT_TRUE(SameFigures(k2, before2));
}

TEST_F(TargetedSpellsTest, OffersAreIgnoredWhileTheMovieIsHidden) {
  const KingdomState before2 = k2;
  Resolve("Tornado", 1);
  // Hiding the movie by hand makes the following offer and click change nothing.
  w.SpellEarthTideEffect.Visible = false;
  MovieSays("People");
  EXPECT_FALSE(w.WindMsg.Visible);
  MovieSays("clicked");
  EXPECT_TRUE(SameFigures(k2, before2));
  // Nor does an offer come after the click has hidden the movie.
  MovieSays("Money");
  EXPECT_FALSE(w.WindMsg.Visible);
}

TEST_F(TargetedSpellsTest, AnOfferLeftStandingOnAnotherMovieStrikesForFive) {
  // WindMsgP is not rewritten by other spells: a stale "Player 1" still
  // aims at player 2.
  w.WindMsgP.Text = "Player 1";
  Resolve("Golem", 1);
  MovieSays("People");
  MovieSays("clicked");
  // The stale offer on another spell's movie takes 5 of player 2's 10 people.
  EXPECT_EQ(k2.People, 5);
  EXPECT_EQ(k1.People, 10);
}

TEST_F(TargetedSpellsTest, EveryMovieWordRefreshesTheBoxesWithTheStandingArmy) {
  // Every word, known or not, refreshes all the boxes.
  for (const std::string word : {"clicked", "People", "Food", "Money", "march", "anything"}) {
    SCOPED_TRACE(word);
    k1 = KingdomState{.Army = 10, .ArmyFactor = 3, .ArmyBonus = 8, .People = 10, .Weapons = 2,
                      .Grain = 7, .Wealth = 15};
    k2 = KingdomState{.Army = 4, .ArmyFactor = 2, .ArmyBonus = 10, .People = 9, .Weapons = 1,
                      .Grain = 6, .Wealth = 3};
    WriteBoxes("untouched");
    w.SpellEarthTideEffect.Visible = true;  // "clicked" puts it away
    MovieSays(word);
    // The army box shows Army times ten whatever the factor and bonus (10 gives "100", 4 gives
    // "40"). Grain and people also show times ten, and wealth shows as stored. ArmyBonus and
    // ArmyFactor are left as set.
    EXPECT_EQ(w.txtPlayer1Army.Text, "100");
    EXPECT_EQ(w.txtPlayer2Army.Text, "40");
    EXPECT_EQ(w.txtPlayer1Grain.Text, "70");
    EXPECT_EQ(w.txtPlayer2Wealth.Text, "3");
    EXPECT_EQ(w.txtPlayer2People.Text, "90");
    EXPECT_EQ(k1.ArmyBonus, 8);
    EXPECT_EQ(k1.ArmyFactor, 3);
  }
}

}  // namespace
}  // namespace qm
