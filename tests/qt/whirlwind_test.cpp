// The whirlwind movies in the real window: they offer people, grain and
// buildings in turn, the game's prompt follows each offer, and a click
// strikes the target on offer.
#include <vector>

#include "qt/movie_player.h"
#include "spells/resolve_spell.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

struct Word {
  std::string command;
  bool promptShown;    // WindMsg once the game has heard the word
  std::string prompt;
};

class WhirlwindTest : public WindowTest {
 protected:
  std::vector<Word> words;

  void SetUp() override {
    window.bridge().SetRaise([this](Game& g, Control& c, EventKind k, EventArgs& a) {
      const bool handled = Raise(g, c, k, a);
      if (k == EventKind::FSCommand && &c == &g.w.SpellEarthTideEffect)
        words.push_back({a.Command, g.w.WindMsg.Visible, g.w.WindMsg.Text});
      return handled;
    });
    Open();
    w.MainMenu.Visible = false;
    w.Kingdom.Visible = true;
    for (int player : {1, 2}) {
      KingdomState& k = game.s.Kingdom(player);
      k.People = k.Grain = k.Weapons = k.Wealth = 50;
    }
  }

  // The spell as the playback resolves it: player 1 casts it.
  MovieView& Cast(const std::string& spell) {
    ResolveSpell(game, spell, 1);
    window.SyncAll();
    auto* movie = WidgetOf<MovieView>(w.SpellEarthTideEffect);
    EXPECT_TRUE(movie->isVisible());
    return *movie;
  }

  // Plays frames until the movie has sent `count` words.
  void PlayUntil(MovieView& movie, size_t count) {
    for (int i = 0; i < 4 * movies::kWhirlwindFrames && words.size() < count; ++i) movie.Step();
  }
};

TEST_F(WhirlwindTest, OffersPeopleFoodAndMoneyInTurnAndThePromptFollows) {
  MovieView& movie = Cast("Tornado");
  PlayUntil(movie, 4);
  ASSERT_EQ(words.size(), 4u);
  const char* const order[] = {"People", "Food", "Money", "People"};
  const char* const prompts[] = {"Click to Target People", "Click to Target Grain",
                                 "Click to Target Buildings", "Click to Target People"};
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].command, order[i]) << i;
    EXPECT_TRUE(words[i].promptShown) << i;
    EXPECT_EQ(words[i].prompt, prompts[i]) << i;
  }
  EXPECT_EQ(game.s.SpellBusy, 1);  // offering is not striking
}

struct StrikeCase {
  const char* spell;
  size_t offers;  // words heard before the click
  int16_t KingdomState::*field;
  int16_t left;
};

TEST_F(WhirlwindTest, AClickStrikesTheTargetOnOfferAndEndsTheWait) {
  const StrikeCase cases[] = {
      {"Tornado", 2, &KingdomState::Grain, 42},      // the fierce one takes 8
      {"Whirlwind", 1, &KingdomState::People, 45},   // the small one 5
      {"Tornado", 3, &KingdomState::Wealth, 46},     // buildings, half of 8
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.spell);
    for (int player : {1, 2}) game.s.Kingdom(player).*c.field = 50;
    words.clear();
    MovieView& movie = Cast(c.spell);
    PlayUntil(movie, c.offers);
    QTest::mouseClick(&movie, Qt::LeftButton, {}, QPoint(movie.width() / 2, movie.height() / 3));
    ASSERT_EQ(words.size(), c.offers + 1);
    EXPECT_EQ(words.back().command, "clicked");
    // Player 1's whirlwind strikes player 2's kingdom.
    EXPECT_EQ(game.s.Kingdom(2).*c.field, c.left);
    EXPECT_EQ(game.s.Kingdom(1).*c.field, 50);
    EXPECT_EQ(game.s.SpellBusy, 0);
    EXPECT_FALSE(movie.isVisible());
    EXPECT_FALSE(WidgetOf(w.WindMsg)->isVisible());
    EXPECT_FALSE(WidgetOf(w.WindMsgP)->isVisible());
  }
}

TEST_F(WhirlwindTest, AClickBeforeTheFirstOfferIsNotTaken) {
  MovieView& movie = Cast("Whirlwind");
  QTest::mouseClick(&movie, Qt::LeftButton);
  EXPECT_TRUE(words.empty());
  EXPECT_TRUE(movie.isVisible());
  EXPECT_EQ(game.s.SpellBusy, 1);
  // Once a target is on offer the same click is taken.
  PlayUntil(movie, 1);
  QTest::mouseClick(&movie, Qt::LeftButton);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words.back().command, "clicked");
  EXPECT_EQ(game.s.SpellBusy, 0);
}

TEST_F(WhirlwindTest, TheTornadoIsTheFiercerPicture) {
  // Same moment of both movies over the same place: the tornado's funnel
  // covers more of the board, and darker.
  auto coverage = [](const char* file) {
    const movies::MovieSpec& spec = movies::FindMovie(file);
    QImage img(533, 400, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    movies::MovieTime t;
    t.tick = movies::kFramesPerSecond;
    spec.paint(p, QRectF(img.rect()), t);
    p.end();
    double ink = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        ink += c.alphaF() * (1 - c.valueF());
      }
    return ink;
  };
  EXPECT_GT(coverage("whirlwind7.swf"), 1.3 * coverage("whirlwindsmall.swf"));
}

}  // namespace
}  // namespace qm::test
