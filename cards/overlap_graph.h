#pragma once
// Which cards of a hand lie over which: for each hand slot, the slots whose
// card has a corner strictly inside its card.
#include <array>
#include <cstdint>

#include "ui/control.h"

namespace qm {

constexpr int kHandSlots = 12;

// A set of hand slots, bit s for slot s (1..12).
using SlotSet = uint16_t;
constexpr SlotSet SlotBit(int slot) { return static_cast<SlotSet>(1u << slot); }
constexpr SlotSet kAllSlots = 0x1FFE;  // slots 1..12

// Indexed by slot from 1; entry 0 is unused.
using OverlapGraph = std::array<SlotSet, kHandSlots + 1>;
using HandCards = std::array<const Control*, kHandSlots + 1>;

// The overlap graph of the cards in slots 1..12. A drop moves one card, so
// the graph is worked out from the one last found for the same player on
// this thread, retesting only the pairs with a card whose rectangle changed.
OverlapGraph FindOverlaps(const HandCards& cards, int player);

}  // namespace qm
