#include "cards/chains.h"

#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#include "cards/card_table.h"
#include "cards/chain_score.h"
#include "cards/overlap_graph.h"
#include "cards/spell_book.h"

namespace qm {

namespace {

constexpr int kSlots = kHandSlots;

// The rebuild works on sets and plain arrays and writes the tables at the end.
struct ChainWork {
  OverlapGraph Overlaps{};                                           // each slot's overlap list
  std::array<std::array<int16_t, kSlots + 1>, kSlots + 1> Chains{};  // [head][position]
  std::array<int16_t, kSlots + 1> Length{};  // 0: the slot belongs to an earlier chain
  SlotSet InChain = 0;
  int16_t ChainLen = 0;  // of the chain walked last
};

// Collects the chain headed by `head` depth first: each card, then whatever
// overlaps it and is not yet in that chain, in ascending slot order. It asks
// only the chain being walked, not the in-chain flags, so a card lying inside
// a larger one can be taken into a second chain. A stack of the overlaps
// still to try stands in for recursion: a chain holds each slot once at most.
// The chain goes into the work and straight into its emptied table column.
void WalkChain(ChainWork& w, int head, ShortCell* column) {
  SlotSet collecting = 0;
  std::array<SlotSet, kSlots> untried{};  // by depth
  size_t depth = 0;
  int16_t length = 0;
  const auto take = [&](int slot) {
    collecting |= SlotBit(slot);
    column[length] = slot;
    w.Chains[head][static_cast<size_t>(++length)] = static_cast<int16_t>(slot);
    untried[depth++] = w.Overlaps[slot];
  };
  take(head);
  while (depth > 0) {
    // A slot taken meanwhile stays taken, so it is dropped for good here.
    const auto open = static_cast<SlotSet>(untried[depth - 1] & ~collecting);
    if (open == 0) {
      --depth;
      continue;
    }
    untried[depth - 1] = static_cast<SlotSet>(open & (open - 1));
    take(std::countr_zero(open));
  }
  w.InChain |= collecting;
  w.Length[head] = length;
  w.ChainLen = length;
}

// A chain's cards in chain order, the season it was scored in, and its
// score. A drop moves one card, so most chains of the next rebuild hold the
// same cards as the chain of the same head before it, and keep its score:
// the last chain scored per head, player and thread is kept. The cards and
// the season alone decide a score, so whatever game asks, it is the score
// worked out afresh.
struct ScoredChain {
  std::array<int16_t, kSlots> Cards{};  // 0 past the chain's end
  int Season = 0;
  ChainScore Score{};
  bool Known = false;

  bool ScoredAs(const ScoredChain& o) const { return Known && Season == o.Season && Cards == o.Cards; }
};
thread_local std::array<std::array<ScoredChain, kSlots + 1>, 2> tLastScored;

// A column of the overlap or chain table, emptied whole: a rebuild alone
// writes these tables, each column a list without gaps, then empty cells.
constexpr std::array<ShortCell, kSlots> kEmptyColumn{};
static_assert(std::is_trivially_copyable_v<ShortCell>);

ShortCell* EmptyColumn(Grid<ShortCell, kSlots, kSlots>& grid, int column) {
  ShortCell* cells = &grid(1, column);  // positions 1..12 lie side by side
  std::memcpy(cells, kEmptyColumn.data(), sizeof kEmptyColumn);
  return cells;
}

}  // namespace

void FindChains(Game& game, int player) {
  PlayerSide pc = SideOf(game, player);

  // The hand list in ascending card number; later slots keep what they held.
  // A hand is twelve cards: should more ever be in it, the rest stay out.
  static_assert(kCardCount < 64);
  uint64_t held = 0;  // bit c for card c
  const int16_t* state = &pc.CardState(1);  // cards 1..48 side by side
  for (int card = 1; card <= kCardCount; ++card)  // no branch: which cards are held cannot be foretold
    held |= static_cast<uint64_t>(state[card - 1] == 1) << card;
  for (int slot = 1; slot <= kSlots && held != 0; ++slot, held &= held - 1)
    pc.Hand(slot) = std::countr_zero(held);

  std::array<int16_t, kSlots + 1> handCards{};  // by slot
  HandCards cards{};
  for (int s = 1; s <= kSlots; ++s) {
    handCards[static_cast<size_t>(s)] = static_cast<int16_t>(pc.Hand(s).Num());
    cards[static_cast<size_t>(s)] = &pc.Cards[handCards[static_cast<size_t>(s)]];
  }
  ChainWork w;
  w.Overlaps = FindOverlaps(cards, player);

  // One chain from each slot that no earlier chain took; the marker for a
  // slot that one did.
  for (int h = 1; h <= kSlots; ++h) {
    ShortCell* chain = EmptyColumn(pc.Chains, h);
    if ((w.InChain & SlotBit(h)) == 0)
      WalkChain(w, h, chain);
    else
      chain[0] = ShortCell::Marker();
  }

  for (int s = 1; s <= kSlots; ++s) {
    ShortCell* overlaps = EmptyColumn(pc.Overlaps, s);
    for (SlotSet o = w.Overlaps[s]; o != 0; o &= static_cast<SlotSet>(o - 1))
      *overlaps++ = std::countr_zero(o);
    pc.InChain(s) = 1;  // every slot ends up in a chain
  }
  game.s.ChainLen = w.ChainLen;

  HandChainScores scores{};
  auto& lastScored = tLastScored[player == 1 ? 0 : 1];
  for (int h = 1; h <= kSlots; ++h) {
    const auto length = static_cast<size_t>(w.Length[h]);
    if (length == 0) {
      scores[static_cast<size_t>(h)] = WriteTakenChainScore(pc.ChainScores, h);
      continue;
    }
    ScoredChain chain;
    chain.Season = game.s.CurrentSeason;
    for (size_t p = 0; p < length; ++p)
      chain.Cards[p] = handCards[static_cast<size_t>(w.Chains[h][p + 1])];
    ScoredChain& last = lastScored[static_cast<size_t>(h)];
    if (!last.ScoredAs(chain)) {
      chain.Score = ScoreChain(std::span(chain.Cards.data(), length), chain.Season);
      chain.Known = true;
      last = chain;
    }
    WriteChainScore(pc.ChainScores, h, last.Score);
    scores[static_cast<size_t>(h)] = last.Score;
  }
  if (player == 1) RefillSpellBook1(game, scores);
}

}  // namespace qm
