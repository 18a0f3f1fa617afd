// Card pictures come from the files beside the program; a card whose file
// cannot be read still shows its face.
#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

#include <sys/stat.h>

#include "cards/deck.h"
#include "qt/art/card_face.h"
#include "qt/picture_file.h"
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

// A card's picture is kept at its size for as long as a card shows it, and
// no longer: over a game every card is shown once.
TEST(CardPictures, APictureNothingShowsAnyMoreIsLetGo) {
  const std::string deck = QUILLMERE_APP_DIR "/deck/deck";
  const QSize px = art::kCardPx;
  const QImage held = LoadPictureFile(deck + "1.BMP", px);
  LoadPictureFile(deck + "2.BMP", px);  // shown, then put away
  LoadPictureFile(deck + "3.BMP", px);  // another card shown meanwhile
  EXPECT_EQ(LoadPictureFile(deck + "1.BMP").size(), px);
  // Let go, it is read from its file again, at the file's own size.
  EXPECT_EQ(LoadPictureFile(deck + "2.BMP").size(), art::kCardFilePx);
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

// What may lie in deck/ in a card file's place: none of it may block the
// window or be read without end, and each card still shows its face.
TEST(CardPictures, OnlyARegularFileOfASaneSizeIsRead) {
  QTemporaryDir dir;
  const std::string deck = dir.path().toStdString();
  const std::string real = QUILLMERE_APP_DIR "/deck/deck3.BMP";
  const std::string fifo = deck + "/deck3.BMP";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = deck + "/deck4.BMP";
  std::filesystem::create_directory(folder);
  const std::string device = deck + "/deck5.BMP";
  std::filesystem::create_symlink("/dev/zero", device);
  // A real card's picture followed by far more than a picture file holds.
  const std::string huge = deck + "/deck6.BMP";
  std::filesystem::copy_file(real, huge);
  std::filesystem::resize_file(huge, kMaxPictureFileBytes + 1);
  const std::string linked = deck + "/deck7.BMP";  // a link to a good file is read
  std::filesystem::create_symlink(real, linked);

  struct Case {
    const std::string& path;
    int card;
    bool read;
  };
  const Case cases[] = {{fifo, 3, false}, {folder, 4, false}, {device, 5, false}, {huge, 6, false},
                        {linked, 7, true}};
  auto cardOf = [](const std::string& path, int index) {
    Control card;
    card.Design.kind = ControlKind::Picture;
    card.Index = index;
    card.Design.picW = art::kCardPx.width();
    card.Design.picH = art::kCardPx.height();
    card.Picture = path;
    return card;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(LoadPictureFile(c.path).isNull(), !c.read);
    const QImage shown = PictureOf(cardOf(c.path, c.card), 1.0);
    if (c.read) EXPECT_EQ(shown, PictureOf(cardOf(real, c.card), 1.0));
    else EXPECT_EQ(shown, art::CardFaceImage(c.card));
  }
}

// The program's folder is kept as the bytes the system gave: a name that is
// not UTF-8 still finds the pictures beside the program.
TEST(CardPictures, AFolderNamedInBytesThatAreNotUtf8StillLoadsThem) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/quillmere-\xff\xfe\xe9";
  // Removed here: the temporary folder would lose the name on its way through
  // the toolkit's strings.
  struct Removed {
    const std::string& path;
    ~Removed() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } removed{folder};
  std::filesystem::create_directories(folder + "/deck");
  const std::filesystem::path built(QUILLMERE_APP_DIR "/deck");
  for (const auto& file : std::filesystem::directory_iterator(built))
    std::filesystem::copy_file(file.path(), folder + "/deck/" + file.path().filename().string());

  QtPlatform platform{folder};
  Game game{platform};
  MainWindow window{game, platform};
  window.Start();
  for (int n : {1, 17, 48}) {
    const Control& card = game.w.Card[n];
    EXPECT_EQ(card.Picture.substr(0, folder.size()), folder);
    const QImage file = LoadPictureFile(card.Picture);
    ASSERT_FALSE(file.isNull()) << n;
    EXPECT_EQ(file, QImage(QString::fromStdString(built.string() + "/deck" + std::to_string(n) + ".BMP")));
  }
}

}  // namespace
}  // namespace qm::test
