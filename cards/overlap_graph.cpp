#include "cards/overlap_graph.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {

namespace {

// A pair of coordinates (GCC and Clang, the compilers the build supports),
// and the lanes of comparing two pairs: all ones where it holds. With SSE2
// they are the instruction set's own type and instructions; the generic
// comparisons compile there to a detour through the integer registers.
using Coords = double __attribute__((vector_size(2 * sizeof(double))));
#if defined(__SSE2__)
using CoordMask = Coords;
inline CoordMask Less(Coords a, Coords b) { return _mm_cmplt_pd(a, b); }
inline CoordMask Unequal(Coords a, Coords b) { return _mm_cmpneq_pd(a, b); }
inline CoordMask And(CoordMask a, CoordMask b) { return _mm_and_pd(a, b); }
inline CoordMask Or(CoordMask a, CoordMask b) { return _mm_or_pd(a, b); }
inline unsigned LaneBits(CoordMask m) { return static_cast<unsigned>(_mm_movemask_pd(m)); }
#else
using CoordMask = decltype(Coords{} < Coords{});
inline CoordMask Less(Coords a, Coords b) { return a < b; }
inline CoordMask Unequal(Coords a, Coords b) { return a != b; }
inline CoordMask And(CoordMask a, CoordMask b) { return a & b; }
inline CoordMask Or(CoordMask a, CoordMask b) { return a | b; }
inline unsigned LaneBits(CoordMask m) {
  return static_cast<unsigned>((m[0] & 1) | (m[1] & 1) << 1);
}
#endif

// Whether a corner of J lies strictly inside I: one of J's two x strictly
// between I's sides and one of its two y strictly between I's top and bottom.
// No branches, since over varied layouts they cannot be foretold.
CoordMask Between(Coords low, Coords v, Coords high) { return And(Less(low, v), Less(v, high)); }
CoordMask CornerInside(Coords l, Coords t, Coords r, Coords b, Coords L, Coords T, Coords R,
                       Coords B) {
  return And(Or(Between(l, L, r), Between(l, R, r)), Or(Between(t, T, b), Between(t, B, b)));
}

constexpr int kGroups = kHandSlots / 2;

// The hand's card rectangles, slots 2g + 1 and 2g + 2 in the lanes of group
// g, so that two cards are tested at once and a group's results are the
// slot set's bits side by side.
struct Rects {
  using Side = std::array<Coords, kGroups>;
  Side Left, Top, Right, Bottom;  // every lane is set before it is read

  // Every lane, from the cards of slots 1..12.
  void Read(const HandCards& cards) {
    for (size_t g = 0; g < kGroups; ++g) {
      const Control& a = *cards[2 * g + 1];
      const Control& b = *cards[2 * g + 2];
      Left[g] = Coords{a.Left, b.Left};
      Top[g] = Coords{a.Top, b.Top};
      Right[g] = Left[g] + Coords{a.Width, b.Width};
      Bottom[g] = Top[g] + Coords{a.Height, b.Height};
    }
  }
  static Coords Both(const Side& side, int slot) {
    return Coords{} + side[static_cast<size_t>((slot - 1) / 2)][(slot - 1) % 2];
  }

  // `test(g)` for every group, as the set of the slots whose lanes hold.
  template <typename Test>
  static SlotSet Slots(Test test) {
    unsigned bits = 0;
    for (int g = 0; g < kGroups; ++g) bits |= LaneBits(test(static_cast<size_t>(g))) << (2 * g + 1);
    return static_cast<SlotSet>(bits);
  }

