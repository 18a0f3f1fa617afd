#include "ui/cell.h"

#include <cctype>

namespace qm {

int Cell::Num() const {
  switch (kind_) {
    case Kind::Empty: return 0;
    case Kind::Number: return num_;
    case Kind::Text: break;
  }
  size_t i = 0;
  while (i < text_.size() && text_[i] == ' ') ++i;
  bool neg = false;
  if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) neg = text_[i++] == '-';
  long long v = 0;
  bool any = false;
  while (i < text_.size() && std::isdigit(static_cast<unsigned char>(text_[i]))) {
    any = true;
    if (v < 1'000'000'000) v = v * 10 + (text_[i] - '0');
    ++i;
  }
  if (!any) return 0;
  return static_cast<int>(neg ? -v : v);
}

std::string Cell::Text() const {
  switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Number: return std::to_string(num_);
    case Kind::Text: return text_;
  }
  return {};
}

}  // namespace qm
