#include "spells/spell_queue_rewrite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "spells/rename_maps.h"

namespace qm {
namespace {

// Queued names drawn from every map's names, names that share a length or a
// first letter with them, prefixes, numbers and blanks.
std::vector<Cell> Candidates() {
  std::vector<Cell> names = {Cell(), Cell(""), Cell(0), Cell(7), Cell("7"), Cell(-1), Cell("Gale "),
                             Cell("gale"), Cell("G"), Cell("Rain"), Cell("Rein"), Cell("Tornado")};
  const auto add = [&](std::span<const Rename> map) {
    for (const Rename& r : map) {
      names.emplace_back(std::string(r.From));
      names.emplace_back(std::string(r.To));
      names.emplace_back(std::string(r.From.substr(0, r.From.size() - 1)));
      std::string other(r.From);
      other.back() = other.back() == 'x' ? 'y' : 'x';  // same length and first letter
      names.emplace_back(other);
    }
  };
  add(kSpellSuccessors);
  for (const LinkSpell& l : kLinkSpells) add(l.Map);
  return names;
}

// The rule as it reads: every named entry of the side takes the target of the
// first pair whose source it equals.
void PlainRename(GameState& s, int side, std::span<const Rename> map) {
  for (int p = 1; p <= s.SpellQueue.kSize; ++p) {
    QueueEntry& e = s.SpellQueue(p);
    if (e.Name.IsBlank() || side == 0 || CasterSide(e.CasterCode.Num()) != side) continue;
    for (const Rename& r : map)
      if (e.Name.Text() == r.From) {
        e.Name = std::string(r.To);
        break;
      }
  }
}

TEST(RenameQueueTest, RandomQueuesRenameAsThePlainRuleDoes) {
  const std::vector<Cell> names = Candidates();
  std::vector<std::span<const Rename>> maps = {kSpellSuccessors};
  for (const LinkSpell& l : kLinkSpells) maps.push_back(l.Map);
  const Cell codes[] = {Cell(1), Cell(2), Cell(3), Cell(-1), Cell(-2), Cell(0), Cell(), Cell("2")};
  std::mt19937 rng(20261214);
  for (int round = 0; round < 400; ++round) {
    GameState fast, plain;
    const int filled = static_cast<int>(rng() % 81);
    for (int p = 1; p <= filled; ++p) {
      QueueEntry e{names[rng() % names.size()], codes[rng() % std::size(codes)]};
      fast.SpellQueue(p) = e;
      plain.SpellQueue(p) = e;
    }
    const int side = static_cast<int>(rng() % 4);
    const std::span<const Rename> map = maps[rng() % maps.size()];
    RenameQueue(fast, side, map);
    PlainRename(plain, side, map);
    for (int p = 1; p <= 80; ++p) {
      const Cell& got = fast.SpellQueue(p).Name;
      const Cell& want = plain.SpellQueue(p).Name;
      ASSERT_TRUE(got.SameAs(want) && got.kind() == want.kind())
          << "round " << round << " position " << p << ": \"" << got.Text() << "\" against \""
          << want.Text() << "\"";
      ASSERT_TRUE(fast.SpellQueue(p).CasterCode.SameAs(plain.SpellQueue(p).CasterCode));
    }
  }
}

}  // namespace
}  // namespace qm
