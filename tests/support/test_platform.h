#pragma once
// A platform for headless tests: message boxes are recorded and answered at
// once, waits run the next scripted player action, random draws come from a
// script or a fixed value.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"

namespace qm::test {

class TestPlatform : public Platform {
 public:
  std::vector<std::string> Boxes;                // every message box shown
  std::deque<std::function<void()>> Actions;     // run one per WaitEvents
  std::function<void(const std::string&)> OnBox;  // runs while a box is up
  std::function<void()> OnDoEvents;              // an event pending between two steps
  std::deque<double> Draws;                      // scripted random draws
  double Fixed = 0.5;                            // when Draws is empty
  int Randomizes = 0;
  int DoEventsCalls = 0;
  std::string Folder = "/opt/quillmere";

  void MsgBox(const std::string& text) override {
    Boxes.push_back(text);
    if (OnBox) OnBox(text);
  }
  void DoEvents() override {
    ++DoEventsCalls;
    if (OnDoEvents) OnDoEvents();
  }
  void WaitEvents() override {
    if (Actions.empty()) throw std::runtime_error("the game waits, but the script has no action left");
    auto a = std::move(Actions.front());
    Actions.pop_front();
    a();
  }
  double Rnd() override {
    if (Draws.empty()) return Fixed;
    double r = Draws.front();
    Draws.pop_front();
    return r;
  }
  void Randomize() override { ++Randomizes; }
  std::string AppPath() override { return Folder; }
};

// A game on a test platform, started up like the real window.
struct GameFixture {
  TestPlatform platform;
  Game game{platform};
  GameState& s = game.s;
  Form& w = game.w;
};

}  // namespace qm::test
