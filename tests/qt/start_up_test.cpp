// From the intro to the first season report, through the real window.
#include <QListWidget>
#include <QMenuBar>

#include <algorithm>
#include <vector>

#include <QPlainTextEdit>

#include "qt/art/art_table.h"
#include "qt/control_widgets.h"
#include "qt/movie_player.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

// The intro runs at start while the start button stays hidden; a click on the intro hides and
// stops it and shows the menu's controls, and the start button then leads to the Spring panel with
// its report.
TEST_F(WindowTest, IntroClickThenPlayers1ShowsTheSpringReport) {
  Open();
  auto* intro = WidgetOf<MovieView>(w.intro);
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->isVisible());
  EXPECT_STREQ(intro->spec().file, "intro.swf");
  EXPECT_TRUE(intro->Running());
  auto* start = WidgetOf<QPushButton>(w.Command1);
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->isVisible());

  QTest::mouseClick(intro, Qt::LeftButton);
  EXPECT_FALSE(intro->isVisible());
  EXPECT_FALSE(intro->Running());  // a hidden movie costs nothing
  EXPECT_TRUE(start->isVisible());
  EXPECT_TRUE(WidgetOf(w.Spelltest)->isVisible());
  EXPECT_TRUE(WidgetOf(w.Text1)->isVisible());
  EXPECT_EQ(start->text(), "players1");

  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_FALSE(WidgetOf(w.MainMenu)->isVisible());
  EXPECT_TRUE(WidgetOf(w.Spring)->isVisible());
  auto* report = WidgetOf<QPlainTextEdit>(w.SpringText);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_TRUE(report->toPlainText().contains("The Season is Spring."));
  // The widget must hold the model's text exactly as ToWidgetText turns it, so the report shows
  // what the game wrote and nothing else.
  EXPECT_EQ(report->toPlainText(), ToWidgetText(w.SpringText.Text));
  EXPECT_TRUE(WidgetOf(w.Command5)->isVisible());

  const QImage shot = window.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // The saved shot is for a person to look at; the test also fails if it cannot be written.
  EXPECT_TRUE(shot.save(QStringLiteral(QUILLMERE_SHOT_DIR "/spring_report.png")));
  // The Spring scene is on the screen, not the bare window behind it.
  QWidget* spring = WidgetOf(w.Spring);
  // The point lies halfway across the Spring panel and a tenth of the way down, mapped into the
  // window's coordinates so it can index the grab.
  const QPoint inScene = spring->mapTo(&window, QPoint(spring->width() / 2, spring->height() / 10));
  EXPECT_NE(QColor(shot.pixel(inScene)), QColor::fromRgb(0xFF1C2027));
}

