#pragma once
// Where the spell movies play on the kingdom board, in twips: over a
// kingdom, over the whole board, or beside a kingdom's figures.
namespace qm {

struct MoviePlace {
  double Left, Top, Width, Height;
};

// A place by each player's kingdom.
struct KingdomPlaces {
  MoviePlace Player1, Player2;
  // Player 2's place for 2, player 1's for any other value.
  constexpr const MoviePlace& Of(int player) const { return player == 2 ? Player2 : Player1; }
};

// clang-format off
inline constexpr KingdomPlaces kOverKingdom  {{675, 1180, 5365, 3088}, {5800, 4780, 5365, 3085}};
// The storms play a little right of and above the other kingdom movies.
inline constexpr KingdomPlaces kStormOverKingdom{{715, 1170, 5365, 3088}, {5850, 4780, 5365, 3085}};
inline constexpr KingdomPlaces kBesideFigures{{2300, 4800, 1400, 800},  {8200, 820, 1400, 800}};
inline constexpr MoviePlace kOverBoard{1500, 1500, 8000, 6000};
// clang-format on

}  // namespace qm
