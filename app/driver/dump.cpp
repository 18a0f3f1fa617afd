#include "app/driver/dump.h"

#include <type_traits>

#include "app/driver/format.h"

namespace qm::driver {

namespace {

std::string Format(int16_t v) { return std::to_string(v); }
std::string Format(float v) { return FormatNumber(v); }
std::string Format(const Cell& c) { return FormatCell(c); }
// Printed as the wide cell of the same reading: empty, number or the marker.
std::string Format(const ShortCell& c) {
  if (c.IsBlank()) return FormatCell(Cell());
  return FormatCell(c.IsNumber() ? Cell(c.Num()) : Cell(c.Text()));
}

std::string Format(const KingdomState& k) {
  std::string out;
#define QM_KINGDOM_FIELD(name, ...) out += (out.empty() ? "" : " ") + std::string(#name "=") + Format(k.name);
  QUILLMERE_KINGDOM_STATE(QM_KINGDOM_FIELD)
#undef QM_KINGDOM_FIELD
  return out;
}

// One group of a two-dimensional table: "[n: a b c]".
std::string Group(int n, const std::string& cells) {
  return "[" + std::to_string(n) + ": " + cells + "]";
}

std::string Format(const CastEntry& e) { return Format(e.Name) + " " + Format(e.OrderKey); }
std::string Format(const QueueEntry& e) { return Format(e.Name) + " " + Format(e.CasterCode); }

// A one-dimensional table: its cells from 1, blank-separated. A table of rows
// (cast list, queue) is written one group per row.
template <typename T, int N>
std::string Format(const Table<T, N>& t) {
  constexpr bool kRows = std::is_same_v<T, CastEntry> || std::is_same_v<T, QueueEntry>;
  std::string out;
  for (int i = 1; i <= N; ++i) {
    if (i > 1) out += ' ';
    out += kRows ? Group(i, Format(t(i))) : Format(t(i));
  }
  return out;
}

// A grid: one group per outer index (slot, chain) listing its inner cells.
template <typename T, int Inner, int Outer>
std::string Format(const Grid<T, Inner, Outer>& g) {
  std::string out;
  for (int o = 1; o <= Outer; ++o) {
    std::string cells;
    for (int i = 1; i <= Inner; ++i) cells += (i > 1 ? " " : "") + Format(g(i, o));
    out += (o > 1 ? " " : "") + Group(o, cells);
  }
  return out;
}

// One line per field of GameState, in the record's order.
#define QM_FIELD(name, ...) DumpField{#name, [](const GameState& s) { return Format(s.name); }},
constexpr DumpField kFields[] = {QUILLMERE_GAME_STATE(QM_FIELD)};
#undef QM_FIELD

}  // namespace

std::span<const DumpField> DumpFields() { return kFields; }

std::optional<std::string> DumpLine(const GameState& s, std::string_view field) {
  for (const DumpField& f : kFields)
    if (f.Name == field) return std::string(f.Name) + " = " + f.Print(s);
  return std::nullopt;
}

}  // namespace qm::driver
