#pragma once
// What the game needs of the machine it runs on, and nothing else: a modal
// message box, a way to let pending events run while it waits for the player,
// random numbers, the time of day and the program's folder. The Qt front end,
// the scenario driver and the tests each provide their own.
#include <string>

namespace qm {

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box with an OK button and the toolkit's default title;
  // returns once the player has pressed OK (or the window has closed).
  virtual void MsgBox(const std::string& text) = 0;

  // Let whatever events are pending run, without waiting for more.
  virtual void DoEvents() = 0;

  // The game waits for the player: run events, blocking until at least one
  // has arrived. Callers loop on their own condition.
  virtual void WaitEvents() = 0;

  // A uniform random number, 0 <= r < 1.
  virtual double Rnd() = 0;

  // Reseed the random generator from the time of day.
  virtual void Randomize() = 0;

  // The folder the program lives in, without a trailing separator.
  virtual std::string AppPath() = 0;
};

}  // namespace qm
