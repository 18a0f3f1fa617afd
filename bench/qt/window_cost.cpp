// What the game's real window costs while the player looks at it: the
// share of a core it takes and the memory it holds at each stage, and the
// wall clock at its first full frame (for a runner that started the process to
// measure against). Run it on a real display (Xvfb will do) as
//   window_cost SCENE [measure_ms]
// SCENE: first (the first frame only), intro, menu, offers, earthquake, earthquake1 (over player 1's
// kingdom, the march under one corner), whirlwind, kingdom (End Turn
// waiting, the march movies looping) or season (every screen of a season
// seen once, then the menu).
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "process_cost.h"
#include "qt/application_setup.h"
#include "qt/main_window.h"

namespace {

using qm::bench::MeasureStretch;

struct Probe {
  qm::QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
  qm::Game game{platform};
  qm::MainWindow window{game, platform};
  qm::Form& w = game.w;
  int measureMs = 10000;
  double firstAt = 0;

  void Click(qm::Control& c) { window.bridge().Raise(c, qm::EventKind::Click); }
  void Command(qm::Control& c, const char* word) {
    qm::EventArgs a;
    a.Command = word;
    window.bridge().Raise(c, qm::EventKind::FSCommand, a);
  }
  void Settle(int ms) { MeasureStretch(ms); }

  void Report(const char* scene) {
    Settle(2000);
    const qm::bench::Stretch s = MeasureStretch(measureMs);
    // A look at what was measured, where asked for: the screen itself, as
    // the frames left it.
    if (const QByteArray shot = qgetenv("WINDOW_COST_SHOT"); !shot.isEmpty())
      window.screen()->grabWindow(0).save(QString::fromLocal8Bit(shot) + QLatin1Char('/') + QLatin1String(scene) +
                         QLatin1String(".png"));
    qm::bench::PrintFigures(scene, firstAt, s, qm::bench::ResidentMiB());
  }

  // Measures inside the wait that the spell test's movie holds the game in,
  // then ends the game so the wait returns. Both players cast the spell:
  // player 1's plays over player 2's kingdom; clicked on, it gives way to
  // player 2's over player 1's, where player 1's march plays under it.
  void SpellMovie(const char* scene, const char* spell, bool overPlayer1 = false) {
    Command(w.intro, "clicked");
    Click(w.Spelltest);
    w.TestSpell.Text = spell;
    QTimer::singleShot(0, &window, [this, scene, overPlayer1] {
      auto measure = [this, scene] {
        Report(scene);
        game.Closed = true;
      };
      if (!overPlayer1) return measure();
      Command(w.SpellEarthTideEffect, "clicked");
      // Measured once the next movie plays, inside its own wait.
      auto* next = new QTimer(&window);
      QObject::connect(next, &QTimer::timeout, next, [this, next, measure] {
        if (!w.SpellEarthTideEffect.Visible) return;
        next->stop();
        measure();
      });
      next->start(10);
    });
    Click(w.Command4);
  }

  // Each screen of a season, shown and painted once.
  void Season() {
    Command(w.intro, "clicked");
    Click(w.Command1);
    Settle(300);
    Click(w.Command5);
    Settle(300);
    for (qm::Control* panel : {&w.Deal1, &w.Deal2, &w.SpyReport, &w.Kingdom, &w.TradingPost, &w.Summer, &w.Autumn,
                               &w.Winter, &w.Spring, &w.ChooseK, &w.GameOver}) {
      const bool was = panel->Visible;
      panel->Visible = true;
      window.SyncAll();
      Settle(300);
      panel->Visible = was;
      window.SyncAll();
    }
    Settle(300);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const char* scene = argc > 1 ? argv[1] : "intro";
  const qm::FontConfigAhead fonts;
  qm::bench::FirstFrameApplication app(argc, argv);
  const qm::ApplicationSetup setup;
  Probe probe;
  if (argc > 2) probe.measureMs = std::atoi(argv[2]);
  app.Watch(probe.window.mirror().board());
  probe.window.Start();
  app.Wait();
  probe.firstAt = app.AtMs();
  if (std::strcmp(scene, "first") == 0) {  // the first frame alone
    qm::bench::PrintFigures(scene, probe.firstAt, {}, qm::bench::ResidentMiB());
    return 0;
  }

  if (std::strcmp(scene, "menu") == 0) {
    probe.Command(probe.w.intro, "clicked");
  } else if (std::strcmp(scene, "offers") == 0) {
    probe.Command(probe.w.intro, "clicked");
    probe.Click(probe.w.Command1);
    probe.Click(probe.w.Command5);
  } else if (std::strcmp(scene, "earthquake") == 0) {
    probe.SpellMovie(scene, "Earthquake");
    return 0;
  } else if (std::strcmp(scene, "earthquake1") == 0) {
    probe.SpellMovie(scene, "Earthquake", true);
    return 0;
  } else if (std::strcmp(scene, "whirlwind") == 0) {
    probe.SpellMovie(scene, "Whirlwind");
    return 0;
  } else if (std::strcmp(scene, "kingdom") == 0) {
    probe.Command(probe.w.intro, "clicked");
    probe.Click(probe.w.Spelltest);
    probe.w.TestSpell.Text = "Weeds";  // announced in the box, no movie
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
      if (probe.w.SpellBox.Visible) probe.Click(probe.w.SpellContinue);
    });
    boxes.start(20);
    probe.Click(probe.w.Command4);
    boxes.stop();
    if (!probe.w.EndTurn.Visible) return EXIT_FAILURE;
  } else if (std::strcmp(scene, "season") == 0) {
    probe.Season();
  } else if (std::strcmp(scene, "intro") != 0) {
    return EXIT_FAILURE;
  }
  probe.Report(scene);
  return 0;
}
