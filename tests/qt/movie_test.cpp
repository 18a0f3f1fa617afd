// The movie player: the movie is chosen by its file name, restarts when set
// again, and sends its words as the control's FSCommand.
#include <QThreadPool>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <span>
#include <thread>
#include <vector>

#include "qt/frame_thread.h"
#include "qt/movie_player.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

// Every movie file the game names, with where it plays (twips on the
// kingdom board): over a kingdom, over the whole board, or beside the figures.
struct NamedMovie {
  const char* file;
  QRectF place;
};
constexpr QRectF kOverKingdom(675, 1180, 5365, 3088);
constexpr QRectF kOverBoard(1500, 1500, 8000, 6000);
constexpr QRectF kBesideFigures(2300, 4800, 1400, 800);
const NamedMovie kGameMovies[] = {
    {"intro.swf", {0, 0, 12000, 8500}},
    {"march.swf", {120, 4080, 735, 855}},
    {"wind 2.swf", kOverKingdom},
    {"lightning 4.swf", kOverKingdom},
    {"rain 4.swf", kOverKingdom},
    {"mice.swf", kBesideFigures},
    {"whirlwindsmall.swf", kOverBoard},
    {"whirlwind7.swf", kOverBoard},
    {"gale 1.swf", kOverKingdom},
    {"blizzard 2.swf", kOverKingdom},
    {"tangle vine  2.swf", kOverKingdom},
    {"earth tide 3.swf", kOverKingdom},
    {"eq 2.swf", kOverKingdom},
    {"fire 8.swf", kOverKingdom},
    {"drought 1.swf", kOverKingdom},
    {"flood 4.swf", kOverKingdom},
    {"heavy rain 4.swf", kOverKingdom},
    {"flash flood 4.swf", kOverKingdom},
    {"golem 6.swf", kOverKingdom},
    {"ironk1.swf", kOverKingdom},
    {"tree man 6.swf", kOverBoard},
    {"pwind.swf", kOverKingdom},
    {"wall treebuild.swf", kOverKingdom},
    {"wall build 4.swf", kOverKingdom},
    {"mountian.swf", kOverKingdom},
    {"wall firebuild.swf", kOverKingdom},
    {"wall wbuild2.swf", kOverKingdom},
    {"wall sbuild.swf", kOverKingdom},
};

TEST(MovieTable, EveryMovieTheGameNamesHasItsOwnEntry) {
  for (const NamedMovie& m : kGameMovies) {
    const movies::MovieSpec& spec = movies::FindMovie(std::string("/opt/q/work/") + m.file);
    EXPECT_STREQ(spec.file, m.file);
  }
  // And no entry answers for a name the game does not use.
  EXPECT_EQ(movies::KnownMovies().size(), std::size(kGameMovies));
}

