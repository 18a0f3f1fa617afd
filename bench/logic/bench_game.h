#pragma once
// A headless game for benchmarks: message boxes are dismissed, random draws
// come from a seeded generator, and every wait of a spell is answered as a
// player would answer it.
#include <cstdint>
#include <random>
#include <string>

#include "support/spell_waits.h"

namespace qm::bench {

// Uniform draws in [0, 1) from 53 random bits: the same sequence on every run.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : gen_(seed) {}
  double Next() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
  // 0 .. n - 1
  int Below(int n) { return static_cast<int>(Next() * n); }

 private:
  std::mt19937_64 gen_;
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
