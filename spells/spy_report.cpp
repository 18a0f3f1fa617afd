#include "spells/spy_report.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_table.h"
#include "core/player_side.h"

namespace qm {

namespace {

// One line per element, in element order (1 Air .. 6 Wood).
constexpr std::array<const char*, 6> kElementNames{"Air", "Earth", "Fire", "Water", "Metal", "Wood"};

// The first card of each of the spied player's chains. The computer's chains
// are listed as card numbers; a human player's chains are headed by a hand
// slot, "*" marking a slot that belongs to an earlier chain.
std::vector<int> FirstCards(Game& game, int spied) {
  const GameState& s = game.s;
  std::vector<int> cards;
  if (spied == 2 && s.GameMode == 1) {
    for (int c = 1; c <= 12; ++c)
      if (!s.ComputerChains(1, c).IsBlank()) cards.push_back(s.ComputerChains(1, c).Num());
    return cards;
  }
  const PlayerSide side = SideOf(game, spied);
  for (int h = 1; h <= 12; ++h)
    if (!(side.Chains(1, h) == "*")) cards.push_back(side.Hand(h).Num());
  return cards;
}

void ListTallies(Control& list, Game& game, int spied, bool points) {
  std::array<std::optional<int>, 6> tally{};
  for (int card : FirstCards(game, spied)) {
    const std::string code = GetCardCode(card).Text();
    if (code.size() < 2) continue;
    const int element = ElementOfLetter(code[0]);
    if (element == 0) continue;
    std::optional<int>& t = tally[static_cast<size_t>(element - 1)];
    t = t.value_or(0) + (points ? PointsOfChar(code[1]) : 1);
  }
  list.Items.clear();
  const char* const label = points ? " Points:" : " Cards:";
  for (size_t e = 0; e < kElementNames.size(); ++e)
    list.Items.push_back(std::string(kElementNames[e]) + label +
                         (tally[e] ? std::to_string(*tally[e]) : ""));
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
