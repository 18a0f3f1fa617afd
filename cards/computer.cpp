#include "cards/computer.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "cards/card_table.h"
#include "cards/cast_list.h"
#include "cards/chain_score.h"
#include "cards/chain_spells.h"
#include "cards/deck.h"
#include "ui/int16.h"

namespace qm {

namespace {

struct HandCard {
  int16_t Card = 0;
  const CardRow* Row = nullptr;
  bool Placed = false;

  char Letter() const { return Row->Code[0]; }
  bool IsMinus() const { return Row->Code[1] == '-'; }
  // The partner limit reads "-" as 0.
  int Value() const { return Row->Code[1] == '-' ? 0 : Row->Code[1] - '0'; }
};

// Groups the twelve cards into chains, writing them into ComputerChains.
class Grouping {
 public:
  Grouping(GameState& s, const std::array<int16_t, 12>& cards) : s_(s), season_(s.CurrentSeason) {
    for (size_t t = 0; t < 12; ++t) hand_[t] = {cards[t], CardRowOf(cards[t]), false};
  }

  void Run() {
    MinusCards();
    Join([](const HandCard& c) { return c.Letter(); });
    Join([](const HandCard& c) { return c.Row->TimeOfDay; });
    CurrentSeason();
  }

 private:
  // Each "-" card takes one partner: of its time of day, or, for a card of
  // the current season, of the season; first the weak cards, then stronger.
  // Without one it stands twice.
  void MinusCards() {
    for (HandCard& t : hand_) {
      if (t.Placed || !t.IsMinus()) continue;
      t.Placed = true;
      Put(t);
      const bool ofSeason = t.Row->Season == season_;
      HandCard* partner = nullptr;
      for (int limit : {3, 4, 6}) {
        partner = First([&](const HandCard& i) {
          return i.Row->TimeOfDay == t.Row->TimeOfDay && i.Value() < limit;
        });
        if (partner == nullptr && ofSeason)
          partner = First([&](const HandCard& i) { return i.Row->Season == season_ && i.Value() < limit; });
        if (partner != nullptr) break;
      }
      if (partner != nullptr) partner->Placed = true;
      Put(partner != nullptr ? *partner : t);
      NextChain();
    }
  }

  // Every free card that matches a free card t joins t's chain; t stays free
  // when nothing matches it. Cards match by a key (a letter, a time of day:
  // a byte each), so the cards of each key are gathered once as a set: over
  // varied hands a card-by-card test of every pair cannot be foretold.
  template <typename Key>
  void Join(Key key) {
    std::array<unsigned, 12> keys{};
    std::array<uint16_t, 256> byKey;  // read only where written below
    for (size_t t = 0; t < 12; ++t) {
      keys[t] = static_cast<unsigned char>(key(hand_[t]));
      byKey[keys[t]] = 0;
    }
    unsigned placed = 0;
    for (size_t t = 0; t < 12; ++t) {
      byKey[keys[t]] |= static_cast<uint16_t>(1u << t);
      placed |= static_cast<unsigned>(hand_[t].Placed) << t;
    }
    for (size_t t = 0; t < 12; ++t) {
      if ((placed >> t & 1u) != 0) continue;
      unsigned joining = byKey[keys[t]] & ~placed & ~(1u << t);
      if (joining == 0) continue;
      placed |= joining | 1u << t;
      hand_[t].Placed = true;
      Put(hand_[t]);
      for (; joining != 0; joining &= joining - 1) {
        HandCard& i = hand_[static_cast<size_t>(std::countr_zero(joining))];
        i.Placed = true;
        Put(i);
      }
      NextChain();
    }
  }

  // At most one chain: the first free card of the current season takes every
  // other one. A lone one is placed but written nowhere.
  void CurrentSeason() {
    for (HandCard& t : hand_) {
      if (t.Placed || t.Row->Season != season_) continue;
      for (HandCard& i : hand_) {
        if (&i == &t || i.Placed || i.Row->Season != season_) continue;
        if (length_ == 0) Put(t);
        i.Placed = true;
        Put(i);
      }
      t.Placed = true;
      NextChain();
    }
  }

  template <typename Fits>
  HandCard* First(Fits fits) {
    for (HandCard& i : hand_)
      if (!i.Placed && fits(i)) return &i;
    return nullptr;
  }

  void Put(const HandCard& card) { s_.ComputerChains(++length_, chain_) = card.Card; }
  void NextChain() {
    ++chain_;
    length_ = 0;
  }

  GameState& s_;
  const int season_;
  std::array<HandCard, 12> hand_;
  int chain_ = 1;
  int length_ = 0;
};

}  // namespace

void ComputerBuildChains(Game& game) {
  GameState& s = game.s;
  for (int c = 1; c <= 12; ++c)
    for (int p = 1; p <= 12; ++p) s.ComputerChains(p, c).Clear();
  ShuffleDeck2(game);
  std::array<int16_t, 12> cards{};
  for (int t = 1; t <= 12; ++t) cards[static_cast<size_t>(t - 1)] = s.Deck2(s.CurrentSeason + 4 * (t - 1));
  Grouping(s, cards).Run();
  ComputerChooseSpells(game);
}

void ComputerChooseSpells(Game& game) {
  GameState& s = game.s;
  CastListRows rows;
  ZeroChainScores(s.ChainScores2);

  for (int c = 1; c <= 12; ++c) {
    if (s.ComputerChains(1, c).IsBlank()) continue;
    std::array<int16_t, 12> cards{};
    size_t n = 0;
    for (int p = 1; p <= 12; ++p)
      if (!s.ComputerChains(p, c).IsBlank()) cards[n++] = static_cast<int16_t>(s.ComputerChains(p, c).Num());
    WriteChainScore(s.ChainScores2, c, ScoreChain(std::span(cards.data(), n), s.CurrentSeason));
  }

  for (int c = 1; c <= 12; ++c) {
    const ChainScore score = ReadChainScore(s.ChainScores2, c);
    if (score.ChainElement == 0) continue;  // no chain
    if (ChainFails(score)) {
      s.KingdomState2.People = Sub16(s.KingdomState2.People, 1 + std::abs(score.Points));
      continue;
    }
    rows.SetChainSpell(c, SpellsOfChain(score, s.CurrentSeason));
  }

  rows.WriteSorted(s.CastList2);
}

}  // namespace qm
