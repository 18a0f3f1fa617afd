#include "cards/chains.h"

#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#include "cards/card_table.h"
#include "cards/chain_score.h"
#include "cards/chain_spells.h"
#include "cards/held_cards.h"
#include "cards/overlap_graph.h"
#include "cards/spell_book.h"

namespace qm {

namespace {

constexpr int kSlots = kHandSlots;

using SlotCards = std::array<int16_t, kSlots + 1>;  // by slot

// A chain's cards in chain order, how many, the season it was scored in,
// and its score. A drop moves one card, so most chains of the next rebuild
// hold the same cards as the chain of the same head before it, and keep its
// score: the last chain scored per head, player and thread is kept. The
// cards, their count and the season alone decide a score (card 0 counts:
// it breaks the runs), so whatever game asks, it is the score worked out
// afresh.
struct ScoredChain {
  // The cards, 16 bits each in chain order, 0 past the chain's end: built a
  // word at a time as the chain is walked, so that comparing them reads
  // whole words that were written as such.
  std::array<uint64_t, 3> Packed{};
  int Length = 0;
  int Season = 0;
  ChainScore Score{};
  ScoreCells Cells{};  // the score as its table column
  bool Known = false;

  bool Holds(const std::array<uint64_t, 3>& packed, int length, int season) const {
    return Known && Season == season && Length == length &&
           ((Packed[0] ^ packed[0]) | (Packed[1] ^ packed[1]) | (Packed[2] ^ packed[2])) == 0;
  }
};
thread_local std::array<std::array<ScoredChain, kSlots + 1>, 2> tLastScored;

// Collects the chain headed by `head` depth first: each card, then whatever
// overlaps it and is not yet in that chain, in ascending slot order. It asks
// only the chain being walked, not the in-chain flags, so a card lying inside
// a larger one can be taken into a second chain. A stack of the overlaps
// still to try stands in for recursion: a chain holds each slot once at most.
// The slots go straight into the chain's emptied table column and their
// cards into `cards` and `packed` (zero before); returns the chain's slots.
SlotSet WalkChain(const OverlapGraph& overlaps, const SlotCards& slotCards, int head,
                  ShortCell* column, std::array<int16_t, kSlots>& cards,
                  std::array<uint64_t, 3>& packed, int16_t& length) {
  SlotSet collecting = 0;
  std::array<SlotSet, kSlots> untried{};  // by depth
  size_t depth = 0;
  length = 0;
  // A slot's overlaps go on the stack only if some are still open, and a
  // level whose last slot was taken leaves it at once, both without a branch:
  // returning from a card with nothing left to try cannot be foretold. A
  // level emptied later by the walk is still left by the test below.
  const auto take = [&](int slot) {
    collecting |= SlotBit(slot);
    column[length] = slot;
    const int16_t card = slotCards[static_cast<size_t>(slot)];
    cards[static_cast<size_t>(length)] = card;
    packed[static_cast<size_t>(length >> 2)] |= uint64_t{static_cast<uint16_t>(card)}
                                                << (16 * (length & 3));
    ++length;
    const SlotSet next = overlaps[static_cast<size_t>(slot)];
    untried[depth] = next;
    depth += static_cast<size_t>((next & ~collecting) != 0);
  };
  take(head);
  while (depth > 0) {
    // A slot taken meanwhile stays taken, so it is dropped for good here.
    const auto open = static_cast<SlotSet>(untried[depth - 1] & ~collecting);
    if (open == 0) {
      --depth;
      continue;
    }
    const auto rest = static_cast<SlotSet>(open & (open - 1));
    untried[depth - 1] = rest;
    depth -= static_cast<size_t>(rest == 0);
    take(std::countr_zero(open));
  }
  return collecting;
}

// A column of the overlap or chain table, emptied whole: a rebuild alone
// writes these tables, each column a list without gaps, then empty cells.
constexpr std::array<ShortCell, kSlots> kEmptyColumn{};
static_assert(std::is_trivially_copyable_v<ShortCell>);

// The in-chain flags: every slot ends up in a chain.
const std::array<ShortCell, kSlots> kEveryInChain = [] {
  std::array<ShortCell, kSlots> cells;
  cells.fill(1);
  return cells;
}();

ShortCell* EmptyColumn(Grid<ShortCell, kSlots, kSlots>& grid, int column) {
  ShortCell* cells = &grid(1, column);  // positions 1..12 lie side by side
  std::memcpy(cells, kEmptyColumn.data(), sizeof kEmptyColumn);
  return cells;
}

// The slots of a set of six hand slots in ascending order, then empty
// cells, for every such set, and how many: an overlap list is written in
// fixed copies, not a slot at a time, since over varied layouts its length
// cannot be foretold. A low half is kept eight cells long, so that it is
// written whole with the empty cells after it in one copy.
constexpr int kHalf = kSlots / 2;
template <size_t Cells>
struct HalfLists {
  std::array<std::array<ShortCell, Cells>, 1 << kHalf> Lists{};
  std::array<uint8_t, 1 << kHalf> Counts{};

