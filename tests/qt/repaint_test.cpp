// Frames repainted in parts, and pictures let go while hidden, end up on
// the screen exactly as a whole repaint draws them.
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "qt/movie_player.h"
#include "qt/pictures.h"
#include "qt/scale.h"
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

  // A movie started where the game places it, or with no place where the
  // form left it.
  void Start(Control& movie, const MoviePlace* place, const char* file) {
    if (place != nullptr) {
      StartMovie(game, movie, place->Left, place->Top, place->Width, place->Height, file);
      return;
    }
    movie.SetMovie(ProgramFile(game, "work", file));
    movie.Visible = true;
  }
  // A click low on the march, which sends it off.
  void SendOff(Control& movie) {
    auto* view = WidgetOf<MovieView>(movie);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() * 7 / 10));
  }

  // Where no control lies on c (nor on its edge, where a bordered panel
  // draws its line), how many pixels of `screen` were looked at, and how
  // many differ from the picture c's painter draws.
  struct PixelCount {
    int seen = 0, wrong = 0;
  };
  PixelCount AgainstItsPainter(const QImage& screen, Control& c) {
    QWidget* view = WidgetOf(c);
    const qreal dpr = view->devicePixelRatioF();
    const QImage painted = PictureOf(c, window.mirror().scale().factor * dpr, DevicePx(view->size(), dpr));
    PixelCount n;
    if (painted.isNull()) return n;
    QRegion bare(view->rect().adjusted(1, 1, -1, -1));
    for (QObject* o : view->children())
      if (auto* child = qobject_cast<QWidget*>(o); child != nullptr && child->isVisible()) bare -= child->geometry();
    const QPoint at = view->mapTo(&window, QPoint(0, 0));
    for (const QRect& r : bare)
      for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3) {
          const QPoint px = (QPointF(x, y) * dpr).toPoint();
          if (!painted.rect().contains(px) || qAlpha(painted.pixel(px)) != 255) continue;  // the back shows
          ++n.seen;
          n.wrong += screen.pixel((QPointF(at + QPoint(x, y)) * dpr).toPoint()) != painted.pixel(px);
        }
    return n;
  }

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
  double seconds;    // played before the look
  bool sentOff;      // the march's button pressed first
  const MoviePlace* place = nullptr;  // where a spell movie plays; null: over player 1's kingdom
};

TEST_F(RepaintTest, AMoviePaintedFrameByFrameInPartsLeavesTheScreenAsAWholeFrameDraws) {
  const PlayedCase cases[] = {
      {"the intro as its subtitle fades in, the fan just open", "", 2.32, false},
      {"the intro, once only its prompt and glint move", "", 1.68, false},  // 4 s in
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
      const MoviePlace* place = c.place != nullptr ? c.place : &kOverKingdom.Player1;
      Start(movie, &movie == &w.SpellEarthTideEffect ? place : nullptr, c.file);
      window.SyncAll();
      QTest::qWait(20);
    }
    if (c.sentOff) SendOff(movie);
    Play(movie, static_cast<int>(std::lround(c.seconds * movies::kFramesPerSecond)));
    const QImage shown = OnScreen(), whole = Whole();
    EXPECT_LT(Differing(shown, whole), 40);
    if (HasFailure()) shown.save(QStringLiteral(QUILLMERE_SHOT_DIR "/repaint_on_screen.png"));
  }
}

// The movies' clock paints a movie's frame as it steps it where it plays
// alone, and both marches' frames together: either way what it leaves on
// the screen is what a whole repaint draws.
TEST_F(RepaintTest, MarchesPaintedByTheirClockLeaveTheScreenAsAWholeFrameDraws) {
  Open();
  w.intro.Visible = false;
  w.MainMenu.Visible = false;
  w.Kingdom.Visible = true;
  for (int playing : {1, 2}) {
    SCOPED_TRACE(testing::Message() << playing << " on the clock");
    Control* marches[] = {&w.player1March, &w.Player2march};
    for (Control* march : marches) Start(*march, nullptr, "march.swf");
    for (int i = 0; i < 2; ++i) marches[i]->Playing = i < playing;
    window.SyncAll();
    QTest::qWait(20);
    const QImage before = OnScreen();
    QTest::qWait(600);  // some fifteen ticks
    for (Control* march : marches) march->Playing = false;  // the clock stops where it stands
    EXPECT_GT(marches[playing - 1]->FrameNum, 5);
    window.SyncAll();
    QTest::qWait(20);
    const QImage shown = OnScreen();
    EXPECT_GT(Differing(shown, before), 100);  // the army moved on
    EXPECT_LT(Differing(shown, Whole()), 40);
    if (HasFailure()) shown.save(QStringLiteral(QUILLMERE_SHOT_DIR "/marches_on_screen.png"));
  }
}

