// One drop's rebuild: chains, scores and the spell book of a full hand.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench_game.h"
#include "cards/card_table.h"
#include "cards/chains.h"
#include "cards/deal_places.h"
#include "cards/placement.h"

namespace qm {
namespace {

// Twelve cards in Spring: a staircase of four, two pairs, a three-card chain
// and a lone card, so that every kind of spell is looked up.
struct FullHand {
  bench::BenchGame hand{1};
  Game& game = hand.game;
  FullHand() {
    game.s.CurrentSeason = 1;
    struct At { int card; double left, top; };
    const At places[] = {
        {9, 0, 0},       {17, 800, 500},   {41, 1600, 1000}, {10, 2400, 1500},
        {2, 4500, 0},    {8, 5300, 500},   {25, 0, 4800},    {43, 800, 5300},
        {29, 4500, 4800}, {30, 5300, 5300}, {31, 6100, 5800}, {37, 9000, 2400},
    };
    for (const At& p : places) {
      game.s.CardState1(p.card) = 1;
      game.w.Card[p.card].Left = p.left;
      game.w.Card[p.card].Top = p.top;
    }
  }
};

void BM_FindChains1FullHand(benchmark::State& state) {
  FullHand hand;
  for (auto _ : state) {
    FindChains1(hand.game);
    benchmark::DoNotOptimize(hand.game.w.SpellBook1List.Items.data());
  }
}
BENCHMARK(BM_FindChains1FullHand);

void BM_CardDropFullHand(benchmark::State& state) {
  FullHand hand;
  Control& target = hand.game.w.Card[2];
  Control& dragged = hand.game.w.Card[8];
  for (auto _ : state) {
    CardDragDrop(hand.game, target, &dragged);
    benchmark::DoNotOptimize(hand.game.s.ChainScores1(1, 1).Num());
  }
}
BENCHMARK(BM_CardDropFullHand);

// A seeded hand of twelve cards laid out in the hand grid, and twelve drops
// on it: a random hand card onto another one, or onto a random spot of the
// bare panel.
struct DropPlan {
  struct Drop {
    int Dragged;
    int Onto;     // a hand card, or 0 for the panel at (X, Y)
    double X, Y;
  };
  std::array<int, 12> Hand{};
  std::array<Drop, 12> Drops{};
};

// Enough plans that no layout comes back before the branch predictor forgets it.
std::vector<DropPlan> MakeDropPlans(int count) {
  bench::SeededRandom random(11);
  std::vector<DropPlan> plans(static_cast<size_t>(count));
  for (DropPlan& plan : plans) {
    std::array<int, kCardCount> deck{};
    for (int i = 0; i < kCardCount; ++i) deck[static_cast<size_t>(i)] = i + 1;
    for (int i = 0; i < 12; ++i) {  // the first twelve of a partial shuffle
      const int j = i + random.Below(kCardCount - i);
      std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(j)]);
      plan.Hand[static_cast<size_t>(i)] = deck[static_cast<size_t>(i)];
    }
    for (DropPlan::Drop& d : plan.Drops) {
      d.Dragged = plan.Hand[static_cast<size_t>(random.Below(12))];
      const bool onCard = random.Below(3) != 0;
      d.Onto = onCard ? plan.Hand[static_cast<size_t>(random.Below(12))] : 0;
      d.X = random.Below(6000);
      d.Y = random.Below(7200);
    }
  }
  return plans;
}

void LayHand(Game& game, const DropPlan& plan) {
  for (int card = 1; card <= kCardCount; ++card) game.s.CardState1(card) = 0;
  for (int i = 0; i < 12; ++i) {
    const int card = plan.Hand[static_cast<size_t>(i)];
    game.s.CardState1(card) = 1;
    const CardPlace place = GridCell(i % 4 + 1, i / 4);
    game.w.Card[card].Left = place.Left;
    game.w.Card[card].Top = place.Top;
  }
}

// One drop per iteration through the drop handlers; every twelfth iteration
// also lays out the next hand.
void BM_CardDropVariedHands(benchmark::State& state) {
  bench::BenchGame bench(1);
  Game& game = bench.game;
  game.s.CurrentSeason = 1;
  const std::vector<DropPlan> plans = MakeDropPlans(2048);
  size_t plan = 0;
  size_t drop = 0;
  LayHand(game, plans[plan]);
  for (auto _ : state) {
    const DropPlan::Drop& d = plans[plan].Drops[drop];
    Control& dragged = game.w.Card[d.Dragged];
    if (d.Onto != 0) {
      CardDragDrop(game, game.w.Card[d.Onto], &dragged);
    } else {
      Deal1DragDrop(game, &dragged, d.X, d.Y);
    }
    benchmark::DoNotOptimize(game.w.SpellBook1List.Items.data());
    if (++drop == 12) {
      drop = 0;
      plan = (plan + 1) % plans.size();
      game.s.CurrentSeason = static_cast<int16_t>(plan % 4 + 1);
      LayHand(game, plans[plan]);
    }
  }
}
BENCHMARK(BM_CardDropVariedHands);

}  // namespace
}  // namespace qm
