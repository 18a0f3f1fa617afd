/*
 * Tests Session, the script driver, end to end. Script feeds it a fixed script through a string
 * stream and captures what it prints. Tests change game state between steps and check both the
 * output and the state. The cases cover message boxes that block most commands, waits that pull in
 * the next command, dragging and dropping, the half-open area a press may hit, overlong lines,
 * typed and selected text, and forced random draws.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/driver/script_input.h"
#include "app/driver/session.h"

namespace qm::driver {
namespace {

constexpr const char* kFolder = "/opt/quillmere";

// A driver reading a fixed script; the game can be set up between steps.
struct Script {
  // in and out are declared before session and members are built in declaration order, so the
  // session receives streams that already exist; moving them below session would hand it unbuilt
  // streams.
  explicit Script(std::string text) : in(std::move(text)), session(in, out, kFolder) {}
  std::istringstream in;
  std::ostringstream out;
  Session session;
  // Bound after session is built, to the session's own game; w aliases that game's form to keep
  // setup code short.
  Game& game = session.game();
  Form& w = game.w;

  // Runs the next n top-level commands and returns what they printed.
  std::string Steps(int n = 1) {
    // Clears earlier output, so the result holds only these steps' output.
    out.str("");
    for (int i = 0; i < n; ++i) EXPECT_TRUE(session.Step());
    return out.str();
  }
  std::string Rest() {
    out.str("");
    // The session must exit with 0 at the end of input, even after printing errors.
    EXPECT_EQ(session.Run(), 0);
    return out.str();
  }
};

TEST(DriverSession, RefusedCloseShowsItsBoxAndOnlyOkShowDumpAndRandomRunUnderIt) {
  Script t(
      "start\n"
      "close\n"
      "click exitdo\n"
      "fs intro clicked\n"
      "close\n"
      "show Form1\n"
      "dump QueuePos\n"
      "random 0.25\n"
      "\n"
      "# the player reads the box, then closes it\n"
      "ok\n"
      "ok\n"
      "show Form1\n");
  t.Steps();
  // With a spell movie showing, close is refused with a message box, as the first output line
  // shows.
  t.w.Kingdom.Visible = true;  // a spell movie is playing on the kingdom screen
  t.w.SpellEarthTideEffect.Visible = true;
  // While the box is up, click, fs and close are refused, but show, dump and random still run.
  // Blank and comment lines print nothing. The first ok closes the box, and the second finds no
  // box to close.
  EXPECT_EQ(t.Rest(),
            "msgbox Please click on active spells, and then exit.\n"
            "error: a message box is up\n"
            "error: a message box is up\n"
            "error: a message box is up\n"
            "Form1 visible=1 left=0 top=0 width=11850 height=7845 text=\"Quillmere\"\n"
            "QueuePos = 79\n"
            "error: no message box is up\n"
            "Form1 visible=1 left=0 top=0 width=11850 height=7845 text=\"Quillmere\"\n"
            "end\n");
  EXPECT_FALSE(t.game.Closed);
  EXPECT_TRUE(t.w.intro.Visible);  // the refused commands did nothing
  // random 0.25 ran while the box was up and still forces the next draw.
  EXPECT_EQ(t.game.p.Rnd(), 0.25);
}

TEST(DriverSession, InputEndingUnderABoxEndsWaiting) {
  Script t("start\nclose\nshow Form1\n");
  t.Steps();
  t.w.Kingdom.Visible = true;
  t.w.SpellEarthTideEffect.Visible = true;
  // When input ends while the box is up, the session prints end waiting instead of end.
  EXPECT_EQ(t.Rest(),
            "msgbox Please click on active spells, and then exit.\n"
            "Form1 visible=1 left=0 top=0 width=11850 height=7845 text=\"Quillmere\"\n"
            "end waiting\n");
}

TEST(DriverSession, AWaitRunsTheNextCommandAndLettingEventsRunReadsNone) {
  Script t("start\n\n# comment\nfs intro clicked\nshow intro\n");
  t.Steps();
  // DoEvents reads no command, so intro stays visible.
  t.game.p.DoEvents();
  EXPECT_TRUE(t.w.intro.Visible);
  // WaitEvents skips the blank and comment lines and runs fs intro clicked, which hides intro and
  // shows Command1.
  t.game.p.WaitEvents();
  EXPECT_FALSE(t.w.intro.Visible);
  EXPECT_TRUE(t.w.Command1.Visible);
  t.game.p.WaitEvents();
  EXPECT_EQ(t.out.str(),
            "intro visible=0 left=0 top=0 width=12000 height=8500 text=\"\" "
            "movie=\"<dir>/work/intro.swf\" playing=0\n");
  // Once the script is used up, a wait throws InputEnded.
  EXPECT_THROW(t.game.p.WaitEvents(), Session::InputEnded);
}

TEST(DriverSession, ADropNeedsThePendingDragAndAVisibleTarget) {
  Script t(
      "start\n"
      "fs intro clicked\n"
      "drop Card[3] Deal1 10 10\n"     // hidden target: the drag goes on
      "drop Card[4] Command1 10 10\n"  // not the card being dragged
      "drop Card[3] Command1 10 10\n"  // a button takes no drops: the drag ends
      "drop Card[3] Command1 10 10\n"
      "press Command2 5 5\n"           // hidden: the drag goes on
      "press Command1 5 5\n");         // any press ends a pending drag
  t.Steps(2);
  Control& card = t.w.Card[3];
  const double left = card.Left, top = card.Top;
  // The drag is set directly, as if a press on card 3 had started it.
  t.game.Dragging = &card;
  EXPECT_EQ(t.Steps(), "error: Deal1 is not visible\n");
  EXPECT_EQ(t.game.Dragging, &card);
  EXPECT_EQ(t.Steps(), "error: Card[4] is not being dragged\n");
  EXPECT_EQ(t.game.Dragging, &card);
  // A drop on a button prints nothing, ends the drag and leaves the card where it was.
  EXPECT_EQ(t.Steps(), "");
  EXPECT_EQ(t.game.Dragging, nullptr);
  EXPECT_EQ(card.Left, left);
  EXPECT_EQ(card.Top, top);
  // With no drag pending, the same drop is now refused.
  EXPECT_EQ(t.Steps(), "error: Card[3] is not being dragged\n");

  t.game.Dragging = &card;
  EXPECT_EQ(t.Steps(), "error: Command2 is not visible\n");
  EXPECT_EQ(t.game.Dragging, &card);
  // Pressing a visible control ends the pending drag without an error.
  EXPECT_EQ(t.Steps(), "");
  EXPECT_EQ(t.game.Dragging, nullptr);
}

// A press or a drop lies where a player's pointer can be: on the control,
// 0 <= X < Width and 0 <= Y < Height. Anything else changes nothing.
TEST(DriverSession, PressesAndDropsLieInsideTheirControl) {
  struct Case {
    const char* x;
    const char* y;
    bool inside;
  };
  // ChooseK measures 9660 x 5745 twips, Deal1 11895 x 7935.
  const Case pressCases[] = {
      {"0", "0", true},         {"9659.5", "5744.5", true}, {"9660", "0", false},
      {"0", "5745", false},     {"-1", "10", false},        {"10", "-0.001", false},
      {"1e308", "-1e308", false}, {"nan", "0", false},      {"0", "inf", false},
      {"-inf", "0", false},
  };
  for (const Case& c : pressCases) {
    SCOPED_TRACE(std::string("press at ") + c.x + " " + c.y);
    Script t(std::string("start\npress ChooseK ") + c.x + " " + c.y + "\n");
    t.Steps();
    // Both screens are shown by hand after start so the press has a target; ChosenKingdom is set
    // to -1 so any choice the press makes shows up.
    t.w.Kingdom.Visible = t.w.ChooseK.Visible = true;
    t.game.s.ChosenKingdom = -1;
    const std::string out = t.Steps();
    EXPECT_EQ(out.starts_with("error: "), !c.inside) << out;
    // Only a press inside the control chooses a kingdom; nan and the infinities count as outside.
    EXPECT_EQ(t.game.s.ChosenKingdom != -1, c.inside);
  }

  const Case dropCases[] = {
      {"11894", "7934", true}, {"11895", "10", false}, {"10", "7935", false},
      {"-0.5", "10", false},   {"1e308", "1e308", false}, {"10", "-inf", false},
  };
  for (const Case& c : dropCases) {
    SCOPED_TRACE(std::string("drop at ") + c.x + " " + c.y);
    Script t(std::string("start\ndrop Card[3] Deal1 ") + c.x + " " + c.y + "\n");
    t.Steps();
    t.w.Deal1.Visible = true;
    Control& card = t.w.Card[3];
    t.game.s.CardState1(3) = 1;
    card.Visible = true;
    card.Left = 100;
    card.Top = 200;
    t.game.Dragging = &card;
    const std::string out = t.Steps();
    EXPECT_EQ(out.starts_with("error: "), !c.inside) << out;
    // A drop that never happened leaves the card where it lay, still dragged.
    EXPECT_EQ(t.game.Dragging == &card, !c.inside);
    EXPECT_EQ(card.Left == 100 && card.Top == 200, !c.inside);
  }
}

// A line past the limit is an error and is dropped whole; the script goes on.
TEST(DriverSession, OverlongLinesAreErrorsAndTheScriptGoesOn) {
  // "# " plus kMaxLineBytes − 2 bytes is exactly kMaxLineBytes long and is accepted as a comment,
  // so a line at the limit is allowed.
  const std::string longest = "# " + std::string(kMaxLineBytes - 2, 'x');
  const std::string tooLong = "show " + std::string(kMaxLineBytes, 'x') + " Form1";
  // The second overlong line ends in \r\n and still counts as an error. The last line has no
  // newline and still runs.
  Script t("start\n" + longest + "\n" + tooLong + "\n" + tooLong + "\r\nshow Form1");
  t.Steps();
  EXPECT_EQ(t.Rest(),
            "error: a line longer than 4096 bytes\n"
            "error: a line longer than 4096 bytes\n"
            "Form1 visible=1 left=0 top=0 width=11850 height=7845 text=\"Quillmere\"\n"
            "end\n");
}

TEST(DriverSession, TypingAndSelectingSetTheTextAsItStands) {
  Script t(
      "start\n"
      "type Combo1 Gale  Force \n"
      "select Combo2 Mice in the Granary\n"
      "select Combo3 Mice in the Granary\n"
      "type TestSpell\n"
      "type SpringText Rain\n");
  t.Steps();
  t.w.stest.Visible = true;
  EXPECT_EQ(t.Steps(2), "");
  // type keeps the text after the name exactly, doubled and trailing blanks included.
  EXPECT_EQ(t.w.Combo1.Text, "Gale  Force ");
  EXPECT_EQ(t.w.Combo2.Text, "Mice in the Granary");
  // select only accepts a text the box lists, and a miss leaves Text empty.
  EXPECT_EQ(t.Steps(), "error: Combo3 has no item \"Mice in the Granary\"\n");
  EXPECT_EQ(t.w.Combo3.Text, "");
  EXPECT_EQ(t.Steps(), "");
  // type with no text sets the text to empty.
  EXPECT_EQ(t.w.TestSpell.Text, "");
  t.w.Spring.Visible = true;
  // Even with Spring shown, SpringText refuses typing.
  EXPECT_EQ(t.Steps(), "error: SpringText cannot be typed into\n");
}

TEST(DriverSession, RandomForcesEveryDrawUntilOff) {
  Script t("start\nrandom 0.9999\nrandom 0\nrandom off\n");
  t.Steps(2);
  // A forced value repeats on every draw, not just the next one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.game.p.Rnd(), 0.9999);
  t.Steps();
  // A new random command replaces the forced value, and 0 can be forced too.
  EXPECT_EQ(t.game.p.Rnd(), 0.0);
  t.Steps();
  const double a = t.game.p.Rnd(), b = t.game.p.Rnd();
  // After off, draws vary again and lie in [0, 1).
  EXPECT_NE(a, b);
  EXPECT_GE(a, 0.0);
  EXPECT_LT(a, 1.0);
  // AppPath reports the folder the session was created with.
  EXPECT_EQ(t.game.p.AppPath(), kFolder);
}

}  // namespace
}  // namespace qm::driver