TEST(MovieTable, ChoosesByExactFileNameAndFallsBackToThePlainAnimation) {
  struct Case {
    const char* path;
    const char* file;
  };
  const Case cases[] = {
      {"C:\\q\\work\\march.swf", "march.swf"},
      {"march.swf", "march.swf"},
      {"/opt/q/work/Intro.swf", ""},           // names are exact
      {"/opt/q/work/tangle vine 2.swf", ""},   // one blank where the game has two
      {"/opt/q/work/mountain.swf", ""},        // the game's own spelling only
      {"/opt/q/work/no such movie.swf", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(movies::FindMovie(c.path).file, c.file) << c.path;
}

TEST(MovieTable, EverySpellMovieIsEndedByAClickAndDrawsOverItsPlace) {
  for (const NamedMovie& m : kGameMovies) {
    const std::string file = m.file;
    if (file == "intro.swf" || file == "march.swf") continue;
    SCOPED_TRACE(file);
    const movies::MovieSpec& spec = movies::FindMovie(file);
    movies::MovieTime t;
    t.place = QRectF(m.place.topLeft() / 15, m.place.size() / 15);
    t.tick = 3 * movies::kFramesPerSecond / 2;  // well into the movie
    EXPECT_STREQ(spec.click(t, {0.5, 0.5}), "clicked");
    EXPECT_STREQ(spec.click(t, {0.02, 0.98}), "clicked");

    // It shows something over its place, and leaves most of what lies
    // beneath in view.
    QImage img(t.place.size().toSize() * 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    spec.paint(p, QRectF(img.rect()), t);
    p.end();
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) drawn += qAlpha(img.pixel(x, y)) > 40 ? 1 : 0;
    const double share = double(drawn) / (img.width() * img.height());
    EXPECT_GT(share, 0.01);
    EXPECT_LT(share, 0.8);
  }
}

TEST(MovieTable, MarchIsSentOffFromItsButtonOnly) {
  const movies::MovieTime t;
  const movies::MovieSpec& march = movies::FindMovie("march.swf");
  EXPECT_STREQ(march.click(t, {0.5, 0.7}), "march");
  EXPECT_EQ(march.click(t, {0.5, 0.3}), nullptr);   // the army
  EXPECT_EQ(march.click(t, {0.5, 0.95}), nullptr);  // under the figure frame
  EXPECT_STREQ(movies::FindMovie("intro.swf").click(t, {0.5, 0.5}), "clicked");
  EXPECT_STREQ(movies::FindMovie("anything.swf").click(t, {0.1, 0.9}), "clicked");
}

// Every pixel a frame changes since the frame before lies within the parts
// the movie says that frame changes, frames drawn whole one after another
// as the player draws them, at the sizes the window gives the movie.
TEST(MovieTable, EveryPixelAFrameChangesLiesWithinWhatItSaysChanges) {
  struct Played {
    const char* file;
    QRectF place;  // twips on the board
    QSize size;    // the movie's pixels
    int from, to;  // the ticks looked at, each against the one before
  };
  const Played cases[] = {
      // The offer passing on at tick 58, the dust still before and after.
      {"whirlwindsmall.swf", kOverBoard, {921, 691}, 11, 75},
      {"whirlwindsmall.swf", kOverBoard, {1290, 968}, 50, 70},
      // Lightning in the cloud from 1.7 s (tick 43) for a few frames.
      {"whirlwind7.swf", kOverBoard, {921, 691}, 38, 62},
      // The cracks grown by tick 58, then stones falling afresh and puffs
      // of dust rising anew, at the window's sizes and below the design's.
      {"eq 2.swf", kOverKingdom, {858, 494}, 55, 160},
      {"eq 2.swf", kOverKingdom, {1290, 742}, 55, 110},
      {"eq 2.swf", kOverKingdom, {300, 173}, 55, 160},
  };
  for (const Played& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " at " << c.size.width() << " x " << c.size.height());
    const movies::MovieSpec& spec = movies::FindMovie(c.file);
    ASSERT_NE(spec.changes, nullptr);
    movies::MovieTime t;
    t.place = QRectF(c.place.topLeft() / 15, c.place.size() / 15);
    auto paint = [&] {
      QImage img(c.size, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      QPainter p(&img);
      spec.paint(p, QRectF(img.rect()), t);
      return img;
    };
    t.tick = c.from - 1;
    QImage before = paint();
    for (t.tick = c.from; t.tick <= c.to; ++t.tick) {
      SCOPED_TRACE(testing::Message() << "tick " << t.tick);
      QRegion said;
      for (const QRectF& f : spec.changes(t))
        said += QRectF(f.x() * c.size.width(), f.y() * c.size.height(), f.width() * c.size.width(),
                       f.height() * c.size.height())
                    .toAlignedRect();
      const QImage now = paint();
      int outside = 0;
      if (!said.isEmpty())
        for (int y = 0; y < now.height(); ++y) {
          const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
          const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
          for (int x = 0; x < now.width(); ++x) outside += a[x] != b[x] && !said.contains(QPoint(x, y));
        }
      EXPECT_EQ(outside, 0);
      before = now;
    }
  }
}

// The whirlwinds keep pictures of what does not change between frames (the
// discs, the glow, the name tags, the dust, the cloud) and let go of them
// when the movie ends; drawn again, a frame looks exactly as it did.
TEST(MovieTable, AWhirlwindFrameDrawnAfterItsPicturesWereLetGoLooksAsBefore) {
  struct Case {
    const char* file;
    QSize size;
    int tick;  // past its opening, a target on offer
  };
  const Case cases[] = {
      {"whirlwindsmall.swf", {921, 691}, 70},
      {"whirlwind7.swf", {1290, 968}, 44},  // lightning in its cloud
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const movies::MovieSpec& spec = movies::FindMovie(c.file);
    ASSERT_NE(spec.release, nullptr);
    movies::MovieTime t;
    t.place = QRectF(QRectF(kOverBoard).topLeft() / 15, QRectF(kOverBoard).size() / 15);
    t.tick = c.tick;
    auto frame = [&] {
      QImage img(c.size, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      QPainter p(&img);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      spec.paint(p, QRectF(img.rect()), t);
      return img;
    };
    const QImage kept = frame();
    spec.release();
    const QImage again = frame();
    EXPECT_TRUE(again == kept);
    spec.release();
  }
}

// The march at rest is laid from pictures kept from its first frames; drawn
// again from them, it shows what drawing every shape afresh shows, on a
// clear picture and on an opaque one like the window's, where what is kept
// opaque is copied instead of blended.
TEST(MovieTable, MarchAtRestFromItsKeptPicturesLooksAsDrawnAfresh) {
  const movies::MovieSpec& march = movies::FindMovie("march.swf");
  QImage::Format format = QImage::Format_ARGB32_Premultiplied;
  auto paint = [&](double scale, int tick, const QTransform& turn) {
    QImage img(QSize(49, 57) * scale, format);
    img.fill(format == QImage::Format_RGB32 ? QColor(20, 160, 40) : QColor(Qt::transparent));
    QPainter p(&img);
    p.setTransform(turn);
    movies::MovieTime t;
    t.tick = tick;
    march.paint(p, QRectF(img.rect()), t);
    return img;
  };
  // A turn by a hundredth of a degree moves no pixel by a fiftieth of one,
  // but it is no plain scale, so the march draws each shape afresh under it.
  const QTransform afresh = QTransform().rotate(0.01);
  ASSERT_GT(afresh.type(), QTransform::TxScale);
  for (QImage::Format into : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
  for (double scale : {1.0, 2.5})
    for (int tick : {0, 7, 31, 7}) {  // 7 twice: the second from pictures kept already
      format = into;
      SCOPED_TRACE(testing::Message() << into << ", " << scale << " x, tick " << tick);
      const QImage kept = paint(scale, tick, {}), fresh = paint(scale, tick, afresh);
      // The army and its sky, above the button (whose text a turn draws otherwise).
      const int army = static_cast<int>(31 * scale);
      // An edge kept a tenth of a pixel off its place shades its pixels
      // differently, by at most a third of the way across.
      int apart = 0;
      for (int y = 0; y < army; ++y)
        for (int x = 0; x < kept.width(); ++x) {
          const QRgb a = kept.pixel(x, y), b = fresh.pixel(x, y);
          apart += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))}) > 96;
        }
      EXPECT_LE(apart, kept.width() * army / 200);
    }
  march.release();
}