// A movie's first frame lays a backdrop drawn on a thread of its own as the
// window was laid out, or, shown again at the same size, draws it straight
// on the screen; the frames after it lay a kept picture of it. All look
// exactly alike.
TEST_F(RepaintTest, AMoviesFirstFrameLooksAsTheSameFrameDrawnAgain) {
  Open();
  w.intro.SetMovie(w.intro.Movie);  // at its start, the closed fan alone over the sky,
  w.intro.Playing = false;          // drawn again and again
  window.SyncAll();
  QTest::qWait(20);
  auto* view = WidgetOf<MovieView>(w.intro);
  ASSERT_NE(view, nullptr);
  // Shown again, it begins afresh, its backdrop as yet undrawn; the window
  // resized meanwhile, it is laid out anew as it shows.
  auto showAgain = [&](QSize windowSize) {
    w.intro.Visible = false;
    window.SyncAll();
    if (!windowSize.isEmpty()) window.resize(windowSize);
    w.intro.Visible = true;
    window.SyncAll();
    QTest::qWait(20);
    return OnScreen().convertToFormat(QImage::Format_ARGB32);
  };
  const QSize before = view->size();
  const QImage ahead = showAgain(window.size() - QSize(90, 70));
  ASSERT_NE(view->size(), before);
  const QImage straight = showAgain({});
  view->update();
  QTest::qWait(20);
  const QImage again = OnScreen().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(view->time().tick, 0);
  ASSERT_EQ(ahead.size(), again.size());
  EXPECT_TRUE(ahead == again);
  EXPECT_TRUE(straight == again);
  if (HasFailure()) ahead.save(QStringLiteral(QUILLMERE_SHOT_DIR "/first_frame_on_screen.png"));
}

struct OverCase {
  const char* name;
  const char* file;
  const MoviePlace* place;  // null: the movie plays where the game puts it
  void (*change)(Form&);    // what the game changes under the movie while it plays, if anything
  Control Form::*movie = &Form::SpellEarthTideEffect;
  bool sentOff = false;  // the march's button pressed first
};

