// The artwork as the player meets it: a chain of stacked cards, a movie's
// prompt, the spell book on the deal panel.
#include <QListWidget>

#include <vector>

#include "qt/movie_player.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

void Shoot(QWidget& window, const char* name) {
  EXPECT_TRUE(window.grab().save(QStringLiteral(QUILLMERE_SHOT_DIR "/") + QLatin1String(name)));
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

TEST_F(ArtworkTest, OffersAndAStackedChain) {
  OpenDeal();
  Shoot(window, "art_offer.png");
  const std::vector<int> hand = PickHand();
  DropOnto(hand[1], hand[0]);
  DropOnto(hand[2], hand[1]);
  ASSERT_EQ(w.Card[hand[2]].Left, w.Card[hand[0]].Left + 1600);
  Shoot(window, "art_chain.png");
}

TEST_F(ArtworkTest, MovieWithItsPrompt) {
  OpenSpellTest(QStringLiteral("Breeze"));
  bool shot = false;
  WhileWaiting([&] {
    if (WidgetOf(w.SpellBox)->isVisible()) {
      QTest::mouseClick(WidgetOf<QPushButton>(w.SpellContinue), Qt::LeftButton);
      return;
    }
    auto* movie = WidgetOf<MovieView>(w.SpellEarthTideEffect);
    if (movie == nullptr || !movie->isVisible()) return;
    if (!shot) {
      for (int i = 0; i < 3 * movies::kFramesPerSecond; ++i) movie->Step();
      QApplication::processEvents();
      Shoot(window, "art_movie.png");
      shot = true;
    }
    QTest::mouseClick(movie, Qt::LeftButton);
  });
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command4), Qt::LeftButton);
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace qm::test