// The intro's first frames look the same whether the fan's faces were begun
// beside its backdrop or made when the fan is drawn, also when the backdrop
// was drawn for another size than the frame.
TEST(MovieTable, IntroFanLooksTheSameWhereverItsFacesWereMade) {
  const movies::MovieSpec& intro = movies::FindMovie("intro.swf");
  const QSize size(960, 680);
  auto frame = [&](int tick, bool clipped) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (clipped) p.setClipRect(img.rect());  // a backdrop drawn in parts begins nothing
    intro.backdrop(p, QRectF(img.rect()));
    p.setClipping(false);
    movies::MovieTime t;
    t.tick = tick;
    intro.paint(p, QRectF(img.rect()), t);
    return img;
  };
  struct Case {
    const char* name;
    int tick;
    QSize backdropFirst;  // empty: none drawn before the frame's own
  };
  const Case cases[] = {
      {"the cards stacked as it starts", 0, {}},
      {"the fan half open", 12, {}},
      {"the faces begun for a larger window", 12, size * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    intro.release();
    const QImage madeThere = frame(c.tick, true);
    intro.release();
    if (!c.backdropFirst.isEmpty()) {
      QImage other(c.backdropFirst, QImage::Format_ARGB32_Premultiplied);
      QPainter p(&other);
      intro.backdrop(p, QRectF(other.rect()));
    }
    const QImage begunAhead = frame(c.tick, !c.backdropFirst.isEmpty());
    EXPECT_TRUE(begunAhead == madeThere);
  }
  intro.release();
}

// The intro's first frame drawn on the frames' thread of the pool, as a
// large movie's is, while the fan's faces begun beside the backdrop are still
// being drawn: they split their fills among that same pool, which has one
// thread in a process kept to one core. The frame comes, and as it comes
// when drawn here.
TEST(MovieTable, IntroFrameOnThePoolWaitsForItsFacesInAPoolOfOne) {
  const movies::MovieSpec& intro = movies::FindMovie("intro.swf");
  const QRectF place(0, 0, 960, 680);
  auto reference = [&] {
    intro.release();
    QImage img(place.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    intro.paint(p, place, movies::MovieTime{});
    return img;
  }();
  intro.release();
  QThreadPool& pool = *QThreadPool::globalInstance();
  ASSERT_TRUE(pool.waitForDone(10000));
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  // A deadlock fails the run rather than hang it.
  std::promise<void> drawn;
  std::thread watchdog([came = drawn.get_future()] {
    if (came.wait_for(std::chrono::seconds(60)) == std::future_status::ready) return;
    std::fputs("the intro's frame never came: its thread and the faces' wait for each other\n", stderr);
    std::abort();
  });
  QImage frame(place.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  // The frames' thread takes the pool's one thread, and keeps it a while for
  // the next frame.
  DrawOnPoolThread([] {});
  // The backdrop drawn whole begins the faces; drawn on one pixel, none of
  // its own fills waits for the pool.
  QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&pixel);
    intro.backdrop(p, place);
  }
  DrawOnPoolThread([&] {
    QPainter p(&frame);
    intro.paint(p, place, movies::MovieTime{});
  });
  drawn.set_value();
  watchdog.join();
  pool.setMaxThreadCount(threads);
  EXPECT_TRUE(frame == reference);
  intro.release();
}

