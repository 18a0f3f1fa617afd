/*
 * Converts chain-table cells between text and their two-byte form; only empty text or the marker
 * is accepted.
 */
#include "ui/short_cell.h"

#include <stdexcept>

namespace qm {

ShortCell::ShortCell(const char* text) {
  const std::string_view t(text);
  if (t.empty()) return;
  // Any other text, even digits such as "7", throws rather than being read as a number.
  if (t != "*")
    throw std::invalid_argument("a chain table cell holds no text \"" + std::string(t) + "\"");
  *this = Marker();
}

std::string ShortCell::Text() const {
  if (v_ == kEmpty) return {};
  if (v_ == kMarker) return "*";
  return std::to_string(v_);
}

}  // namespace qm
