// The widgets pass the player's actions on as the controls' events, and
// follow the model.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

#include "window_fixture.h"

namespace qm::test {
namespace {

class ControlEventsTest : public WindowTest {
 protected:
  struct Seen {
    Control* control;
    EventKind kind;
    std::string text;  // the control's text when its handler ran
  };
  std::vector<Seen> events;

  void SetUp() override {
    window.bridge().SetRaise([this](Game& g, Control& c, EventKind k, EventArgs& a) {
      events.push_back({&c, k, c.Text});
      return Raise(g, c, k, a);
    });
    Open();
    w.stest.Visible = true;
    window.SyncAll();
    events.clear();
  }
};

TEST_F(ControlEventsTest, TypingInATextBoxSetsItsTextAndRaisesChange) {
  auto* box = WidgetOf<QLineEdit>(w.TestSpell);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Text2");
  box->clear();
  events.clear();
  QTest::keyClicks(box, "Gale");
  EXPECT_EQ(w.TestSpell.Text, "Gale");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events.back().kind, EventKind::Change);
  EXPECT_EQ(events.back().text, "Gale");
}

TEST_F(ControlEventsTest, ComboBoxTypingRaisesChangeAndPickingRaisesClick) {
  auto* combo = WidgetOf<QComboBox>(w.Combo2);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), static_cast<int>(w.Combo2.Items.size()));
  QTest::keyClicks(combo->lineEdit(), "Br");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, EventKind::Change);
  EXPECT_EQ(w.Combo2.Text.substr(0, 2), "Br");
  events.clear();
  emit combo->activated(4);  // the player picks "Mice in the Granary"
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::Click);
  EXPECT_EQ(events[0].text, "Mice in the Granary");  // set before the handler runs
}

TEST_F(ControlEventsTest, LabelClickRaisesMouseDownThenClick) {
  QWidget* label = WidgetOf(w.Label5);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, EventKind::MouseDown);
  EXPECT_EQ(events[1].kind, EventKind::Click);
  EXPECT_EQ(events[1].control, &w.Label5);
}

TEST_F(ControlEventsTest, WidgetsStackAsTheModelDoes) {
  // Qt keeps siblings bottom first; the model lists them topmost first. A
  // control's widget is made when it first shows: those made so far stack
  // as the model lists their controls.
  auto check = [&](Control& parent) {
    std::vector<Control*> shown;
    for (QObject* o : window.mirror().WidgetOf(parent)->children()) {
      Control* c = window.mirror().ControlOf(qobject_cast<QWidget*>(o));
      if (c != nullptr && c != &parent) shown.insert(shown.begin(), c);
    }
    std::vector<Control*> expected;
    for (Control* c : parent.Children)
      if (window.mirror().WidgetOf(*c) != nullptr) expected.push_back(c);
    EXPECT_EQ(shown, expected) << parent.Name;
    return shown.size();
  };
  check(w.Form1);
  // What lies on a panel not shown yet has no widget until the panel shows.
  for (Control* panel : {&w.Deal1, &w.Kingdom}) {
    ASSERT_FALSE(panel->Children.empty());
    EXPECT_EQ(window.mirror().WidgetOf(*panel->Children.back()), nullptr) << panel->Name;
    panel->Visible = true;
  }
  window.SyncAll();
  EXPECT_GT(check(w.Deal1), 48u);  // the 48 cards, made with their panel
  check(w.Kingdom);
  // Controls first shown later, bottom first here, take their places.
  for (Control* panel : {&w.Deal1, &w.Kingdom}) {
    for (auto it = panel->Children.rbegin(); it != panel->Children.rend(); ++it) WidgetOf(**it);
    std::size_t controls = 0;
    for (Control* c : panel->Children) controls += c->Design.kind != ControlKind::Menu;
    EXPECT_EQ(check(*panel), controls) << panel->Name;
  }
}

TEST_F(ControlEventsTest, ChangesMadeByAHandlerShowWhenItReturns) {
  // Any handler: here the one of the players1 button, which opens a season.
  w.Command1.Visible = true;
  window.SyncAll();
  auto* report = WidgetOf(w.Spring);
  EXPECT_FALSE(report->isVisible());
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command1), Qt::LeftButton);
  EXPECT_TRUE(report->isVisible());
  // And a moved control moves on the next sync.
  w.Spring.Left += 1500;
  window.SyncAll();
  EXPECT_EQ(report->geometry(), window.mirror().scale().Rect(w.Spring));
}

}  // namespace
}  // namespace qm::test