// Where the intro says a frame draws holds every pixel it draws over its
// backdrop, small and large and at proportions other than its own.
TEST(MovieTable, EveryPixelTheIntroDrawsLiesWhereItSaysItDraws) {
  const movies::MovieSpec& intro = movies::FindMovie("intro.swf");
  ASSERT_NE(intro.ink, nullptr);
  for (const QSize size : {QSize(160, 113), QSize(961, 679), QSize(1920, 1061), QSize(700, 900)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const movies::MovieTime t;  // as it starts
    const QRectF f = intro.ink(t);
    ASSERT_FALSE(f.isEmpty());
    const QRect said = QRectF(f.x() * size.width(), f.y() * size.height(), f.width() * size.width(),
                              f.height() * size.height())
                           .toAlignedRect();
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    intro.paint(p, QRectF(img.rect()), t);
    p.end();
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) != 0) ++(said.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    intro.release();
  }
}

// Only what a frame of the march says it changes is painted again: every
// pixel that differs from the frame before lies within it, at rest, as it
// is sent off, and once it is back.
TEST(MovieTable, EveryPixelAMarchFrameChangesLiesWithinWhatItSaysChanges) {
  const movies::MovieSpec& march = movies::FindMovie("march.swf");
  ASSERT_NE(march.changes, nullptr);
  struct Case {
    const char* name;
    QSize px;      // the movie on the screen
    int actTick;   // sent off then; -1 never
    int from, to;  // the ticks looked at
  };
  const Case cases[] = {
      {"at rest, as on a full-HD screen", {98, 84}, -1, 1, 80},
      {"at rest, small", {57, 49}, -1, 1, 60},
      {"sent off, marching and back at rest", {98, 84}, 10, 10, 10 + 5 * movies::kFramesPerSecond},
  };
  auto frame = [&](QSize px, const movies::MovieTime& t) {
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    march.paint(p, QRectF(img.rect()), t);
    return img;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    movies::MovieTime t;
    t.actTick = c.actTick;
    t.tick = c.from - 1;
    QImage before = frame(c.px, t);
    int looked = 0;
    for (t.tick = c.from; t.tick <= c.to; ++t.tick) {
      const QImage now = frame(c.px, t);
      const std::span<const QRectF> parts = march.changes(t);
      if (!parts.empty()) {
        QRegion changes;
        for (const QRectF& f : parts)
          changes += QRectF(f.x() * c.px.width(), f.y() * c.px.height(), f.width() * c.px.width(),
                            f.height() * c.px.height())
                         .toAlignedRect();
        int outside = 0;
        for (int y = 0; y < c.px.height(); ++y)
          for (int x = 0; x < c.px.width(); ++x)
            outside += now.pixel(x, y) != before.pixel(x, y) && !changes.contains(QPoint(x, y));
        EXPECT_EQ(outside, 0) << "tick " << t.tick;
        ++looked;
      }
      before = now;
    }
    EXPECT_GE(looked, 40);  // the frames at rest, which change only in part
  }
  march.release();
}

TEST(MovieFrames, FrameOneOpensTheMovieOnlyAndTheLoopRunsOverTheRest) {
  constexpr int kFrames = 5;
  const int expected[] = {1, 2, 3, 4, 5, 2, 3, 4, 5, 2};
  for (int tick = 0; tick < static_cast<int>(std::size(expected)); ++tick)
    EXPECT_EQ(movies::FrameAt(tick, kFrames), expected[tick]) << tick;
}

