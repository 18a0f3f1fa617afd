#pragma once
// The 48 cards, the same for both players. A card is known by its number;
// numbers outside 1..48 (card 0 of an unwritten hand slot) give the empty cell.
#include "ui/cell.h"

namespace qm {

constexpr int kCardCount = 48;

struct CardRow {
  const char* Code;  // element letter, then points character
  int Season;        // 1 Spring .. 4 Winter
  int TimeOfDay;     // 1..4
};

// Row of card n (1..48), or null.
const CardRow* CardRowOf(int card);

Cell GetCardSeason(int card);
Cell GetCardTimeOfDay(int card);
Cell GetCardCode(int card);

// Element 1..6 of an element letter ("a" Air .. "l" Wood); 0 for anything else.
int ElementOfLetter(char letter);
// Points of a points character: "-" is -4, a digit its value.
int PointsOfChar(char c);

}  // namespace qm
