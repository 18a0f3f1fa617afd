#pragma once
// A headless game for benchmarks: message boxes are dismissed, random draws
// come from a seeded generator, and every wait of a spell is answered as a
// player would answer it.
#include <cstdint>
#include <string>

#include "support/spell_waits.h"

namespace qm::bench {

// Uniform draws in [0, 1) from 53 random bits: the same sequence on every run.
// SplitMix64: a few instructions a draw, so that the platform's generator,
// which stands in for the game's own, weighs little beside the game's work.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  // Through a signed integer, which converts in one instruction: the top
  // bits are zero.
  double Next() { return static_cast<double>(static_cast<int64_t>(Bits() >> 11)) * 0x1.0p-53; }
  // 0 .. n - 1
  int Below(int n) { return static_cast<int>(Next() * n); }

 private:
  uint64_t Bits() {
    uint64_t z = state_ += 0x9E37'79B9'7F4A'7C15;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

class BenchPlatform : public Platform {
 public:
  explicit BenchPlatform(uint64_t seed) : random_(seed) {}
  Game* Answering = nullptr;  // the game whose waits are answered

  void MsgBox(const std::string&) override {}
  void DoEvents() override {}
  void WaitEvents() override { test::AnswerSpell(*Answering); }
  double Rnd() override { return random_.Next(); }
  void Randomize() override {}
  std::string AppPath() override { return "."; }

 private:
  SeededRandom random_;
};

struct BenchGame {
  explicit BenchGame(uint64_t seed) : platform(seed) {
    platform.Answering = &game;
    StartUp(game);  // loads the decks, as the program does
  }
  BenchPlatform platform;
  Game game{platform};
};

}  // namespace qm::bench
