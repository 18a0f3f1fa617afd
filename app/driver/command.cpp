/*
 * Turns script text into its parts: ParseLine splits a line into verb and rest, and the other
 * functions read that rest as blank-separated words, a name with trailing text, a control
 * reference or a number. Malformed input gives nullopt rather than a throw, so the caller picks
 * the error to print.
 */
#include "app/driver/command.h"

#include <charconv>
#include <cmath>

namespace qm::driver {

std::optional<Command> ParseLine(std::string_view line) {
  // Scripts saved with CR LF line ends read the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A line of only blanks and tabs is skipped, but a line that starts with a blank is not: it
  // yields an empty verb, which Execute rejects.
  if (line.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  if (line.front() == '#') return std::nullopt;
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return Command{std::string(line), ""};
  return Command{std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

std::optional<std::vector<std::string>> SplitWords(std::string_view s) {
  std::vector<std::string> words;
  // An empty rest gives no words rather than nullopt, so a command taking zero words accepts it.
  if (s.empty()) return words;
  size_t start = 0;
  while (true) {
    const size_t blank = s.find(' ', start);
    std::string_view word = s.substr(start, blank == std::string_view::npos ? s.npos : blank - start);
    // For "a  b" the second search starts right at the second blank, so the word is empty.
    if (word.empty()) return std::nullopt;
    words.emplace_back(word);
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

NameAndText SplitNameText(std::string_view s) {
  const size_t blank = s.find(' ');
  if (blank == std::string_view::npos) return {std::string(s), ""};
  return {std::string(s.substr(0, blank)), std::string(s.substr(blank + 1))};
}

std::optional<ControlRef> ParseControlRef(std::string_view word) {
  const size_t open = word.find('[');
  if (open == std::string_view::npos) {
    if (word.empty() || word.find(']') != std::string_view::npos) return std::nullopt;
    return ControlRef{std::string(word), -1};
  }
  if (open == 0 || word.back() != ']') return std::nullopt;
  std::string_view digits = word.substr(open + 1, word.size() - open - 2);
  // At most four digits keeps the index at or below 9999, so it cannot overflow. "Card[17]" gives
  // Card and 17, while "[3]" and "Card[x]" fail.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int index = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    index = index * 10 + (ch - '0');
  }
  return ControlRef{std::string(word.substr(0, open)), index};
}

std::optional<double> ParseNumber(std::string_view word) {
  double v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word must be consumed and the value finite, so "1.5x", "inf" and an out-of-range
  // exponent all fail.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace qm::driver