  explicit HalfLists(int firstSlot) {
    for (unsigned set = 0; set < Lists.size(); ++set)
      for (int k = 0; k < kHalf; ++k)
        if ((set >> k & 1u) != 0) Lists[set][Counts[set]++] = firstSlot + k;
  }
};
const HalfLists<kHalf + 2> kLowHalves(1);
const HalfLists<kHalf> kHighHalves(kHalf + 1);

void WriteOverlapList(Grid<ShortCell, kSlots, kSlots>& grid, int column, SlotSet set) {
  constexpr unsigned kHalfMask = (1u << kHalf) - 1;
  ShortCell* cells = &grid(1, column);  // positions 1..12 lie side by side
  const unsigned low = set >> 1 & kHalfMask;
  const unsigned high = set >> (kHalf + 1) & kHalfMask;
  constexpr size_t kLowBytes = sizeof kLowHalves.Lists[0];
  // The last eight positions emptied, then the low half over the first eight
  // (its own empty cells included), then the high half after it: at most
  // six low slots, so the high half ends inside the column.
  std::memcpy(cells + kSlots - (kHalf + 2), kEmptyColumn.data(), kLowBytes);
  std::memcpy(cells, kLowHalves.Lists[low].data(), kLowBytes);
  std::memcpy(cells + kLowHalves.Counts[low], kHighHalves.Lists[high].data(),
              sizeof kHighHalves.Lists[0]);
}

}  // namespace

void FindChains(Game& game, int player) {
  PlayerSide pc = SideOf(game, player);

  // The hand list in ascending card number; later slots keep what they held.
  // A hand is twelve cards: should more ever be in it, the rest stay out.
  // Every slot is written, its old cell where no card is left, so that how
  // many cards are held costs no branch.
  uint64_t held = HeldCards(pc.CardState);
  ShortCell* hand = &pc.Hand(1);  // slots 1..12 lie side by side
  // Entries 1..12 are written below: not cleared first, since a short block
  // fill costs more than the writes.
  SlotCards slotCards;
  HandCards controls;
  slotCards[0] = 0;
  controls[0] = nullptr;
  for (int s = 1; s <= kSlots; ++s, held &= held - 1) {
    const ShortCell cell = held != 0 ? ShortCell(std::countr_zero(held)) : hand[s - 1];
    hand[s - 1] = cell;
    slotCards[static_cast<size_t>(s)] = static_cast<int16_t>(cell.Num());
    controls[static_cast<size_t>(s)] = &pc.Cards[slotCards[static_cast<size_t>(s)]];
  }
  const OverlapGraph overlaps = FindOverlaps(controls, player);
  for (int s = 1; s <= kSlots; ++s) WriteOverlapList(pc.Overlaps, s, overlaps[static_cast<size_t>(s)]);
  std::memcpy(&pc.InChain(1), kEveryInChain.data(), sizeof kEveryInChain);  // slots 1..12 side by side

  // One chain from each slot that no earlier chain took, and its score; the
  // marker for a slot that one did. Each head is the lowest slot left, not
  // found by testing every slot in turn: which slots are taken cannot be
  // foretold over varied layouts.
  // The scores of the chains that make a spell, for the spell book: most
  // chains of a layout make nothing. Where they are kept, not copies.
  std::array<const ChainScore*, kSlots> spellChains;
  size_t spellChainCount = 0;
  auto& lastScored = tLastScored[player == 1 ? 0 : 1];
  const int season = game.s.CurrentSeason;
  SlotSet heads = 0;
  int16_t length = 0;  // the last chain's, at the end
  for (auto free = kAllSlots; free != 0;) {  // the slots no chain has taken yet
    const int h = std::countr_zero(free);
    heads |= SlotBit(h);
    std::array<int16_t, kSlots> cards;  // the first `length` are written
    std::array<uint64_t, 3> packed{};
    free &= static_cast<SlotSet>(
        ~WalkChain(overlaps, slotCards, h, EmptyColumn(pc.Chains, h), cards, packed, length));
    ScoredChain& last = lastScored[static_cast<size_t>(h)];
    if (!last.Holds(packed, length, season)) {
      last.Score = ScoreChain(std::span(cards.data(), static_cast<size_t>(length)), season);
      last.Cells = ChainScoreCells(last.Score);
      last.Packed = packed;
      last.Length = length;
      last.Season = season;
      last.Known = true;
    }
    WriteScoreCells(pc.ChainScores, h, last.Cells);
    spellChains[spellChainCount] = &last.Score;
    spellChainCount += !ChainFails(last.Score);
  }
  game.s.ChainLen = length;
  for (auto taken = static_cast<SlotSet>(kAllSlots & ~heads); taken != 0; taken &= taken - 1) {
    const int s = std::countr_zero(taken);
    EmptyColumn(pc.Chains, s)[0] = ShortCell::Marker();
    WriteTakenChainScore(pc.ChainScores, s);
  }
  if (player == 1) RefillSpellBook1(game, std::span(spellChains.data(), spellChainCount));
}

}  // namespace qm
