#pragma once
// A cell of the chain tables: empty, a 16-bit number or the marker "*". It
// reads as a Cell does (empty as 0 and "", the marker as 0 and "*") but is
// two bytes, so a rebuild of the tables on every drop stays cheap.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "ui/cell.h"

namespace qm {

class ShortCell {
 public:
  ShortCell() = default;
  // The tables hold slots, card numbers, flags and scores, all far inside
  // the range; the two lowest values are kept for empty and the marker.
  ShortCell(int n) : v_(static_cast<int16_t>(n)) {}  // NOLINT: cells are assigned numbers freely
  // "" empties the cell and "*" writes the marker; no other text fits.
  ShortCell(const char* text);  // NOLINT
  static ShortCell Marker() {
    ShortCell c;
    c.v_ = kMarker;
    return c;
  }

  Cell::Kind kind() const {
    return v_ == kEmpty ? Cell::Kind::Empty : v_ == kMarker ? Cell::Kind::Text : Cell::Kind::Number;
  }
  bool IsNumber() const { return v_ > kMarker; }
  bool IsText() const { return v_ == kMarker; }
  bool IsBlank() const { return v_ == kEmpty; }
  bool IsMarker() const { return v_ == kMarker; }

  int Num() const { return IsNumber() ? v_ : 0; }
  std::string Text() const;

  void Clear() { v_ = kEmpty; }

  friend bool operator==(const ShortCell& c, std::string_view s) {
    if (c.v_ == kEmpty) return s.empty();
    if (c.v_ == kMarker) return s == "*";
    return !s.empty() && s != "*" && c.Text() == s;  // most lookups ask for "*"
  }
  bool SameAs(const ShortCell& o) const { return v_ == o.v_; }

 private:
  static constexpr int16_t kEmpty = std::numeric_limits<int16_t>::min();
  static constexpr int16_t kMarker = kEmpty + 1;
  int16_t v_ = kEmpty;
};

}  // namespace qm