  // The slots whose card has a corner strictly inside the card of slot i.
  SlotSet CornersInside(int i) const {
    const Coords l = Both(Left, i), t = Both(Top, i), r = Both(Right, i), b = Both(Bottom, i);
    return Slots([&](size_t g) {
             return CornerInside(l, t, r, b, Left[g], Top[g], Right[g], Bottom[g]);
           }) &
           static_cast<SlotSet>(~SlotBit(i));
  }
  // The slots whose card holds a corner of the card of slot j strictly inside.
  SlotSet HoldingCornersOf(int j) const {
    const Coords L = Both(Left, j), T = Both(Top, j), R = Both(Right, j), B = Both(Bottom, j);
    return Slots([&](size_t g) {
             return CornerInside(Left[g], Top[g], Right[g], Bottom[g], L, T, R, B);
           }) &
           static_cast<SlotSet>(~SlotBit(j));
  }
  // The slots whose rectangle is not the one they had in `last`.
  SlotSet ChangedSince(const Rects& last) const {
    return Slots([&](size_t g) {
      return Or(Or(Unequal(Left[g], last.Left[g]), Unequal(Top[g], last.Top[g])),
                Or(Unequal(Right[g], last.Right[g]), Unequal(Bottom[g], last.Bottom[g])));
    });
  }
};

// The graph last found per player and thread, with the rectangles it was
// found from. Only the rectangles decide the graph, so whatever game asks
// next, the result is the same as from scratch.
// The rectangles of a call are read into the buffer the last call's are not
// in, and the two swap roles, so that nothing is copied to keep them.
struct LastGraph {
  std::array<Rects, 2> Buffers{};
  int From = 0;  // the buffer holding the last rectangles
  OverlapGraph Graph{};
  bool Known = false;
};
thread_local std::array<LastGraph, 2> tLast;

// Bit j of list i becomes bit i of `holders`, for every slot i: eight lists
// at a time, as the lanes of a vector. Lists 1..8 and 5..12 are two such
// runs; the four they share come out the same from both.
using ListLanes = SlotSet __attribute__((vector_size(8 * sizeof(SlotSet))));
constexpr ListLanes kLaneSlot{1 << 1, 1 << 2, 1 << 3, 1 << 4, 1 << 5, 1 << 6, 1 << 7, 1 << 8};

void SetColumnOf(SlotSet* lists, SlotSet holders, ListLanes laneSlots, SlotSet bit) {
  ListLanes v;
  std::memcpy(&v, lists, sizeof v);
  const auto holds = std::bit_cast<ListLanes>(((ListLanes{} + holders) & laneSlots) !=
                                              0);  // all ones where i holds
  v = (v & static_cast<SlotSet>(~bit)) | (holds & bit);
  std::memcpy(lists, &v, sizeof v);
}

void SetColumn(OverlapGraph& graph, int j, SlotSet holders) {
  static_assert(kHandSlots == 12);
  const SlotSet bit = SlotBit(j);
  SetColumnOf(&graph[1], holders, kLaneSlot, bit);
  SetColumnOf(&graph[5], holders, kLaneSlot << 4, bit);
}

}  // namespace

OverlapGraph FindOverlaps(const HandCards& cards, int player) {
  LastGraph& last = tLast[player == 1 ? 0 : 1];
  Rects& rects = last.Buffers[static_cast<size_t>(1 - last.From)];
  rects.Read(cards);
  const SlotSet moved =
      last.Known ? rects.ChangedSince(last.Buffers[static_cast<size_t>(last.From)]) : kAllSlots;
  OverlapGraph graph{};
  const auto rest = static_cast<SlotSet>(moved & (moved - 1));
  if ((rest & (rest - 1)) != 0) {  // three or more moved: testing every pair costs less
    for (int i = 1; i <= kHandSlots; ++i) graph[static_cast<size_t>(i)] = rects.CornersInside(i);
  } else {
    graph = last.Graph;
    for (SlotSet m = moved; m != 0; m &= static_cast<SlotSet>(m - 1)) {
      const int j = std::countr_zero(m);
      graph[static_cast<size_t>(j)] = rects.CornersInside(j);
      SetColumn(graph, j, rects.HoldingCornersOf(j));
    }
  }
  last.From = 1 - last.From;
  last.Graph = graph;
  last.Known = true;
  return graph;
}

}  // namespace qm
