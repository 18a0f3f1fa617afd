/*
 * Maps card numbers 1..48 to a fixed table of code, season and time of day, and decodes the two
 * characters of a code. CardRowOf checks the range and indexes the table; the three Get functions
 * turn its null into the empty Cell, so card 0 of an unwritten slot reads as empty.
 */
#include "cards/card_table.h"

#include <array>

namespace qm {

namespace {

// Card number -> code, season, time of day.
constexpr std::array<CardRow, kCardCount> kCards{{
    {"a-", 1, 3}, {"a3", 1, 4}, {"a1", 3, 3}, {"a3", 3, 4},  // 1-4
    {"a1", 4, 1}, {"a1", 4, 2}, {"a3", 4, 3}, {"a5", 4, 4},  // 5-8
    {"e3", 1, 1}, {"e1", 1, 2}, {"e5", 2, 1}, {"e3", 2, 2},  // 9-12
    {"e1", 2, 3}, {"e1", 2, 4}, {"e3", 3, 1}, {"e-", 3, 2},  // 13-16
    {"f1", 1, 1}, {"f3", 1, 2}, {"f3", 2, 1}, {"f5", 2, 2},  // 17-20
    {"f1", 2, 3}, {"f1", 2, 4}, {"f-", 3, 1}, {"f3", 3, 2},  // 21-24
    {"w3", 1, 3}, {"w-", 1, 4}, {"w3", 3, 3}, {"w1", 3, 4},  // 25-28
    {"w1", 4, 1}, {"w1", 4, 2}, {"w5", 4, 3}, {"w3", 4, 4},  // 29-32
    {"m3", 2, 3}, {"m-", 2, 4}, {"m1", 3, 1}, {"m1", 3, 2},  // 33-36
    {"m5", 3, 3}, {"m3", 3, 4}, {"m3", 4, 3}, {"m1", 4, 4},  // 37-40
    {"l5", 1, 1}, {"l3", 1, 2}, {"l1", 1, 3}, {"l1", 1, 4},  // 41-44
    {"l3", 2, 1}, {"l1", 2, 2}, {"l3", 4, 1}, {"l-", 4, 2},  // 45-48
}};

}  // namespace

const CardRow* CardRowOf(int card) {
  if (card < 1 || card > kCardCount) return nullptr;
  // Card n sits at index n-1, so card 17 gives {"f1", 1, 1}.
  return &kCards[static_cast<size_t>(card - 1)];
}

Cell GetCardSeason(int card) {
  const CardRow* r = CardRowOf(card);
  return r ? Cell(r->Season) : Cell();
}

Cell GetCardTimeOfDay(int card) {
  const CardRow* r = CardRowOf(card);
  return r ? Cell(r->TimeOfDay) : Cell();
}

Cell GetCardCode(int card) {
  const CardRow* r = CardRowOf(card);
  return r ? Cell(r->Code) : Cell();
}

int ElementOfLetter(char letter) {
  constexpr const char kLetters[] = "aefwml";
  // The loop stops at 6, so the string's terminating null never matches, and '\0' gives 0. A match
  // returns its index plus one, so 'f' gives 3.
  for (int e = 0; e < 6; ++e)
    if (kLetters[e] == letter) return e + 1;
  return 0;
}

// A dash gives -4 and '5' gives 5; a letter or any other non-digit gives 0.
int PointsOfChar(char c) { return c == '-' ? -4 : (c >= '0' && c <= '9' ? c - '0' : 0); }

}  // namespace qm
