#pragma once
// 16-bit game figures. Every figure of the game is an int16; arithmetic that
// would leave the range saturates instead of wrapping, so a huge army never
// turns into a negative one.
#include <cstdint>
#include <limits>

namespace qm {

constexpr int16_t Sat16(long long v) {
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}
constexpr int16_t Add16(long long a, long long b) { return Sat16(a + b); }
constexpr int16_t Sub16(long long a, long long b) { return Sat16(a - b); }
constexpr int16_t Mul16(long long a, long long b) { return Sat16(a * b); }

}  // namespace qm
