// Random games by a seeded monkey: a few hundred in every test run, as many
// as wanted on request (QUILLMERE_MONKEY_GAMES=20000), and one game again by
// its seed (QUILLMERE_MONKEY_SEED=1234).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/monkey/monkey.h"

namespace qm::monkey {
namespace {

// Failures reported in full; the rest are counted.
constexpr int kReportedFaults = 10;

// Reads a decimal number from the environment: an unset or empty variable gives `otherwise`, and
// text that strtoull cannot read gives 0.
uint64_t EnvNumber(const char* name, uint64_t otherwise) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : otherwise;
}

TEST(Monkey, RandomGamesLoseNothingAndNeverHang) {
  std::vector<uint64_t> seeds;
  // A seed of 0 counts as no seed, so a run of many games follows instead; that run numbers its
  // games from seed 1.
  if (const uint64_t one = EnvNumber("QUILLMERE_MONKEY_SEED", 0); one != 0) {
    seeds.push_back(one);
  } else {
    const uint64_t games = EnvNumber("QUILLMERE_MONKEY_GAMES", QUILLMERE_MONKEY_DEFAULT_GAMES);
    // Seeds 1 through `games` inclusive: with QUILLMERE_MONKEY_GAMES=3 the seeds are 1, 2 and 3.
    for (uint64_t seed = 1; seed <= games; ++seed) seeds.push_back(seed);
  }
  long long actions = 0, odd = 0;
  int faults = 0, winter = 0, kingdom = 0, gameOver = 0, closedInWait = 0, closedUnderBox = 0;
  for (uint64_t seed : seeds) {
    Monkey monkey(seed);
    std::string fault;
    try {
      monkey.Play();
    } catch (const MonkeyFault& f) {
      fault = f.what();
    } catch (const std::exception& e) {
      // Any other exception still fails the game, with the monkey's trail appended to its message.
      fault = std::string("the game threw: ") + e.what() + "\n" + monkey.Trail();
    }
    // The totals count every game, a faulty one too, since they are added before the fault check.
    actions += monkey.Actions();
    odd += monkey.OddActions();
    const Reached& r = monkey.reached();
    winter += r.Winter;
    kingdom += r.Kingdom;
    gameOver += r.GameOver;
    closedInWait += r.ClosedInWait;
    closedUnderBox += r.ClosedUnderBox;
    if (fault.empty()) continue;
    // Only the first ten faults are reported in full; the line below still counts every later one.
    if (++faults <= kReportedFaults) ADD_FAILURE() << fault;
  }
  std::cout << "monkey: " << seeds.size() << " games, " << actions << " actions (" << odd
            << " odd), " << faults << " faults; games that reached the spells " << kingdom
            << ", a Winter deal " << winter << ", game over " << gameOver << ", closed inside a wait "
            << closedInWait << ", closed under a message box " << closedUnderBox << "\n";
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace qm::monkey
