// What a movie costs the processor in the game's own window: one second of
// playback (25 frames) over the kingdom board, each frame stepped and only
// what it changes painted, as the movies' clock does, the board and its
// controls beneath. The window takes the screen: run it on the offscreen
// screen of bench/qt/screen_1080.json. While a spell movie plays the marches
// stand still, so that the figure is the spell movie's alone; the kingdom
// waiting for End Turn plays both marches.
#include <QCoreApplication>

#include <initializer_list>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "qt/main_window.h"
#include "qt/movie_player.h"
#include "spells/movie_places.h"

namespace {

struct SpellPlayed {
  const char* file;
  const qm::MoviePlace& place;
};
constexpr SpellPlayed kSpells[] = {
    {"eq 2.swf", qm::kOverKingdom.Player2},
    {"whirlwindsmall.swf", qm::kOverBoard},
};

// Plays the movies of `controls` one second a round, each frame stepped by
// hand and what it changes painted, past their openings first.
void PlayInWindow(benchmark::State& state, qm::MainWindow& window, std::initializer_list<qm::Control*> controls) {
  std::vector<qm::MovieView*> views;
  for (qm::Control* c : controls) views.push_back(dynamic_cast<qm::MovieView*>(window.mirror().WidgetOf(*c)));
  auto tick = [&] {
    for (qm::MovieView* v : views) v->Step();
    QCoreApplication::processEvents();
  };
  for (int i = 0; i < 3 * qm::movies::kFramesPerSecond; ++i) tick();
  for (auto _ : state)
    for (int i = 0; i < qm::movies::kFramesPerSecond; ++i) tick();
}

// The game's window showing the kingdom board.
struct KingdomWindow {
  qm::QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
  qm::Game game{platform};
  qm::MainWindow window{game, platform};
  qm::Form& w = game.w;
  KingdomWindow() {
    window.Start();
    w.intro.Visible = w.MainMenu.Visible = false;
    w.Kingdom.Visible = true;
  }
  ~KingdomWindow() { game.Closed = true; }
};

void BM_SpellMovieInWindow(benchmark::State& state) {
  const SpellPlayed& m = kSpells[state.range(0)];
  KingdomWindow kingdom;
  qm::Form& w = kingdom.w;
  w.player1March.Playing = w.Player2march.Playing = false;
  qm::Control& movie = w.SpellEarthTideEffect;
  movie.Left = m.place.Left;
  movie.Top = m.place.Top;
  movie.Width = m.place.Width;
  movie.Height = m.place.Height;
  movie.SetMovie(qm::ProgramFile(kingdom.game, "work", m.file));
  movie.Visible = true;
  movie.Playing = false;  // stepped here, not by the clock
  kingdom.window.SyncAll();
  QCoreApplication::processEvents();
  PlayInWindow(state, kingdom.window, {&movie});
  state.SetLabel(m.file);
}
BENCHMARK(BM_SpellMovieInWindow)
    ->DenseRange(0, std::size(kSpells) - 1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The kingdom screen waiting for End Turn: both marches at rest.
void BM_MarchesInWindow(benchmark::State& state) {
  KingdomWindow kingdom;
  qm::Form& w = kingdom.w;
  for (qm::Control* march : {&w.player1March, &w.Player2march}) {
    march->SetMovie(qm::ProgramFile(kingdom.game, "work", "march.swf"));
    march->Visible = true;
    march->Playing = false;  // stepped here, not by the clock
  }
  kingdom.window.SyncAll();
  QCoreApplication::processEvents();
  PlayInWindow(state, kingdom.window, {&w.player1March, &w.Player2march});
}
BENCHMARK(BM_MarchesInWindow)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
