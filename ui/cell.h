#pragma once
// A table cell of the game state: empty, a small number or a short text.
// Empty reads as 0 where a number is wanted and as "" where a text is.
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The leading number of a text as a cell reads it: blanks skipped, optional
// sign, digits; 0 when there is none.
int LeadingNumber(std::string_view text);

class Cell {
 public:
  enum class Kind : uint8_t { Empty, Number, Text };

  Cell() = default;
  Cell(int n) : kind_(Kind::Number), num_(n) {}  // NOLINT: cells are assigned numbers freely
  Cell(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}  // NOLINT
  Cell(const char* s) : kind_(Kind::Text), text_(s) {}             // NOLINT

  Kind kind() const { return kind_; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsText() const { return kind_ == Kind::Text; }
  // Empty, or a text of no characters: both compare equal to "".
  bool IsBlank() const { return kind_ == Kind::Empty || (kind_ == Kind::Text && text_.empty()); }

  // A text cell's text, without a copy; "" for any other cell.
  std::string_view TextView() const { return kind_ == Kind::Text ? std::string_view(text_) : ""; }

  // The numeric value: a number as it is, a text by its leading number.
  // Inline for numbers, which most readers meet: caster codes, order keys.
  int Num() const { return kind_ == Kind::Number ? num_ : TextNum(); }
  // The text value: a text as it is, a number in decimal, empty as "".
  std::string Text() const;

  void Clear() { *this = Cell(); }
  // The same cell as Cell(text), written into the storage the cell has: the
  // cast lists and the queue are rewritten every turn.
  void SetText(std::string_view text) {
    kind_ = Kind::Text;
    num_ = 0;
    text_.assign(text);
  }

  // A text cell compares without a copy of its text.
  // The cell becomes the number n, as Cell(n) is, in the storage it has.
  void SetNum(int n) {
    kind_ = Kind::Number;
    num_ = n;
    text_.clear();
  }

  friend bool operator==(const Cell& c, std::string_view s) {
    return c.kind_ == Kind::Text ? c.text_ == s : c.Text() == s;
  }
  // Same kind and value; empty and "" count as the same.
  bool SameAs(const Cell& o) const {
    if (IsBlank() && o.IsBlank()) return true;
    return kind_ == o.kind_ && num_ == o.num_ && text_ == o.text_;
  }

 private:
  int TextNum() const;

  Kind kind_ = Kind::Empty;
  int num_ = 0;
  std::string text_;
};

}  // namespace qm