// A movie is painted over what lies beneath it just as if that were
// painted first and the movie drawn over it, also where controls lie under
// the movie and change while it plays.
TEST_F(RepaintTest, AMovieShowsWhatLiesBeneathItAsItIs) {
  const OverCase cases[] = {
      {"the earthquake over a kingdom", "eq 2.swf", &kOverKingdom.Player2, nullptr},
      {"the whirlwind over a panel of figures and a name", "whirlwindsmall.swf", &kOverBoard, nullptr},
      {"the tornado while the name under it changes", "whirlwind7.swf", &kOverBoard,
       [](Form& f) { f.Label3.Text = "Player 7"; }},
      {"the whirlwind while a figure in a frame under it changes", "whirlwindsmall.swf", &kOverBoard,
       [](Form& f) { f.txtPlayer1Grain.Text = "9876"; }},
      {"the whirlwind while the name under it moves", "whirlwindsmall.swf", &kOverBoard,
       [](Form& f) { f.Label3.Left += 1500; }},
      {"the whirlwind while the frame of figures under it goes", "whirlwindsmall.swf", &kOverBoard,
       [](Form& f) { f.Player2Factors.Visible = false; }},
      // Its lowest row lies over the corner of a bordered figure frame.
      {"the march at rest over the board and a figure frame", "march.swf", nullptr, nullptr, &Form::player1March},
      {"the march sent off, beside the name", "march.swf", nullptr, nullptr, &Form::Player2march, true},
  };
  Open();
  const double nameLeft = w.Label3.Left;
  for (const OverCase& c : cases) {
    SCOPED_TRACE(c.name);
    w.intro.Visible = false;
    w.MainMenu.Visible = false;
    w.Kingdom.Visible = true;
    // The marches stand still, so that the window beneath is the same
    // when it is looked at again.
    w.player1March.Playing = w.Player2march.Playing = false;
    w.Label3.Text = "Player 1";
    w.Label3.Left = nameLeft;
    w.txtPlayer1Grain.Text = "0";
    w.Player2Factors.Visible = true;
    Control& movie = w.*c.movie;
    Start(movie, c.place, c.file);
    window.SyncAll();
    QTest::qWait(20);
    if (c.sentOff) SendOff(movie);
    Play(movie, movies::kFramesPerSecond);
    if (c.change != nullptr) {
      c.change(w);
      window.SyncAll();
    }
    Play(movie, 2 * movies::kFramesPerSecond);
    const QImage shown = OnScreen();
    EXPECT_LT(Differing(shown, Whole()), 40);
    auto* view = WidgetOf<MovieView>(movie);
    ASSERT_NE(view, nullptr);
    // A spell movie keeps of what lies beneath only the few controls there:
    // the panel's own picture stands in for the rest.
    if (c.movie == &Form::SpellEarthTideEffect) {
      const qreal dpr = view->devicePixelRatioF();
      EXPECT_LT(view->beneath().OwnBytes(), DevicePx(view->size(), dpr).width() * DevicePx(view->size(), dpr).height());
    }

    // The window without the movie, the movie's frame drawn over it,
    const movies::MovieTime time = view->time();
    const QRect at(view->mapTo(&window, QPoint(0, 0)), view->size());
    movie.Visible = false;
    window.SyncAll();
    QTest::qWait(20);
    QImage expected = Whole();
    // Words laid out for the screen's resolution, as on the movie itself.
    expected.setDotsPerMeterX(qRound(view->logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(view->logicalDpiY() / 0.0254));
    {
      QPainter p(&expected);
      p.setClipRect(at);
      p.translate(at.topLeft());
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      view->spec().paint(p, QRectF(QPointF(0, 0), QSizeF(at.size())), time);
      // and the controls above the movie over that.
      p.resetTransform();
      const QObjectList& siblings = view->parentWidget()->children();
      for (auto o = std::find(siblings.begin(), siblings.end(), view); o != siblings.end(); ++o)
        if (auto* above = qobject_cast<QWidget*>(*o);
            above != nullptr && above != view && above->isVisible() && above->geometry().intersects(view->geometry()))
          above->render(&p, above->mapTo(&window, QPoint(0, 0)),
                        QRegion(view->geometry().translated(-above->pos())) & above->rect(),
                        above->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                                    : QWidget::DrawChildren);
    }
    EXPECT_LT(Differing(shown, expected), 40);
    if (HasFailure()) shown.save(QStringLiteral(QUILLMERE_SHOT_DIR "/over_on_screen.png"));
    if (HasFailure()) expected.save(QStringLiteral(QUILLMERE_SHOT_DIR "/over_expected.png"));
  }
}

// A movie takes what lies beneath it by rendering the controls there into a
// picture of its own size; a bordered panel cut off by that picture's edge
// still draws its edge as it does whole, its corner included.
TEST_F(RepaintTest, ABorderedPanelCutOffByASmallerPictureDrawsItsEdgeAsWhole) {
  Open();
  w.intro.Visible = false;
  w.MainMenu.Visible = false;
  w.Kingdom.Visible = true;
  window.SyncAll();
  QTest::qWait(20);
  QWidget* frame = WidgetOf(w.Player2Factors);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(w.Player2Factors.Design.border);
  QImage whole(frame->size(), QImage::Format_ARGB32_Premultiplied);
  whole.fill(Qt::transparent);
  frame->render(&whole, QPoint(), QRegion(), QWidget::DrawChildren);
  for (const QPoint at : {QPoint(0, 0), QPoint(0, 20), QPoint(5, 3)}) {
    SCOPED_TRACE(at.y());
    const QRect part(QPoint(0, 0), frame->size() / 3);
    QImage cut(part.size() + QSize(at.x(), at.y()), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    frame->render(&cut, at, QRegion(part), QWidget::DrawChildren);
    EXPECT_EQ(cut.copy(QRect(at, part.size())), whole.copy(part));
  }
}

// Player 1's march plays under one corner of a spell movie over player 1's
// kingdom: the spell movie still covers what lies beneath it, and shows the
// march under it as it plays.
TEST_F(RepaintTest, ASpellMovieOverAPlayingMovieShowsItAsItPlays) {
  Open();
  w.intro.Visible = false;
  w.MainMenu.Visible = false;
  w.Kingdom.Visible = true;
  w.Player2march.Playing = false;
  Control& march = w.player1March;
  march.SetMovie(ProgramFile(game, "work", "march.swf"));
  Control& movie = w.SpellEarthTideEffect;
  Start(movie, &kOverKingdom.Player1, "eq 2.swf");
  for (Control* c : {&march, &movie}) c->Visible = c->Playing = true;  // both on the movies' clock
  window.SyncAll();
  QTest::qWait(20);
  auto* view = WidgetOf<MovieView>(movie);
  auto* marching = WidgetOf<MovieView>(march);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(marching, nullptr);
  ASSERT_TRUE(view->geometry().intersects(marching->geometry()));
  // Past the spell movie's opening, quicker than its clock, then a few
  // ticks of the clock for both.
  for (int i = 0; i < 3 * movies::kFramesPerSecond; ++i) {
    view->Step();
    QTest::qWait(2);
  }
  QTest::qWait(200);
  ASSERT_TRUE(view->Running());
  ASSERT_TRUE(marching->Running());
  EXPECT_TRUE(view->testAttribute(Qt::WA_OpaquePaintEvent));
  // What is waiting to be painted is painted; no clock ticks meanwhile, so
  // nothing moves on until the window without the spell movie is drawn and
  // the movie's frame laid over it.
  QCoreApplication::sendPostedEvents();
  const QImage shown = OnScreen();
  const QRect at(view->mapTo(&window, QPoint(0, 0)), view->size());
  view->setVisible(false);
  QImage expected = Whole();
  view->setVisible(true);
  {
    QPainter p(&expected);
    p.setClipRect(at);
    p.translate(at.topLeft());
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view->spec().paint(p, QRectF(QPointF(0, 0), QSizeF(at.size())), view->time());
  }
  EXPECT_LT(Differing(shown, expected), 40);
  // Where the march lies under the spell movie, exactly as drawn.
  const QRect corner = at & QRect(marching->mapTo(&window, QPoint(0, 0)), marching->size());
  EXPECT_EQ(Differing(shown.copy(corner), expected.copy(corner)), 0);
  if (HasFailure()) shown.save(QStringLiteral(QUILLMERE_SHOT_DIR "/over_march_on_screen.png"));
  if (HasFailure()) expected.save(QStringLiteral(QUILLMERE_SHOT_DIR "/over_march_expected.png"));
}

// Every large panel lets go of its picture while hidden (and keeps only the
// part that shows, in a smaller format where it has no clear pixel): shown
// again, the screen is as it first was, and where nothing lies on the panel
// the player sees the picture exactly as its painter draws it.
TEST_F(RepaintTest, APanelHiddenAndShownAgainShowsItsPictureAgain) {
  Open();
  for (Control* panel : {&w.MainMenu, &w.Deal1, &w.Kingdom, &w.Spring, &w.TradingPost, &w.SpyReport}) {
    SCOPED_TRACE(panel->Name);
    for (Control* c : w.Form1.Children) c->Visible = c->Design.kind == ControlKind::Menu;
    w.intro.Visible = false;
    panel->Visible = true;
    window.SyncAll();
    QTest::qWait(20);
    const QImage first = OnScreen();
    const PixelCount bare = AgainstItsPainter(first, *panel);
    EXPECT_GT(bare.seen, 1000);
    EXPECT_EQ(bare.wrong, 0);

    panel->Visible = false;
    window.SyncAll();
    QTest::qWait(20);
    EXPECT_GT(Differing(OnScreen(), first), 1000);  // it went
    panel->Visible = true;
    window.SyncAll();
    QTest::qWait(20);
    EXPECT_EQ(Differing(OnScreen(), first), 0);
    EXPECT_EQ(Differing(OnScreen(), Whole()), 0);
  }
}

// A card hidden lets go of its picture; shown again it shows it again.
TEST_F(RepaintTest, ACardHiddenAndShownAgainShowsItsPictureAgain) {
  Open();
  w.intro.Visible = false;
  w.MainMenu.Visible = false;
  w.Deal1.Visible = true;
  Control& card = w.Card[17];
  card.Left = 3000;
  card.Top = 2000;
  card.Visible = true;
  window.SyncAll();
  QTest::qWait(20);
  const QImage first = OnScreen();
  const PixelCount shown = AgainstItsPainter(first, card);
  EXPECT_GT(shown.seen, 300);
  EXPECT_EQ(shown.wrong, 0);
  card.Visible = false;
  window.SyncAll();
  QTest::qWait(20);
  EXPECT_GT(Differing(OnScreen(), first), 300);  // it went
  card.Visible = true;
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
