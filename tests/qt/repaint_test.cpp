// Frames repainted in parts, and pictures let go while hidden, end up on
// the screen exactly as a whole repaint draws them.
#include <QScreen>

#include "qt/movie_player.h"
#include "spells/movie_places.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

// Pixels of a and b further apart than a rounding's worth, in any channel.
int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      if (std::abs(qRed(p) - qRed(q)) > 3 || std::abs(qGreen(p) - qGreen(q)) > 3 || std::abs(qBlue(p) - qBlue(q)) > 3)
        ++n;
    }
  return n;
}

class RepaintTest : public WindowTest {
 protected:
  // What the screen shows of the window now, and what painting it whole shows.
  QImage OnScreen() { return window.screen()->grabWindow(window.winId()).toImage(); }
  QImage Whole() { return window.grab().toImage(); }

  // Plays `frames` frames by hand, each painted as the movie's clock would
  // have it painted: only what the frame changes.
  void Play(Control& movie, int frames) {
    movie.Playing = false;  // the clock is the test's
    window.SyncAll();
    auto* view = WidgetOf<MovieView>(movie);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < frames; ++i) {
      view->Step();
      QTest::qWait(2);
    }
    QTest::qWait(20);
  }
};

struct PlayedCase {
  const char* name;
  const char* file;  // empty: the intro as it starts
  int seconds;       // played before the look
  bool sentOff;      // the march's button pressed first
  const MoviePlace* place = nullptr;  // where a spell movie plays; null: over player 1's kingdom
};

TEST_F(RepaintTest, AMoviePaintedFrameByFrameInPartsLeavesTheScreenAsAWholeFrameDraws) {
  const PlayedCase cases[] = {
      {"the intro, once only its prompt and glint move", "", 4, false},
      {"the intro with its glint gone off the title", "", 1, false},          // 5 s in
      {"the intro with its glint in the middle of the title", "", 2, false},  // 7 s in
      {"the march beside its figures", "march.swf", 2, false},
      {"the march sent off and back at rest", "march.swf", 5, true},
      {"a spell over a kingdom on the board", "eq 2.swf", 1, false},
      {"the earthquake once its cracks are grown", "eq 2.swf", 4, false},
      {"the earth tide's puffs of dust", "earth tide 3.swf", 2, false},
      {"rain, hair-thin streaks drawn all over each frame", "heavy rain 4.swf", 2, false},
      {"the whirlwind as its funnel wanders and its offer passes on", "whirlwindsmall.swf", 3,
       false, &kOverBoard},
      {"the tornado, lightning and all", "whirlwind7.swf", 7, false, &kOverBoard},
  };
  Open();
  for (const PlayedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Control& movie = std::string(c.file).empty() ? w.intro
                     : std::string(c.file) == "march.swf" ? w.player1March
                                                          : w.SpellEarthTideEffect;
    if (&movie != &w.intro) {
      w.intro.Visible = false;
      w.MainMenu.Visible = false;
      w.Kingdom.Visible = true;
      if (&movie == &w.SpellEarthTideEffect) {
        const MoviePlace& place = c.place != nullptr ? *c.place : kOverKingdom.Player1;
        movie.Left = place.Left;
        movie.Top = place.Top;
        movie.Width = place.Width;
        movie.Height = place.Height;
      }
      movie.SetMovie(ProgramFile(game, "work", c.file));
      movie.Visible = true;
      window.SyncAll();
      QTest::qWait(20);
    }
    if (c.sentOff) {
      auto* view = WidgetOf<MovieView>(movie);
      QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() * 7 / 10));
    }
    Play(movie, c.seconds * movies::kFramesPerSecond);
    const QImage shown = OnScreen(), whole = Whole();
    EXPECT_LT(Differing(shown, whole), 40);
    if (HasFailure()) shown.save(QStringLiteral(QUILLMERE_SHOT_DIR "/repaint_on_screen.png"));
  }
}

struct OverCase {
  const char* name;
  const char* file;
  const MoviePlace& place;
  bool nameChanged;  // the player's name under the movie changes while it plays
};