TEST(MovieFrames, TheLastCueSentIsFoundAcrossLoops) {
  constexpr int kFrames = 10;
  const movies::MovieCue cues[] = {{3, "a"}, {7, "b"}};
  struct Case {
    int tick;
    const char* last;  // null: nothing sent yet
    int sentAt;
  };
  const Case cases[] = {
      {0, nullptr, 0}, {1, nullptr, 0}, {2, "a", 2}, {5, "a", 2}, {6, "b", 6},
      {9, "b", 6},     // the first loop's end
      {10, "b", 6},    // frame 2 of the second loop: still b
      {11, "a", 11},   // frame 3 again
      {15, "b", 15},
  };
  for (const Case& c : cases) {
    const movies::CueAt at = movies::LastCue(cues, c.tick, kFrames);
    if (c.last == nullptr) {
      EXPECT_EQ(at.cue, nullptr) << c.tick;
      continue;
    }
    ASSERT_NE(at.cue, nullptr) << c.tick;
    EXPECT_STREQ(at.cue->command, c.last) << c.tick;
    EXPECT_EQ(at.tick, c.sentAt) << c.tick;
    EXPECT_EQ(movies::FrameAt(at.tick, kFrames), at.cue->frame) << c.tick;
  }
}

class MovieViewTest : public WindowTest {
 protected:
  std::vector<std::pair<Control*, std::string>> words;

  void SetUp() override {
    window.bridge().SetRaise([this](Game& g, Control& c, EventKind k, EventArgs& a) {
      if (k == EventKind::FSCommand) words.emplace_back(&c, a.Command);
      return Raise(g, c, k, a);
    });
    Open();
    w.MainMenu.Visible = false;
    w.Kingdom.Visible = true;
    window.SyncAll();
  }
  MovieView* View(Control& c) { return WidgetOf<MovieView>(c); }
};

TEST_F(MovieViewTest, MarchButtonSendsMarchFromItsOwnControl) {
  w.Player2march.SetMovie(ProgramFile(game, "work", "march.swf"));
  window.SyncAll();
  MovieView* v = View(w.Player2march);
  ASSERT_NE(v, nullptr);
  QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() / 2, v->height() * 7 / 10));
  QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() / 2, v->height() / 5));
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].first, &w.Player2march);
  EXPECT_EQ(words[0].second, "march");
}

TEST_F(MovieViewTest, AnUnknownSpellMovieIsClickedAway) {
  Control& movie = w.SpellEarthTideEffect;
  movie.SetMovie(ProgramFile(game, "work", "no such spell.swf"));
  movie.Visible = true;
  window.SyncAll();
  MovieView* v = View(movie);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(v->Running());
  QTest::mouseClick(v, Qt::LeftButton);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].second, "clicked");
}

TEST_F(MovieViewTest, PlaysOnlyWhileShownAndPlayingAndKeepsItsFrame) {
  Control& movie = w.SpellEarthTideEffect;
  MovieView* v = View(movie);
  movie.SetMovie(ProgramFile(game, "work", "rain 4.swf"));
  window.SyncAll();
  EXPECT_FALSE(v->Running());  // hidden
  movie.Visible = true;
  window.SyncAll();
  EXPECT_TRUE(v->Running());
  QTRY_VERIFY(movie.FrameNum > 2);  // the frame advances as it plays
  movie.Playing = false;
  window.SyncAll();
  EXPECT_FALSE(v->Running());
  const int stopped = movie.FrameNum;
  QTest::qWait(120);
  EXPECT_EQ(movie.FrameNum, stopped);
  // Setting the same movie again plays it from its first frame.
  movie.SetMovie(movie.Movie);
  window.SyncAll();
  EXPECT_TRUE(v->Running());
  EXPECT_EQ(movie.FrameNum, 1);
}

TEST_F(MovieViewTest, SettingTheSameMovieAgainPlaysItFromItsStartAtAnyFrame) {
  Control& movie = w.SpellEarthTideEffect;
  movie.SetMovie(ProgramFile(game, "work", "wall build 4.swf"));
  movie.Visible = true;
  window.SyncAll();
  MovieView* v = View(movie);
  movie.Playing = false;  // the test plays the frames itself
  window.SyncAll();
  const int loop = v->spec().frames;
  // At every point of its first loops, the wall half built or long done.
  for (int played : {1, loop / 2, loop - 1, loop, 2 * loop - 1}) {
    movie.SetMovie(movie.Movie);
    window.SyncAll();
    for (int i = 0; i < played; ++i) v->Step();
    EXPECT_NE(movie.FrameNum, 1) << played;  // only a start shows frame 1
    movie.SetMovie(movie.Movie);
    window.SyncAll();
    EXPECT_EQ(v->time().tick, 0) << played;
    EXPECT_EQ(movie.FrameNum, 1);
  }
}

}  // namespace
}  // namespace qm::test
