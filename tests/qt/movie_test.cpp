// The movie player: the movie is chosen by its file name, restarts when set
// again, and sends its words as the control's FSCommand.
#include <vector>

#include "qt/movie_player.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

TEST(MovieTable, ChoosesByFileNameAndFallsBackToThePlainAnimation) {
  struct Case {
    const char* path;
    const char* file;
  };
  const Case cases[] = {
      {"/opt/q/work/intro.swf", "intro.swf"},
      {"C:\\q\\work\\march.swf", "march.swf"},
      {"march.swf", "march.swf"},
      {"/opt/q/work/Intro.swf", ""},  // names are exact
      {"/opt/q/work/no such movie.swf", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(movies::FindMovie(c.path).file, c.file) << c.path;
}

TEST(MovieTable, EveryMovieCanBeEndedOrSentOffByAClick) {
  const movies::MovieTime t;
  EXPECT_STREQ(movies::FindMovie("intro.swf").click(t, {0.5, 0.5}), "clicked");
  EXPECT_STREQ(movies::FindMovie("anything.swf").click(t, {0.1, 0.9}), "clicked");
  // The march movie sends its army off from its button along the bottom only.
  const movies::MovieSpec& march = movies::FindMovie("march.swf");
  EXPECT_STREQ(march.click(t, {0.5, 0.7}), "march");
  EXPECT_EQ(march.click(t, {0.5, 0.95}), nullptr);  // under the figure frame
  EXPECT_EQ(march.click(t, {0.5, 0.3}), nullptr);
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

}  // namespace
}  // namespace qm::test
