#pragma once
// All game data of a run: one record, read and written directly by every part
// of the game. At program start every cell is empty and every figure 0.
#include <cstdint>

#include "ui/cell.h"
#include "ui/table.h"

namespace qm {

// One kingdom; figures in stored units (people, grain, weapons and army in
// tens, wealth in gold coins).
struct KingdomState {
  int16_t Army = 0;
  int16_t ArmyFactor = 0;
  int16_t ArmyBonus = 0;
  int16_t People = 0;
  int16_t Weapons = 0;
  int16_t Grain = 0;
  int16_t Newcomers = 0;
  int16_t Wealth = 0;
  int16_t MarchStrength = 0;
};

// One row of a cast list: the spell's name and its order key ("00".."10",
// or the number -1 for a rogue spell).
struct CastEntry {
  Cell Name;
  Cell OrderKey;
};

// One position of the turn's spell queue.
struct QueueEntry {
  Cell Name;
  Cell CasterCode;
};

struct GameState {
  // Game and turn.
  int16_t GameMode = 0;       // 1 one player against the computer, 0 two players
  int16_t CurrentSeason = 0;  // 1 Spring .. 4 Winter; 0 before the first report
  int16_t Player2Turn = 0;    // 0 player 1's part of the season, -1 player 2's
  KingdomState KingdomState1;
  KingdomState KingdomState2;
  Table<int16_t, 2> WallFlags;
  int16_t SpyLevel1 = 0;
  int16_t SpyLevel2 = 0;

  // Cards and the deal.
  Table<int16_t, 48> Deck1, Deck2;            // deck position -> card number
  Table<int16_t, 48> CardState1, CardState2;  // card number -> 0 deck, 1 hand, -1 spent
  int16_t DealPos1 = 0;
  int16_t DealPos2 = 0;
  int16_t HandCol = 0;
  int16_t HandRow = 0;
  float GrabX = 0;
  float GrabY = 0;

  // Hands and chains; grids are (position, column).
  Table<Cell, 12> Hand1, Hand2;
  Grid<Cell, 12, 12> Overlaps1, Overlaps2;
  Grid<Cell, 12, 12> ComputerChains;  // (position, chain): card numbers
  Table<Cell, 12> InChain1, InChain2;
  Grid<Cell, 12, 12> Chains1, Chains2;
  int16_t ChainLen = 0;
  Grid<Cell, 5, 12> ChainScores1, ChainScores2;  // (field, chain)

  // Spells.
  Table<CastEntry, 20> CastList1, CastList2;
  Table<QueueEntry, 80> SpellQueue;
  int16_t QueuePos = 0;
  int16_t SpellBusy = 0;
  int16_t ChosenKingdom = 0;

  KingdomState& Kingdom(int player) { return player == 1 ? KingdomState1 : KingdomState2; }
};

// The strength of a kingdom's army in battle and on the march:
// Army x ArmyFactor + ArmyBonus, held to the int16 range.
int16_t ArmyStrength(const KingdomState& k);

// The new-game reset of the season and both kingdoms' resources.
void InitKingdoms(GameState& s);

}  // namespace qm
