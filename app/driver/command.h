#pragma once
// Reading script lines: one command per line, words separated by single
// blanks, a trailing text taken as it stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::driver {

struct Command {
  std::string Verb;
  std::string Rest;  // everything after the verb and its blank, as it stands
};

// The command on a line; nullopt for a blank line or a # comment.
std::optional<Command> ParseLine(std::string_view line);

// The words of s, split at every single blank. A double, leading or trailing
// blank makes an empty word, which scripts must not hold: nullopt then.
std::optional<std::vector<std::string>> SplitWords(std::string_view s);

// "NAME TEXT": the first word and the rest of the line after its blank
// (empty when there is no blank).
struct NameAndText {
  std::string Name;
  std::string Text;
};
NameAndText SplitNameText(std::string_view s);

// A control as scripts write it: "Spring", or "Card[17]" for a member of a
// control array. nullopt when the brackets do not hold a plain index.
struct ControlRef {
  std::string Name;
  int Index = -1;
};
std::optional<ControlRef> ParseControlRef(std::string_view word);

// A finite decimal number, the whole word; nullopt otherwise.
std::optional<double> ParseNumber(std::string_view word);

}  // namespace qm::driver
