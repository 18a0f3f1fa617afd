#pragma once
// The cards a player holds, as a set read from the card states at once.
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cards/card_table.h"
#include "ui/table.h"

namespace qm {

namespace held_cards_detail {

// Four states at once, as the 16-bit lanes of a word, without a branch: which
// cards are held cannot be foretold.
inline uint64_t ReadByWords(const int16_t* state) {
  static_assert(std::endian::native == std::endian::little);  // lane k is the k-th state
  constexpr uint64_t kOnes = 0x0001'0001'0001'0001;
  constexpr uint64_t kLow15 = 0x7FFF'7FFF'7FFF'7FFF;
  // Multiplying the lanes' low bits by this carries lane k's alone to bit 48 + k.
  constexpr uint64_t kGather = (1ull << 48) | (1ull << 33) | (1ull << 18) | (1ull << 3);
  uint64_t held = 0;
  for (int c = 0; c < kCardCount; c += 4) {
    uint64_t four;
    std::memcpy(&four, state + c, sizeof four);
    const uint64_t t = four ^ kOnes;                                 // a held card's lane is now 0
    const uint64_t zero = ~(((t & kLow15) + kLow15) | t) & ~kLow15;  // top bit of each 0 lane
    held |= ((zero >> 15) * kGather >> 48) << (c + 1);
  }
  return held;
}

#if defined(__SSE2__)
// Sixteen states at once: compared, packed to bytes and gathered as bits.
inline uint64_t ReadByVectors(const int16_t* state) {
  const __m128i ones = _mm_set1_epi16(1);
  uint64_t held = 0;
  for (int c = 0; c < kCardCount; c += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + c));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + c + 8));
    const __m128i bytes = _mm_packs_epi16(_mm_cmpeq_epi16(a, ones), _mm_cmpeq_epi16(b, ones));
    held |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes))) << (c + 1);
  }
  return held;
}
#endif

}  // namespace held_cards_detail

// The cards whose state is 1 (held), as bit c for card c.
inline uint64_t HeldCards(const Table<int16_t, kCardCount>& states) {
  static_assert(kCardCount % 16 == 0 && kCardCount < 64);
  const int16_t* state = &states(1);  // cards 1..48 lie side by side
#if defined(__SSE2__)
  return held_cards_detail::ReadByVectors(state);
#else
  return held_cards_detail::ReadByWords(state);
#endif
}

}  // namespace qm
