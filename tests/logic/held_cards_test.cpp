#include "cards/held_cards.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace qm {
namespace {

// Both reads against the rule, card by card, over seeded states that mix the
// game's values (1, 0, -1) with ones a bit or a carry away from 1 (2, 3, 257,
// -2) and the int16 extremes, so that a carry between lanes would show.
TEST(HeldCards, AreTheCardsWhoseStateIsOne) {
  constexpr std::array<int16_t, 10> kStates = {1, 0, -1, 2, 3, -32767, -32768, 32767, 257, -2};
  std::mt19937 random(11);
  Table<int16_t, kCardCount> states;
  for (int round = 0; round < 2000; ++round) {
    const auto oneShare = random() % 5;  // from no card held to most held
    uint64_t want = 0;
    for (int card = 1; card <= kCardCount; ++card) {
      const bool one = random() % 4 < oneShare;
      states(card) = one ? int16_t{1} : kStates[1 + random() % (kStates.size() - 1)];
      if (states(card) == 1) want |= uint64_t{1} << card;
    }
    ASSERT_EQ(HeldCards(states), want) << "round " << round;
    ASSERT_EQ(held_cards_detail::ReadByWords(&states(1)), want) << "round " << round;
  }
}

}  // namespace
}  // namespace qm
