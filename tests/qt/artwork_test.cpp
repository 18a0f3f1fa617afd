// The artwork as the player meets it in the window: a chain of stacked
// cards, a movie's prompt, pictures at the screen's own pixels. These tests
// hold at any device pixel ratio; the suite runs them again at twice the
// pixels, and each leaves a screenshot beside the tests.
#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <vector>

#include "contrast.h"
#include "qt/art/painted.h"
#include "qt/art/type_faces.h"
#include "qt/movie_player.h"
#include "qt/movies/movie_kit.h"
#include "qt/pictures.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

// Saves the window as name.png, or name@2x.png at twice the pixels.
void Shoot(QWidget& window, const char* name) {
  const qreal dpr = window.devicePixelRatioF();
  const QString suffix = dpr == 1 ? QString() : QStringLiteral("@%1x").arg(dpr);
  EXPECT_TRUE(window.grab().save(QStringLiteral(QUILLMERE_SHOT_DIR "/%1%2.png").arg(QLatin1String(name), suffix)));
}

// The widget's own drawing at the screen's pixels, without its children.
QImage OwnDrawing(QWidget& w) {
  const qreal dpr = w.devicePixelRatioF();
  QImage img(DevicePx(w.size(), dpr), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  w.render(&img, {}, {}, QWidget::DrawWindowBackground);
  return img;
}

class ArtworkTest : public WindowTest {
 protected:
  // From the intro to the first offer of the Spring deal.
  void OpenDeal() {
    Open();
    QTest::mouseClick(WidgetOf(w.intro), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(w.Command1), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(w.Command5), Qt::LeftButton);
  }

  // Twelve picks by mouse; the hand in the order picked.
  std::vector<int> PickHand() {
    std::vector<int> hand;
    for (int offer = 0; offer < 12; ++offer) {
      const int card = game.s.Deck1(offer * 4 + 1);
      QTest::mouseClick(WidgetOf(w.Card[card]), Qt::LeftButton, {}, QPoint(5, 5));
      hand.push_back(card);
    }
    return hand;
  }

  void DropOnto(int dragged, int target) {
    QWidget* from = WidgetOf(w.Card[dragged]);
    QWidget* onto = WidgetOf(w.Card[target]);
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(onto, QPoint(30, 40));
    QTest::mouseRelease(onto, Qt::LeftButton, {}, QPoint(30, 40));
  }
};

TEST_F(ArtworkTest, OfferedCardsAndPaintedPicturesAreDrawnAtTheScreensPixels) {
  OpenDeal();
  Shoot(window, "art_offer");
  QWidget* card = WidgetOf(w.Card[game.s.Deck1(1)]);
  ASSERT_TRUE(card->isVisible());
  const QImage drawn = OwnDrawing(*card);
  const QSize px = DevicePx(card->size(), card->devicePixelRatioF());
  const QImage file = LoadPictureFile(w.Card[game.s.Deck1(1)].Picture, px);
  ASSERT_EQ(file.size(), px);
  // Off the clear corners, the card on the screen is the file at the screen's pixels.
  const QRect inner = QRect(QPoint(), px).adjusted(px.width() / 8, px.height() / 8, -px.width() / 8, -px.height() / 8);
  EXPECT_EQ(drawn.copy(inner), file.copy(inner));

  QWidget* cloth = WidgetOf(w.Deal1);
  EXPECT_EQ(OwnDrawing(*cloth), art::PaintCloth(DevicePx(cloth->size(), cloth->devicePixelRatioF()))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The card lifted by a drag follows the pointer at its own size, drawn at
// the screen's pixels.
TEST_F(ArtworkTest, ALiftedCardKeepsItsSize) {
  OpenDeal();
  const std::vector<int> hand = PickHand();
  QWidget* card = WidgetOf(w.Card[hand[0]]);
  QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, 10));
  auto* lifted = window.findChild<QLabel*>(QStringLiteral("lifted card"));
  ASSERT_NE(lifted, nullptr);
  EXPECT_EQ(lifted->size(), card->size() + QSize(6, 6));
  const QPixmap picture = lifted->pixmap();
  EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(lifted->size()));
  EXPECT_EQ(picture.devicePixelRatio(), card->devicePixelRatioF());
  QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(10, 10));
}

