// The kingdom phase in the real window: each spell box waits for its
// Continue, End Turn comes once the spells have played, and End Turn opens
// the trading post.
#include <QLabel>

#include "window_fixture.h"

namespace qm::test {
namespace {

TEST_F(WindowTest, ContinueThroughTheSpellBoxesThenEndTurnOpensTheTradingPost) {
  OpenSpellTest(QStringLiteral("Weeds"));  // a spell announced in the box, cast by each side
  int continued = 0;
  bool endTurnEarly = false;
  WhileWaiting([&] {
    auto* box = WidgetOf(w.SpellBox);
    if (!box->isVisible()) return;
    endTurnEarly |= WidgetOf(w.EndTurn)->isVisible();
    if (continued == 0) {
      // The announcement reads in full on its parchment.
      auto* name = WidgetOf<QLabel>(w.SpellName);
      EXPECT_EQ(name->text(), "Player1 casts \nWeeds");
      const QRect need = name->fontMetrics().boundingRect(name->contentsRect(), Qt::TextWordWrap, name->text());
      EXPECT_LE(need.height(), name->contentsRect().height());
      EXPECT_TRUE(window.grab().save(QStringLiteral(QUILLMERE_SHOT_DIR "/spell_box.png")));
    }
    QTest::mouseClick(WidgetOf<QPushButton>(w.SpellContinue), Qt::LeftButton);
    ++continued;
  });
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command4), Qt::LeftButton);  // plays until End Turn

  EXPECT_EQ(continued, 2);
  EXPECT_FALSE(endTurnEarly);
  EXPECT_FALSE(WidgetOf(w.SpellBox)->isVisible());
  auto* endTurn = WidgetOf<QPushButton>(w.EndTurn);
  ASSERT_TRUE(endTurn->isVisible());
  // Each side's Weeds took two of the other's grain.
  EXPECT_EQ(game.s.KingdomState1.Grain, 98);
  EXPECT_EQ(game.s.KingdomState2.Grain, 98);

  QTest::mouseClick(endTurn, Qt::LeftButton);
  EXPECT_FALSE(WidgetOf(w.Kingdom)->isVisible());
  QWidget* post = WidgetOf(w.TradingPost);
  ASSERT_TRUE(post->isVisible());
  EXPECT_EQ(WidgetOf<QLabel>(w.TradePlayer)->text(), QString::fromStdString(w.TradePlayer.Text));
  // The figures are only to be read: none is marked as if to be typed over.
  for (Control* figure : {&w.TradePeople, &w.TradeGrain, &w.TradeWealth, &w.TradeWeapons, &w.TradeWealth2, &w.TradeGrain2})
    EXPECT_FALSE(WidgetOf<QLineEdit>(*figure)->hasSelectedText()) << figure->Name;
  EXPECT_TRUE(game.s.CastList1(1).Name.IsBlank());
  EXPECT_TRUE(game.s.CastList2(1).Name.IsBlank());

  const QImage shot = window.grab().toImage();
  ASSERT_TRUE(shot.save(QStringLiteral(QUILLMERE_SHOT_DIR "/trading_post.png")));
  // The post's own picture is on the screen, edge to edge: no sliver of the
  // panel's white back shows at its corner.
  const QPoint corner = post->mapTo(&window, QPoint(post->width() - 2, post->height() - 2));
  EXPECT_NE(QColor(shot.pixel(corner)), QColor(Qt::white));
}

}  // namespace
}  // namespace qm::test
