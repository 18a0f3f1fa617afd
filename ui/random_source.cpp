/*
 * Gives RandomSource::Randomize its seed, the seconds since local midnight, so reseeding within
 * one second repeats the same draws.
 */
#include "ui/random_source.h"

#include <ctime>

namespace qm {

int RandomSource::SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace qm
