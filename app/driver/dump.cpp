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
  return "Army=" + Format(k.Army) + " ArmyFactor=" + Format(k.ArmyFactor) +
         " ArmyBonus=" + Format(k.ArmyBonus) + " People=" + Format(k.People) +
         " Weapons=" + Format(k.Weapons) + " Grain=" + Format(k.Grain) +
         " Newcomers=" + Format(k.Newcomers) + " Wealth=" + Format(k.Wealth) +
         " MarchStrength=" + Format(k.MarchStrength);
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

// One line per field of GameState; a new field needs a new line here.
#define QM_FIELD(name) DumpField{#name, [](const GameState& s) { return Format(s.name); }}
constexpr DumpField kFields[] = {
    QM_FIELD(GameMode),
    QM_FIELD(CurrentSeason),
    QM_FIELD(Player2Turn),
    QM_FIELD(KingdomState1),
    QM_FIELD(KingdomState2),
    QM_FIELD(WallFlags),
    QM_FIELD(SpyLevel1),
    QM_FIELD(SpyLevel2),
    QM_FIELD(Deck1),
    QM_FIELD(Deck2),
    QM_FIELD(CardState1),
    QM_FIELD(CardState2),
    QM_FIELD(DealPos1),
    QM_FIELD(DealPos2),
    QM_FIELD(HandCol),
    QM_FIELD(HandRow),
    QM_FIELD(GrabX),
    QM_FIELD(GrabY),
    QM_FIELD(Hand1),
    QM_FIELD(Hand2),
    QM_FIELD(Overlaps1),
    QM_FIELD(Overlaps2),
    QM_FIELD(ComputerChains),
    QM_FIELD(InChain1),
    QM_FIELD(InChain2),
    QM_FIELD(Chains1),
    QM_FIELD(Chains2),
    QM_FIELD(ChainLen),
    QM_FIELD(ChainScores1),
    QM_FIELD(ChainScores2),
    QM_FIELD(CastList1),
    QM_FIELD(CastList2),
    QM_FIELD(SpellQueue),
    QM_FIELD(QueuePos),
    QM_FIELD(SpellBusy),
    QM_FIELD(ChosenKingdom),
};
#undef QM_FIELD

}  // namespace

std::span<const DumpField> DumpFields() { return kFields; }

std::optional<std::string> DumpLine(const GameState& s, std::string_view field) {
  for (const DumpField& f : kFields)
    if (f.Name == field) return std::string(f.Name) + " = " + f.Print(s);
  return std::nullopt;
}

}  // namespace qm::driver
