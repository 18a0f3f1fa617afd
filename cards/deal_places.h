#pragma once
// Where the deal lays cards on a deal panel, in twips from its top-left corner.
#include <array>

namespace qm {

struct CardPlace {
  double Left;
  double Top;
};

// The four places of an offer, for the deck positions p .. p + 3.
inline constexpr std::array<CardPlace, 4> kOfferPlaces{{
    {8500, 240},
    {10000, 240},
    {8500, 2400},
    {10000, 2400},
}};

// The hand grid: columns 1..4, rows 0..2; cards of the template's size in
// neighbouring cells do not touch.
inline constexpr double kGridColumnStep = 1500;
inline constexpr double kGridRowStep = 2400;

constexpr CardPlace GridCell(int col, int row) {
  return {(col - 1) * kGridColumnStep, row * kGridRowStep};
}

}  // namespace qm
