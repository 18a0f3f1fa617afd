#pragma once
// The game's one random generator: seeded from the time of day at every
// shuffle in play; a fixed value can be forced for scripted runs.
#include <optional>
#include <random>

namespace qm {

class RandomSource {
 public:
  // Seconds since midnight, local time.
  static int SecondsSinceMidnight();

  void Seed(unsigned seed) { engine_.seed(seed); }
  void Randomize() { Seed(static_cast<unsigned>(SecondsSinceMidnight())); }

  // Every draw returns r from now on (0 <= r < 1); nullopt returns to the generator.
  void Force(std::optional<double> r) { forced_ = r; }

  double Next() {
    if (forced_) return *forced_;
    double r = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    return r < 1.0 ? r : 0.0;  // some library versions can round up to 1
  }

 private:
  std::mt19937 engine_{0};
  std::optional<double> forced_;
};

}  // namespace qm