// A card dropped on another lies 800 twips right and 500 down: the one
// beneath still shows its corner index, as it draws it uncovered.
TEST_F(ArtworkTest, ACoveredCardInAChainShowsItsCornerIndex) {
  OpenDeal();
  const std::vector<int> hand = PickHand();
  DropOnto(hand[1], hand[0]);
  DropOnto(hand[2], hand[1]);
  ASSERT_EQ(w.Card[hand[2]].Left, w.Card[hand[0]].Left + 1600);
  ASSERT_EQ(w.Card[hand[2]].Top, w.Card[hand[0]].Top + 1000);
  Shoot(window, "art_chain");

  const QImage shot = window.grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  for (int covered : {hand[0], hand[1]}) {
    QWidget* card = WidgetOf(w.Card[covered]);
    // The index: the card's top-left quarter (40 x 64 of its 80 x 128), off
    // its rounded corner, where what lies beneath shows.
    const QRect corner(card->width() / 10, card->height() / 16, card->width() / 2 - card->width() / 10,
                       card->height() / 2 - card->height() / 16);
    const QRect onScreen(card->mapTo(&window, corner.topLeft()) * dpr, DevicePx(corner.size(), dpr));
    const QRect own(corner.topLeft() * dpr, DevicePx(corner.size(), dpr));
    const QImage alone = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.copy(onScreen).convertToFormat(QImage::Format_RGB32), alone.copy(own)) << covered;
  }
}

// The movie's "click to continue": light on an opaque pill, at least 4.5 : 1,
// and no smaller than the window's captions.
TEST_F(ArtworkTest, TheMoviesPromptReadsAsWellAsTheWindowsCaptions) {
  OpenSpellTest(QStringLiteral("Breeze"));
  QImage frame;
  WhileWaiting([&] {
    if (WidgetOf(w.SpellBox)->isVisible()) {
      QTest::mouseClick(WidgetOf<QPushButton>(w.SpellContinue), Qt::LeftButton);
      return;
    }
    auto* movie = WidgetOf<MovieView>(w.SpellEarthTideEffect);
    if (movie == nullptr || !movie->isVisible()) return;
    if (frame.isNull()) {
      for (int i = 0; i < 3 * movies::kFramesPerSecond; ++i) movie->Step();
      QApplication::processEvents();
      Shoot(window, "art_movie");
      frame = movie->grab().toImage();
    }
    QTest::mouseClick(movie, Qt::LeftButton);
  });
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command4), Qt::LeftButton);
  ASSERT_FALSE(frame.isNull());

  // The pill: the pixels of its colour in the lower half.
  const QRgb pill = movies::kit::kHintPill.rgb();
  QRect box;
  for (int y = frame.height() / 2; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) == pill) box |= QRect(x, y, 1, 1);
  ASSERT_FALSE(box.isEmpty());
  // Its words, inside its rim.
  box.adjust(box.height() / 3, 3, -box.height() / 3, -3);
  QRgb lightest = pill;
  int top = box.bottom(), bottom = box.top();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb c = frame.pixel(x, y);
      if (Luminance(c) > Luminance(lightest)) lightest = c;
      if (Contrast(c, pill) >= 3) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  EXPECT_GE(Contrast(lightest, pill), 4.5);
  const double captionPx = window.mirror().scale().FontPx(8.25) * frame.devicePixelRatio();
  const QString prompt = QStringLiteral("click to continue");
  const double caption = QFontMetricsF(art::ControlFont(captionPx)).tightBoundingRect(prompt).height();
  EXPECT_GE(bottom - top + 1, caption - 1);
}

}  // namespace
}  // namespace qm::test
