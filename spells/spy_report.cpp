#include "spells/spy_report.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_table.h"
#include "core/player_side.h"

namespace qm {

namespace {

// One line per element, in element order (1 Air .. 6 Wood).
constexpr std::array<const char*, 6> kElementNames{"Air", "Earth", "Fire", "Water", "Metal", "Wood"};

// The first card of each of the spied player's chains. The computer's chains
// are listed as card numbers; a human player's chains are headed by a hand
// slot, "*" marking a slot that belongs to an earlier chain.
struct FirstCardList {
  std::array<int, 12> Cards{};
  size_t Count = 0;
};
FirstCardList FirstCards(Game& game, int spied) {
  const GameState& s = game.s;
  FirstCardList first;
  if (spied == 2 && s.GameMode == 1) {
    for (int c = 1; c <= 12; ++c)
      if (!s.ComputerChains(1, c).IsBlank()) first.Cards[first.Count++] = s.ComputerChains(1, c).Num();
    return first;
  }
  const PlayerSide side = SideOf(game, spied);
  for (int h = 1; h <= 12; ++h)
    if (!(side.Chains(1, h) == "*")) first.Cards[first.Count++] = side.Hand(h).Num();
  return first;
}

// Every report rewrites the six lines: they are written into the strings the
// list holds.
void ListTallies(Control& list, Game& game, int spied, bool points) {
  std::array<std::optional<int>, 6> tally{};
  const FirstCardList first = FirstCards(game, spied);
  for (size_t i = 0; i < first.Count; ++i) {
    const CardRow* row = CardRowOf(first.Cards[i]);
    const std::string_view code = row != nullptr ? row->Code : "";
    if (code.size() < 2) continue;
    const int element = ElementOfLetter(code[0]);
    if (element == 0) continue;
    std::optional<int>& t = tally[static_cast<size_t>(element - 1)];
    t = t.value_or(0) + (points ? PointsOfChar(code[1]) : 1);
  }
  const std::string_view label = points ? " Points:" : " Cards:";
  list.Items.resize(kElementNames.size());
  for (size_t e = 0; e < kElementNames.size(); ++e) {
    std::string& line = list.Items[e];
    line.assign(kElementNames[e]);
    line += label;
    if (!tally[e]) continue;
    char digits[12];
    line.append(digits, static_cast<size_t>(
                            std::to_chars(digits, digits + sizeof digits, *tally[e]).ptr - digits));
  }
}

void ListSpells(Control& list, Game& game, int spied) {
  const auto& cast = SideOf(game, spied).CastList;
  for (int r = 1; r <= 20; ++r)
    if (!cast(r).Name.IsBlank()) list.Items.push_back(cast(r).Name.Text());
}

}  // namespace

void FillSpyList(Game& game, int spied, int level) {
  Control& list = game.w.SpyList;
  switch (level) {
    case 1: ListTallies(list, game, spied, false); break;
    case 2: ListTallies(list, game, spied, true); break;
    case 3: ListSpells(list, game, spied); break;
    default: break;
  }
}

void ShowSpyPanel1(Game& game) {
  Form& w = game.w;
  w.SpyReport.Visible = true;
  w.Spy1Done.Visible = true;
  w.Spy1Continue.Visible = true;
  w.Spy2Done.Visible = false;
  FillSpyList(game, 2, game.s.SpyLevel1);
}

void ShowSpyReport2(Game& game) {
  Form& w = game.w;
  FillSpyList(game, 1, game.s.SpyLevel2);
  w.SpyReport.Visible = true;
  w.Spy2Done.Visible = true;
  w.Spy1Done.Visible = false;
  w.Spy1Continue.Visible = false;
}

}  // namespace qm
