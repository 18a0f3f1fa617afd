/*
 * Tests the shell's start-up, the intro's dismissal, the return from a finished game to the main
 * menu, and close requests, all driven by raising events on the game's controls. Each fixture test
 * starts the game first. Fs sends a command word from a movie control the way the Flash player
 * would. The close tests read three results together: RequestClose's return value, game.Closed,
 * and the message boxes recorded by the test platform.
 */
#include "game/shell.h"

#include <gtest/gtest.h>

#include "game/events.h"
#include "support/test_platform.h"

namespace qm {
namespace {

struct ShellTest : test::GameFixture, ::testing::Test {
  void SetUp() override { StartUp(game); }
  // Only Command is set, so every other event field keeps its default.
  void Fs(Control& movie, const char* word) {
    EventArgs a;
    a.Command = word;
    Raise(game, movie, EventKind::FSCommand, a);
  }
};

TEST_F(ShellTest, StartUpPlaysTheIntroOverTheWholeMenu) {
  EXPECT_TRUE(w.MainMenu.Visible);
  EXPECT_TRUE(w.intro.Visible);
  EXPECT_TRUE(w.intro.Playing);
  EXPECT_EQ(w.intro.FrameNum, 1);
  EXPECT_EQ(w.intro.Movie, "/opt/quillmere/work/intro.swf");
  EXPECT_EQ(w.intro.Left, 0);
  EXPECT_EQ(w.intro.Top, 0);
  EXPECT_EQ(w.intro.Width, 12000);
  EXPECT_EQ(w.intro.Height, 8500);
  // ShownOnScreen is checked rather than Visible, since the menu controls must be hidden behind
  // the intro while it plays.
  for (Control* c : {&w.Command1, &w.Spelltest, &w.Text1}) EXPECT_FALSE(c->ShownOnScreen()) << c->Name;
}

TEST_F(ShellTest, OnlyTheIntrosExactClickedOpensTheMenu) {
  // The match is exact and case-sensitive. A capital letter, a trailing blank, another word or an
  // empty word each leave the intro up and the menu buttons hidden.
  for (const char* word : {"Clicked", "clicked ", "march", ""}) {
    Fs(w.intro, word);
    EXPECT_TRUE(w.intro.Visible) << word;
    EXPECT_FALSE(w.Command1.Visible) << word;
  }
  Fs(w.intro, "clicked");
  EXPECT_FALSE(w.intro.Visible);
  EXPECT_FALSE(w.intro.Playing);
  for (Control* c : {&w.Command1, &w.Spelltest, &w.Text1}) EXPECT_TRUE(c->ShownOnScreen()) << c->Name;
}

TEST_F(ShellTest, MainMenuButtonLeavesTheFinishedGameAsItWas) {
  Fs(w.intro, "clicked");
  Raise(game, w.Command1, EventKind::Click);
  // These writes stand in for the end state of a played game. Pressing Command2 must bring back
  // the menu without resetting any of them.
  s.WallFlags(2) = -1;
  s.SpyLevel1 = 2;
  s.CastList2(20).Name = "Gale";
  s.KingdomState1.People = 0;
  w.GameOver.Visible = true;
  Raise(game, w.Command2, EventKind::Click);
  EXPECT_FALSE(w.GameOver.Visible);
  EXPECT_TRUE(w.MainMenu.Visible);
  EXPECT_TRUE(w.Command1.Visible);
  EXPECT_TRUE(w.Spelltest.Visible);
  EXPECT_EQ(s.WallFlags(2), -1);
  EXPECT_EQ(s.SpyLevel1, 2);
  EXPECT_EQ(s.CastList2(20).Name.Text(), "Gale");
  EXPECT_EQ(s.KingdomState1.People, 0);
}

TEST_F(ShellTest, ClosingFromTheMenuClosesAtOnce) {
  // Nothing is pending here, so the close goes through at once and no message box is shown.
  Raise(game, w.exitdo, EventKind::Click);
  EXPECT_TRUE(game.Closed);
  EXPECT_FALSE(w.Form1.Visible);
  EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(ShellTest, ClosingWhileASpellBoxWaitsEndsThePlayback) {
  s.SpellBusy = 1;
  s.QueuePos = 3;
  w.SpellBox.Visible = true;
  EXPECT_TRUE(RequestClose(game));
  EXPECT_EQ(s.SpellBusy, 0);
  // QueuePos goes from 3 to 79, the same value it reaches from 5 in the refused case below, so
  // ending playback does not depend on where the queue stood.
  EXPECT_EQ(s.QueuePos, 79);
  EXPECT_TRUE(game.Closed);
}

TEST_F(ShellTest, ClosingIsRefusedWhileTheSpellMovieShows) {
  s.SpellBusy = 1;
  s.QueuePos = 5;
  w.Kingdom.Visible = true;
  w.SpellEarthTideEffect.Visible = true;
  EXPECT_FALSE(RequestClose(game));
  EXPECT_EQ(platform.Boxes, std::vector<std::string>{"Please click on active spells, and then exit."});
  EXPECT_FALSE(game.Closed);
  EXPECT_TRUE(w.Form1.Visible);
  // The playback is over all the same: nothing more of the turn plays.
  EXPECT_EQ(s.SpellBusy, 0);
  EXPECT_EQ(s.QueuePos, 79);
  // Once the movie is hidden, a second request is no longer refused.
  w.SpellEarthTideEffect.Visible = false;
  EXPECT_TRUE(RequestClose(game));
}

// A movie left showing on the hidden kingdom screen cannot be seen or
// clicked, so it holds nothing up.
TEST(ShellClosing, OnlyAMovieOnTheKingdomScreenShownRefusesTheClose) {
  struct Case {
    bool movie, kingdom, refused;
  };
  // Only the case where both the movie and the kingdom screen are visible is refused.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("movie " + std::to_string(c.movie) + ", kingdom " + std::to_string(c.kingdom));
    // A fresh fixture for each case, so that Closed and the recorded boxes do not carry over from
    // one case to the next.
    test::GameFixture f;
    StartUp(f.game);
    f.w.SpellEarthTideEffect.Visible = c.movie;
    f.w.Kingdom.Visible = c.kingdom;
    EXPECT_EQ(RequestClose(f.game), !c.refused);
    EXPECT_EQ(f.game.Closed, !c.refused);
    EXPECT_EQ(f.platform.Boxes.size(), c.refused ? 1u : 0u);
  }
}

}  // namespace
}  // namespace qm
