// One drop's rebuild: chains, scores and the spell book of a full hand.
#include <benchmark/benchmark.h>

#include "cards/chains.h"
#include "cards/deck.h"
#include "cards/placement.h"

namespace qm {
namespace {

class QuietPlatform : public Platform {
 public:
  void MsgBox(const std::string&) override {}
  void DoEvents() override {}
  void WaitEvents() override {}
  double Rnd() override { return 0.5; }
  void Randomize() override {}
  std::string AppPath() override { return "."; }
};

// Twelve cards in Spring: a staircase of four, two pairs, a three-card chain
// and a lone card, so that every kind of spell is looked up.
struct FullHand {
  QuietPlatform platform;
  Game game{platform};
  FullHand() {
    LoadDecks(game);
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

}  // namespace
}  // namespace qm
