/*
 * Renders values for the driver's output: numbers through std::to_chars in fixed notation, texts
 * quoted with escapes, and table cells by their kind.
 */
#include "app/driver/format.h"

#include <charconv>

namespace qm::driver {

namespace {

template <typename T>
std::string Shortest(T v) {
  // Without this, negative zero would print as "-0".
  if (v == 0) return "0";  // also for -0
  // Fixed notation of the largest double needs a little over 300 digits.
  char buf[400];
  // Fixed format with no precision gives the shortest form that reads back, so 1500.0 prints 1500
  // and 0.1f, as a float, prints 0.1.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec != std::errc()) return "?";
  return std::string(buf, end);
}

}  // namespace

std::string FormatNumber(double v) { return Shortest(v); }
std::string FormatNumber(float v) { return Shortest(v); }

std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    switch (ch) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += ch;
    }
  }
  out += '"';
  return out;
}

std::string FormatCell(const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Number: return std::to_string(c.Num());
    case Cell::Kind::Text: return Quote(c.Text());
    case Cell::Kind::Empty: break;
  }
  return "\"\"";
}

}  // namespace qm::driver
