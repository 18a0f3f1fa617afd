#pragma once
// A game in its kingdom phase with a queue of spells laid out by hand, for
// running one spell's branch and the movie's commands directly.
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/events.h"
#include "spells/resolve_spell.h"
#include "support/test_platform.h"

namespace qm::test {

struct Queued {
  std::string Name;
  int Code;
};

struct SpellQueueFixture : GameFixture {
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;

  SpellQueueFixture() {
    InitKingdoms(s);
    for (KingdomState* k : {&k1, &k2}) {
      k->ArmyFactor = 1;
      k->ArmyBonus = 0;
    }
    s.QueuePos = 1;
    s.SpellBusy = 0;
    w.Kingdom.Visible = true;
  }

  // Lays the entries out from position 1, as the kingdom phase does; every
  // later position stays empty.
  void Queue(std::initializer_list<Queued> entries) {
    for (int p = 1; p <= 80; ++p) s.SpellQueue(p) = QueueEntry{};
    int p = 1;
    for (const Queued& e : entries) s.SpellQueue(p++) = QueueEntry{e.Name, e.Code};
  }

  // The queued entries from position 1 up to the last one laid out.
  std::vector<Queued> Entries(int count) const {
    std::vector<Queued> out;
    for (int p = 1; p <= count; ++p)
      out.push_back({s.SpellQueue(p).Name.Text(), s.SpellQueue(p).CasterCode.Num()});
    return out;
  }
  std::vector<std::string> Names(int count) const {
    std::vector<std::string> out;
    for (const Queued& e : Entries(count)) out.push_back(e.Name);
    return out;
  }

  void Resolve(const std::string& name, int code) { ResolveSpell(game, name, code); }

  // The spell movie sends a command word.
  void MovieSays(const std::string& word) {
    EventArgs a;
    a.Command = word;
    Raise(game, w.SpellEarthTideEffect, EventKind::FSCommand, a);
  }

  // A press on the kingdom chooser at x twips from its left edge.
  void PressChooser(double x) {
    EventArgs a;
    a.X = x;
    a.Y = 2000;
    Raise(game, w.ChooseK, EventKind::MouseDown, a);
  }

  std::string MovieFile(const std::string& file) const { return platform.Folder + "/work/" + file; }
};

inline bool operator==(const Queued& a, const Queued& b) {
  return a.Name == b.Name && a.Code == b.Code;
}

inline void PrintTo(const Queued& q, std::ostream* os) {
  *os << "{\"" << q.Name << "\", " << q.Code << "}";
}

}  // namespace qm::test
