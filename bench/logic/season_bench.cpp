// A whole headless Spring through the real handlers: a new game, the deal,
// twelve picks, twelve drops, Cast, the computer's turn, the kingdom phase's
// spells, End Turn and the trading post. Shuffles and the player's choices
// come from seeded generators, so every season differs and every run plays
// the same seasons.
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <cstdint>

#include "bench_game.h"
#include "cards/held_cards.h"
#include "game/events.h"
#include "game/shell.h"

namespace qm {
namespace {

class SeasonPlayer {
 public:
  // The intro clicked away, as a player does.
  SeasonPlayer() : bench_(7), choices_(5) {
    EventArgs a;
    a.Command = "clicked";
    Raise(game_, game_.w.intro, EventKind::FSCommand, a);
  }

  void PlaySpring() {
    Form& w = game_.w;
    // Back to the main menu the way a finished game goes there.
    Command2Click(game_);
    Click(w.Command1);
    // Kingdoms of ten thousand people: the failed chains of random layouts
    // would otherwise end most games at Cast, before the spells.
    game_.s.KingdomState1.People = 1000;
    game_.s.KingdomState2.People = 1000;
    Click(w.Command5);
    for (int pick = 0; pick < 12; ++pick) {
      const int offered = game_.s.Deck1(game_.s.DealPos1 + choices_.Below(4));
      Press(offered);
    }
    for (int drop = 0; drop < 12; ++drop) Drop();
    Click(w.CastSpell);
    if (w.SpyReport.Visible) Click(w.Spy1Continue);
    spellsPlayed_ += w.EndTurn.Visible;
    if (w.EndTurn.Visible) Click(w.EndTurn);
    if (w.TradingPost.Visible) Click(w.TradeDone);
  }
  const GameState& State() const { return game_.s; }
  // Seasons whose kingdom phase played to its end.
  int SpellsPlayed() const { return spellsPlayed_; }

 private:
  void Click(Control& c) { Raise(game_, c, EventKind::Click); }

  void Press(int card) {
    EventArgs a;
    a.X = 300;
    a.Y = 400;
    Raise(game_, game_.w.Card[card], EventKind::MouseDown, a);
  }

  // A random hand card onto another hand card (two times in three) or onto
  // a random spot of the deal panel; the hand is its first twelve held cards.
  void Drop() {
    std::array<int, 12> hand{};
    int n = 0;
    for (uint64_t held = HeldCards(game_.s.CardState1); held != 0 && n < 12; held &= held - 1)
      hand[static_cast<size_t>(n++)] = std::countr_zero(held);
    if (n == 0) return;
    const int dragged = hand[static_cast<size_t>(choices_.Below(n))];
    Press(dragged);
    EventArgs a;
    a.Source = game_.Dragging;
    game_.Dragging = nullptr;
    if (choices_.Below(3) != 0) {
      Raise(game_, game_.w.Card[hand[static_cast<size_t>(choices_.Below(n))]], EventKind::DragDrop,
            a);
    } else {
      a.X = choices_.Below(6000);
      a.Y = choices_.Below(7200);
      Raise(game_, game_.w.Deal1, EventKind::DragDrop, a);
    }
  }

  bench::BenchGame bench_;
  Game& game_ = bench_.game;
  bench::SeededRandom choices_;
  int spellsPlayed_ = 0;
};

void BM_HeadlessSpring(benchmark::State& state) {
  SeasonPlayer player;
  for (auto _ : state) {
    player.PlaySpring();
    benchmark::DoNotOptimize(player.State().KingdomState1.People);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["played_out"] =
      benchmark::Counter(player.SpellsPlayed(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessSpring);

}  // namespace
}  // namespace qm
