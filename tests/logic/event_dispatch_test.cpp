// What the player's events can reach: only controls shown on screen, and
// never a handler that is still running, waiting for the player.
#include "game/events.h"

#include <gtest/gtest.h>

#include "game/trading_post.h"
#include "support/spell_waits.h"

namespace qm {
namespace {

struct EventDispatchTest : test::GameFixture, ::testing::Test {
  void SetUp() override {
    StartUp(game);
    InitKingdoms(s);
    s.CurrentSeason = 1;
    s.GameMode = 1;
  }
};

// The trading post's "Done" runs the season turnover; hidden, by itself or
// through its panel, it must not move the seasons on.
TEST_F(EventDispatchTest, AHiddenControlTakesNoEvent) {
  struct Case {
    const char* what;
    Control* hidden;
  };
  const Case cases[] = {{"Done hidden itself", &w.TradeDone}, {"the post hidden", &w.TradingPost}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitKingdoms(s);
    s.CurrentSeason = 1;
    OpenTradingPost(game, 1);
    c.hidden->Visible = false;
    EXPECT_FALSE(Raise(game, w.TradeDone, EventKind::Click));
    EXPECT_EQ(s.CurrentSeason, 1);
    // An arrow beside it trades only while it can be seen.
    const bool arrowShown = w.wtog.ShownOnScreen();
    EXPECT_EQ(Raise(game, w.wtog, EventKind::Click), arrowShown);
    EXPECT_EQ(s.KingdomState1.Wealth, arrowShown ? 9 : 10);
    c.hidden->Visible = true;
  }
  // Shown again, it works.
  EXPECT_TRUE(Raise(game, w.TradeDone, EventKind::Click));
  EXPECT_EQ(s.CurrentSeason, 2);
}

TEST_F(EventDispatchTest, AClickStillRunningIsNotEnteredAgainFromItsWait) {
  w.MainMenu.Visible = false;
  w.stest.Visible = true;
  w.TestSpell.Text = "Weeds";  // each side's box waits for Continue
  int answered = 0;
  for (int i = 0; i < 2; ++i) {
    platform.Actions.push_back([&] {
      // Even shown again, "Cast Spell" does not start over inside the wait.
      w.stest.Visible = true;
      EXPECT_FALSE(Raise(game, w.Command4, EventKind::Click));
      w.stest.Visible = false;
      test::ClickContinue(game);
      ++answered;
    });
  }
  EXPECT_TRUE(Raise(game, w.Command4, EventKind::Click));
  EXPECT_EQ(answered, 2);
  EXPECT_TRUE(platform.Actions.empty());
  EXPECT_TRUE(game.Running.empty());
  EXPECT_TRUE(w.EndTurn.Visible);
  // Each side's Weeds took two of the other's grain, once.
  EXPECT_EQ(s.KingdomState1.Grain, 98);
  EXPECT_EQ(s.KingdomState2.Grain, 98);
  // Its run over, the same click works again.
  w.stest.Visible = true;
  test::AnswerEverySpell(platform, game);
  EXPECT_TRUE(Raise(game, w.Command4, EventKind::Click));
}

// The window's own life is not the player's: it runs on a hidden window.
TEST_F(EventDispatchTest, ClosingRunsOnceTheWindowIsHidden) {
  s.SpellBusy = 1;
  EXPECT_TRUE(RequestClose(game));
  EXPECT_FALSE(w.Form1.Visible);
  EXPECT_EQ(s.SpellBusy, 0);
  EXPECT_FALSE(Raise(game, w.exitdo, EventKind::Click));
}

// The handler a window control's number finds is the one the rows give its
// name, for every control and event, a loaded card among them; a control
// outside the window is found by its name alone.
TEST_F(EventDispatchTest, EveryControlFindsTheHandlerOfItsName) {
  const auto byName = [](std::string_view name, EventKind kind) -> Handler {
    for (const HandlerEntry& e : HandlerRows())
      if (e.Kind == kind && name == e.Control) return e.Fn;
    return nullptr;
  };
  const EventKind kinds[] = {EventKind::Load,      EventKind::Click,    EventKind::MouseDown,
                             EventKind::DragDrop,  EventKind::GotFocus, EventKind::Change,
                             EventKind::FSCommand, EventKind::Unload,   EventKind::Terminate};
  ASSERT_TRUE(w.Card.Exists(7));
  int found = 0;  // by the controls other than the loaded cards: each row once
  for (Control* c : w.All()) {
    ASSERT_GE(c->Number, 0) << c->FullName();
    for (EventKind kind : kinds) {
      EXPECT_EQ(FindHandler(*c, kind), byName(c->Name, kind)) << c->FullName();
      found += c->Index <= 0 && FindHandler(*c, kind) != nullptr;
    }
  }
  EXPECT_EQ(static_cast<size_t>(found), HandlerRows().size());

  Control loose;
  loose.Name = "CastSpell";
  EXPECT_EQ(FindHandler(loose, EventKind::Click), FindHandler(w.CastSpell, EventKind::Click));
  loose.Name = "NoSuchControl";
  EXPECT_EQ(FindHandler(loose, EventKind::Click), nullptr);
}

}  // namespace
}  // namespace qm
