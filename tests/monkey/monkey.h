#pragma once
// A seeded random player. It plays one game headless through the real
// handlers: at every turn and inside every wait it does something a player
// could do (mostly to what can be seen, now and then to what cannot, as a
// toolkit might still deliver it), answers or closes message boxes, and
// closes the window at random points. After every action it checks that
// nothing was lost or broken; the first broken rule ends the game with a
// MonkeyFault that names the seed and the last actions.
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/events.h"

namespace qm::monkey {

struct MonkeyFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How far a game went: what the monkey's games cover.
struct Reached {
  bool Winter = false;     // a deal in Winter
  bool Kingdom = false;    // the kingdom screen with spells playing
  bool GameOver = false;
  bool ClosedInWait = false;
  bool ClosedUnderBox = false;
};

class Monkey : public Platform {
 public:
  explicit Monkey(uint64_t seed);
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays from start-up until the window has closed. Throws MonkeyFault (or
  // whatever the game threw) on the first fault.
  void Play();

  int Actions() const { return actions_; }
  int OddActions() const { return odd_; }
  const Reached& reached() const { return reached_; }
  const Game& game() const { return game_; }

  // What the player did last, oldest first, with the seed.
  std::string Trail() const;

  void MsgBox(const std::string& text) override;
  void DoEvents() override;
  void WaitEvents() override;
  double Rnd() override;
  void Randomize() override {}
  std::string AppPath() override { return "/nonexistent/quillmere"; }

 private:
  struct Reach {
    Control* control;
    EventKind kind;
  };

  void Act();
  void Legal();
  void Odd();
  void Drop(Control& target, bool inside);
  void WindDown();
  void AnswerWait();
  void Fire(Control& c, EventKind kind);
  std::vector<Reach> Reachable(bool includeMenu);

  void Check();
  void CheckWaitCanEnd();
  void CheckHandRebuilt(int player);
  [[noreturn]] void Fail(const std::string& what) const;

  int Below(int n);
  bool Chance(double p);
  void Note(std::string line);

  uint64_t seed_;
  std::mt19937_64 rng_;
  Game game_{*this};
  int budget_;
  int actions_ = 0;
  int odd_ = 0;
  int depth_ = 0;
  int windDowns_ = 0;
  bool started_ = false;
  std::deque<std::string> trail_;
  Reached reached_;
};

}  // namespace qm::monkey
