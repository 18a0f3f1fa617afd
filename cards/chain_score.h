#pragma once
// What a chain of cards is worth: its points in one element, and how far it
// runs in one time of day and in the season being played. Both the players'
// laid-out chains and the computer's chains are measured here.
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/game.h"

namespace qm {

struct ChainScore {
  int Points = 0;          // one element's sum; minus the total when mixed
  int ChainElement = 0;    // 1..6; -1 mixed; 0 every sum 0 or no chain; 99 "*"
  int TimeOfDayRun = 0;    // cards, or -1 once a card breaks the run
  int FirstTimeOfDay = 0;  // of the first card; 0 for card 0
  int SeasonRun = 0;       // cards, or -1 once a card is of another season
};

inline constexpr int kChainElementMixed = -1;
inline constexpr int kChainElementTaken = 99;  // the slot belongs to an earlier chain

// Scores the cards of one chain, in chain order; a card may stand twice.
ChainScore ScoreChain(std::span<const int16_t> cards, int currentSeason);

using ScoreTable = Grid<ShortCell, 5, 12>;  // (field, chain)

// A score as the cells of its table column, fields 1..5. A chain whose sums
// are all 0 leaves Points empty, and a first card without a time of day
// leaves FirstTimeOfDay empty.
using ScoreCells = std::array<ShortCell, ScoreTable::kInner>;
ScoreCells ChainScoreCells(const ChainScore& score);
// Column c's fields 1..5 from cells made above, at once.
inline void WriteScoreCells(ScoreTable& scores, int c, const ScoreCells& cells) {
  static_assert(std::is_trivially_copyable_v<ShortCell>);
  std::memcpy(&scores(1, c), cells.data(), sizeof cells);  // fields 1..5 lie side by side
}

// Writes a chain's score into column c.
void WriteChainScore(ScoreTable& scores, int c, const ChainScore& score);
ChainScore ReadChainScore(const ScoreTable& scores, int c);
// Every field of every column 0.
void ZeroChainScores(ScoreTable& scores);

// The column of a slot that an earlier chain took: it reads back as a score
// that makes no spell.
inline const ScoreCells kTakenScoreCells{0, kChainElementTaken, 0, 0, 0};
inline void WriteTakenChainScore(ScoreTable& scores, int c) {
  WriteScoreCells(scores, c, kTakenScoreCells);
}

}  // namespace qm