// The intro, start and proceed clicks, in that order, reach the first deal; exactly four of the 48
// cards must show, and they must be the cards at deck positions 1 to 4.
TEST_F(WindowTest, ProceedLaysTheFirstOfferOfFourCards) {
  Open();
  QTest::mouseClick(WidgetOf(w.intro), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(w.Command1), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(w.Command5), Qt::LeftButton);
  EXPECT_FALSE(WidgetOf(w.Spring)->isVisible());
  ASSERT_TRUE(WidgetOf(w.Deal1)->isVisible());
  std::vector<int> shown;
  // Cards are indexed 1 to 48 and gathered in ascending order, so the deck's cards are sorted
  // below before the two lists are compared.
  for (int n = 1; n <= 48; ++n)
    if (WidgetOf(w.Card[n])->isVisible()) shown.push_back(n);
  ASSERT_EQ(shown.size(), 4u);
  // The four cards of deck positions 1 to 4.
  std::vector<int> offered;
  for (int pos = 1; pos <= 4; ++pos) offered.push_back(game.s.Deck1(pos));
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(shown, offered);

  // A press on an offered card picks it into the first cell of the hand.
  const int picked = game.s.Deck1(2);
  // Press and release at one point with no move between, unlike the drag in the next test.
  QTest::mousePress(WidgetOf(w.Card[picked]), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(WidgetOf(w.Card[picked]), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(game.s.CardState1(picked), 1);
  EXPECT_EQ(w.Card[picked].Left, 0);
  EXPECT_EQ(w.Card[picked].Top, 0);
  EXPECT_TRUE(WidgetOf(w.Card[picked])->isVisible());
  EXPECT_TRUE(window.grab().toImage().save(QStringLiteral(QUILLMERE_SHOT_DIR "/first_offer.png")));
}

// The twelve picks by mouse, then one card dragged onto another with the mouse:
// it lands 800 twips right and 500 down of its target, the two stand in one
// chain, and the spell book on the screen lists what the game computed.
TEST_F(WindowTest, DraggingAHandCardOntoAnotherChainsThemAndTheBookFollows) {
  Open();
  QTest::mouseClick(WidgetOf(w.intro), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(w.Command1), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(w.Command5), Qt::LeftButton);
  std::vector<int> hand;
  // Each offer holds deck positions offer*4+1 to offer*4+4 and the first of them is picked: offer
  // 0 picks position 1, offer 2 picks position 9.
  for (int offer = 0; offer < 12; ++offer) {
    const int card = game.s.Deck1(offer * 4 + 1);
    QTest::mousePress(WidgetOf(w.Card[card]), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(WidgetOf(w.Card[card]), Qt::LeftButton, {}, QPoint(5, 5));
    hand.push_back(card);
  }
  ASSERT_TRUE(WidgetOf(w.CastSpell)->isVisible());
  const int dragged = hand[0], target = hand[1];

  QWidget* from = WidgetOf(w.Card[dragged]);
  QWidget* onto = WidgetOf(w.Card[target]);
  // The press is on the dragged card, but the move and release go to the target's widget at 30,40,
  // so the drop lands on the target.
  QTest::mousePress(from, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(onto, QPoint(30, 40));
  QTest::mouseRelease(onto, Qt::LeftButton, {}, QPoint(30, 40));

  EXPECT_EQ(w.Card[dragged].Left, w.Card[target].Left + 800);
  EXPECT_EQ(w.Card[dragged].Top, w.Card[target].Top + 500);
  // Chains hold hand cells rather than card numbers, so each card is turned into its cell from 1
  // to 12, or 0 when it is not in the hand.
  auto slotOf = [&](int card) {
    for (int h = 1; h <= 12; ++h)
      if (game.s.Hand1(h).Num() == card) return h;
    return 0;
  };
  // Each chain h is scanned over its 12 places; the cards stand together once a single chain holds
  // both cells.
  bool together = false;
  for (int h = 1; h <= 12; ++h) {
    bool a = false, b = false;
    for (int p = 1; p <= 12; ++p) {
      a = a || game.s.Chains1(p, h).Num() == slotOf(dragged);
      b = b || game.s.Chains1(p, h).Num() == slotOf(target);
    }
    together = together || (a && b);
  }
  EXPECT_TRUE(together);
  auto* book = WidgetOf<QListWidget>(w.SpellBook1List);
  ASSERT_NE(book, nullptr);
  std::vector<std::string> shown;
  for (int i = 0; i < book->count(); ++i) shown.push_back(book->item(i)->text().toStdString());
  // The list must show the model's Items in the same order, one row each.
  EXPECT_EQ(shown, w.SpellBook1List.Items);
}

TEST_F(WindowTest, WindowIsCaptionedWithIconAndMenuFromTheModel) {
  Open();
  EXPECT_EQ(window.windowTitle(), "Quillmere");
  // Drawn once the first frame is up: the game's own shield and quill.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }));
  // Each size is compared at scale 1 against the icon painter's own picture, both turned to one
  // format so that only the pixels are compared.
  for (int px : {16, 32, 128})
    EXPECT_EQ(window.windowIcon().pixmap(QSize(px, px), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              art::PaintWindowIcon(QSize(px, px)).convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << px;
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(menus[0]->text(), "&File");
  ASSERT_NE(menus[0]->menu(), nullptr);
  ASSERT_EQ(menus[0]->menu()->actions().size(), 1);
  EXPECT_EQ(menus[0]->menu()->actions()[0]->text(), "E&xit");
}

TEST_F(WindowTest, AWindowMadeSmallerGoesBackToTheScreensSize) {
  Open();
  ASSERT_TRUE(window.windowState() & Qt::WindowMaximized);
  window.showNormal();
  // QTRY_VERIFY polls for a while, so the window may take its time; the test fails only if it
  // never becomes maximised again.
  QTRY_VERIFY(window.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace qm::test
