#pragma once
// Tables numbered from 1, as the game numbers everything. Index 0 exists but
// is never used; an index outside the table is a fault and throws.
#include <array>
#include <stdexcept>
#include <string>

namespace qm {

template <typename T, int N>
class Table {
 public:
  static constexpr int kSize = N;
  T& operator()(int i) { return cells_[Check(i)]; }
  const T& operator()(int i) const { return cells_[Check(i)]; }

 private:
  static size_t Check(int i) {
    if (i < 1 || i > N) throw std::out_of_range("table index " + std::to_string(i));
    return static_cast<size_t>(i);
  }
  std::array<T, N + 1> cells_{};
};

// Two indices: (inner, outer), e.g. (position, chain) or (field, chain).
template <typename T, int Inner, int Outer>
class Grid {
 public:
  static constexpr int kInner = Inner;
  static constexpr int kOuter = Outer;
  T& operator()(int i, int o) { return cols_(o)(i); }
  const T& operator()(int i, int o) const { return cols_(o)(i); }

 private:
  Table<Table<T, Inner>, Outer> cols_;
};

}  // namespace qm
