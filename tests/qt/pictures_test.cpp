// Card pictures come from the files beside the program; a card whose file
// cannot be read still shows its face.
#include <QDir>
#include <QTemporaryDir>

#include "cards/deck.h"
#include "qt/art/card_face.h"
#include "qt/pictures.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

TEST(CardPictures, TheBuildWritesAllFortyEightBesideTheProgram) {
  const QDir deck(QStringLiteral(QUILLMERE_APP_DIR "/deck"));
  for (int n = 1; n <= 48; ++n) {
    const QImage img(deck.filePath(QStringLiteral("deck%1.BMP").arg(n)));
    ASSERT_FALSE(img.isNull()) << n;
    // Large enough to stay sharp on a board scaled up 3.4 times.
    EXPECT_EQ(img.size(), art::kCardFilePx) << n;
    EXPECT_GE(img.width(), art::kCardPx.width() * 3.4) << n;
  }
  // Different cards, different pictures.
  EXPECT_NE(QImage(deck.filePath("deck1.BMP")), QImage(deck.filePath("deck2.BMP")));
}

// The file, four times the design's size, is kept only at the size the card
// is shown: 48 cards at full size would take some 30 MB.
TEST_F(WindowTest, CardsShowTheirPictureFilesAtTheSizeShown) {
  Open();
  const Control& card = w.Card[17];
  EXPECT_EQ(card.Picture, CardPicturePath(game, 17));
  const QImage shown = PictureOf(card, 1.5);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), QSize(120, 192));
  EXPECT_EQ(LoadPictureFile(card.Picture).size(), QSize(120, 192));
  // The picture is the file's, not the drawn face of the fallback.
  EXPECT_EQ(shown, art::ShownCardFile(QImage(QString::fromStdString(card.Picture)), QSize(120, 192)));
  // Shown at another size, it is read again at that size.
  EXPECT_EQ(PictureOf(card, 1.0).size(), art::kCardPx);
  EXPECT_EQ(LoadPictureFile(card.Picture).size(), art::kCardPx);
}

struct MissingDeck : ::testing::Test {
  QTemporaryDir folder;  // a program folder without deck/
  QtPlatform platform{folder.path().toStdString()};
  Game game{platform};
  MainWindow window{game, platform};
};

TEST_F(MissingDeck, CardsWithoutFilesShowTheirDrawnFaces) {
  window.Start();
  QApplication::processEvents();
  Control& card = game.w.Card[20];
  EXPECT_TRUE(LoadPictureFile(card.Picture).isNull());
  const QImage shown = PictureOf(card, 1.0);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown, art::CardFaceImage(20));
  EXPECT_NE(shown, art::CardFaceImage(21));
  // The game goes on: the intro plays and its click brings up the menu.
  EXPECT_TRUE(window.mirror().WidgetOf(game.w.intro)->isVisible());
}

TEST(CardPictures, AnUnreadableFileFallsBackToo) {
  QTemporaryDir dir;
  const QString bad = dir.filePath("deck5.BMP");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a bitmap");
  f.close();
  Control card;
  card.Design.kind = ControlKind::Picture;
  card.Index = 5;
  card.Width = 1230;
  card.Height = 1950;
  card.Design.picW = 80;
  card.Design.picH = 128;
  card.Picture = bad.toStdString();
  EXPECT_EQ(PictureOf(card, 2.0), art::CardFaceImage(5, QSize(160, 256)));
}

}  // namespace
}  // namespace qm::test
