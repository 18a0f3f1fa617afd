#include "cards/overlap_graph.h"

#include <bit>

namespace qm {

namespace {

// Whether a corner of J lies strictly inside I: one of J's two x strictly
// between I's sides and one of its two y strictly between I's top and bottom.
// No branches, since over varied layouts they cannot be foretold; V is a
// coordinate or a pair of them.
template <typename V>
auto Between(V low, V v, V high) {
  return (low < v) & (v < high);
}
template <typename V>
auto CornerInside(V l, V t, V r, V b, V L, V T, V R, V B) {
  return (Between(l, L, r) | Between(l, R, r)) & (Between(t, T, b) | Between(t, B, b));
}

// A pair of coordinates (GCC and Clang, the compilers the build supports),
// and the all-ones or all-zero lanes of comparing two pairs.
using Coords = double __attribute__((vector_size(2 * sizeof(double))));
using CoordMask = decltype(Coords{} < Coords{});
constexpr int kHalf = kHandSlots / 2;
constexpr SlotSet kAllSlots = 0x1FFE;

// The hand's card rectangles, slots 1..6 in the first lane of groups 0..5
// and slots 7..12 in the second, so that two cards are tested at once.
struct Rects {
  using Side = std::array<Coords, kHalf>;
  Side Left, Top, Right, Bottom;  // every lane is set before it is read

  Rects() = default;
  explicit Rects(const HandCards& cards) {
    for (int lane = 0; lane < 2; ++lane)
      for (int g = 0; g < kHalf; ++g) {
        const Control& c = *cards[static_cast<size_t>(lane * kHalf + g + 1)];
        const auto group = static_cast<size_t>(g);
        Left[group][lane] = c.Left;
        Top[group][lane] = c.Top;
        Right[group][lane] = c.Left + c.Width;
        Bottom[group][lane] = c.Top + c.Height;
      }
  }
  static Coords Both(const Side& side, int slot) {
    return Coords{} + side[static_cast<size_t>((slot - 1) % kHalf)][(slot - 1) / kHalf];
  }

  // `test(g)` for every group, as the set of the slots whose lanes hold.
  template <typename Test>
  static SlotSet Slots(Test test) {
    CoordMask bits{};  // bit g of each lane for group g
    for (int g = kHalf - 1; g >= 0; --g) bits = (bits << 1) | (test(static_cast<size_t>(g)) & 1);
    return static_cast<SlotSet>((bits[0] << 1) | (bits[1] << (kHalf + 1)));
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
      return (Left[g] != last.Left[g]) | (Top[g] != last.Top[g]) | (Right[g] != last.Right[g]) |
             (Bottom[g] != last.Bottom[g]);
    });
  }
};

// The graph last found per player and thread, with the rectangles it was
// found from. Only the rectangles decide the graph, so whatever game asks
// next, the result is the same as from scratch.
struct LastGraph {
  Rects From{};
  OverlapGraph Graph{};
  bool Known = false;
};
thread_local std::array<LastGraph, 2> tLast;

}  // namespace

OverlapGraph FindOverlaps(const HandCards& cards, int player) {
  const Rects rects(cards);

  LastGraph& last = tLast[player == 1 ? 0 : 1];
  const SlotSet moved = last.Known ? rects.ChangedSince(last.From) : kAllSlots;
  OverlapGraph graph{};
  const auto rest = static_cast<SlotSet>(moved & (moved - 1));
  if ((rest & (rest - 1)) != 0) {  // three or more moved: testing every pair costs less
    for (int i = 1; i <= kHandSlots; ++i) graph[static_cast<size_t>(i)] = rects.CornersInside(i);
  } else {
    graph = last.Graph;
    for (SlotSet m = moved; m != 0; m &= static_cast<SlotSet>(m - 1)) {
      const int j = std::countr_zero(m);
      graph[static_cast<size_t>(j)] = rects.CornersInside(j);
      const SlotSet holders = rects.HoldingCornersOf(j);
      for (int i = 1; i <= kHandSlots; ++i) {
        SlotSet& list = graph[static_cast<size_t>(i)];
        list = static_cast<SlotSet>((list & ~SlotBit(j)) | ((holders >> i & 1u) << j));
      }
    }
  }
  last.From = rects;
  last.Graph = graph;
  last.Known = true;
  return graph;
}

}  // namespace qm
