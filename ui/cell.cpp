/*
 * Reads the leading integer of a text, and gives a cell's numeric and text values by its kind.
 */
#include "ui/cell.h"

#include <cctype>

namespace qm {

int LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  long long v = 0;
  bool any = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    any = true;
    // Past a billion, further digits are consumed but not added: "12345678901" reads as
    // 1234567890.
    if (v < 1'000'000'000) v = v * 10 + (text[i] - '0');
    ++i;
  }
  // A bare sign such as "-" gives 0.
  if (!any) return 0;
  return static_cast<int>(neg ? -v : v);
}

int Cell::TextNum() const { return kind_ == Kind::Text ? LeadingNumber(text_) : 0; }

std::string Cell::Text() const {
  switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Number: return std::to_string(num_);
    case Kind::Text: return text_;
  }
  return {};
}

}  // namespace qm