// A spell movie is painted over what lies beneath it just as if that were
// painted first and the movie drawn over it, also where controls lie under
// the movie and change while it plays.
TEST_F(RepaintTest, ASpellMovieShowsWhatLiesBeneathItAsItIs) {
  const OverCase cases[] = {
      {"the earthquake over a kingdom", "eq 2.swf", kOverKingdom.Player2, false},
      {"the whirlwind over a panel of figures and a name", "whirlwindsmall.swf", kOverBoard, false},
      {"the tornado while the name under it changes", "whirlwind7.swf", kOverBoard, true},
  };
  Open();
  for (const OverCase& c : cases) {
    SCOPED_TRACE(c.name);
    w.intro.Visible = false;
    w.MainMenu.Visible = false;
    w.Kingdom.Visible = true;
    // The marches stand still, so that the window beneath is the same
    // when it is looked at again.
    w.player1March.Playing = w.Player2march.Playing = false;
    w.Label3.Text = "Player 1";
    Control& movie = w.SpellEarthTideEffect;
    movie.Left = c.place.Left;
    movie.Top = c.place.Top;
    movie.Width = c.place.Width;
    movie.Height = c.place.Height;
    movie.SetMovie(ProgramFile(game, "work", c.file));
    movie.Visible = true;
    window.SyncAll();
    QTest::qWait(20);
    Play(movie, movies::kFramesPerSecond);
    if (c.nameChanged) {
      w.Label3.Text = "Player 7";
      window.SyncAll();
    }
    Play(movie, 2 * movies::kFramesPerSecond);
    const QImage shown = OnScreen();
    EXPECT_LT(Differing(shown, Whole()), 40);

    // The window without the movie, and the movie's frame drawn over it.
    auto* view = WidgetOf<MovieView>(movie);
    ASSERT_NE(view, nullptr);
    const movies::MovieTime time = view->time();
    const QRect at(view->mapTo(&window, QPoint(0, 0)), view->size());
    movie.Visible = false;
    window.SyncAll();
    QTest::qWait(20);
    QImage expected = Whole();
    {
      QPainter p(&expected);
      p.setClipRect(at);
      p.translate(at.topLeft());
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      view->spec().paint(p, QRectF(QPointF(0, 0), QSizeF(at.size())), time);
    }
    EXPECT_LT(Differing(shown, expected), 40);
    if (HasFailure()) shown.save(QStringLiteral(QUILLMERE_SHOT_DIR "/over_on_screen.png"));
    if (HasFailure()) expected.save(QStringLiteral(QUILLMERE_SHOT_DIR "/over_expected.png"));
  }
}

TEST_F(RepaintTest, APanelHiddenAndShownAgainShowsItsPictureAgain) {
  Open();
  w.intro.Visible = false;
  w.MainMenu.Visible = false;
  w.Kingdom.Visible = true;
  window.SyncAll();
  QTest::qWait(20);
  const QImage first = OnScreen();
  w.Kingdom.Visible = false;
  window.SyncAll();
  QTest::qWait(20);
  EXPECT_GT(Differing(OnScreen(), first), 1000);  // it went
  w.Kingdom.Visible = true;
  window.SyncAll();
  QTest::qWait(20);
  EXPECT_EQ(Differing(OnScreen(), first), 0);
}

TEST(MovieClock, AMovieViewDestroyedWhilePlayingIsNoLongerStepped) {
  QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
  Game game(platform);
  EventBridge bridge(game);
  ViewContext ctx{bridge, {}};
  Control a, b;
  for (Control* c : {&a, &b}) {
    c->Design.kind = ControlKind::Movie;
    c->Movie = "rain 4.swf";
    c->Playing = c->Visible = true;
    c->Width = 3000;
    c->Height = 2000;
  }
  QWidget host;
  auto* first = new MovieView(a, ctx, &host);
  auto* second = new MovieView(b, ctx, &host);
  first->Sync(Scale{});
  second->Sync(Scale{});
  host.show();
  ASSERT_TRUE(first->Running());
  ASSERT_TRUE(second->Running());
  delete first;
  const int before = b.FrameNum;
  QTest::qWait(150);  // the clock ticks on without the one gone
  EXPECT_GT(b.FrameNum, before);
}

}  // namespace
}  // namespace qm::test
