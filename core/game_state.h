#pragma once
// All game data of a run: one record, read and written directly by every part
// of the game. At program start every cell is empty and every figure 0.
#include <cstdint>

#include "ui/cell.h"
#include "ui/short_cell.h"
#include "ui/table.h"

namespace qm {

// One kingdom; figures in stored units (people, grain, weapons and army in
// tens, wealth in gold coins).
// Columns: X(name, type). Every field of the game state starts empty or 0.
#define QUILLMERE_KINGDOM_STATE(X) \
  X(Army, int16_t)                 \
  X(ArmyFactor, int16_t)           \
  X(ArmyBonus, int16_t)            \
  X(People, int16_t)               \
  X(Weapons, int16_t)              \
  X(Grain, int16_t)                \
  X(Newcomers, int16_t)            \
  X(Wealth, int16_t)               \
  X(MarchStrength, int16_t)

#define QM_STATE_FIELD(name, ...) __VA_ARGS__ name{};

struct KingdomState {
  QUILLMERE_KINGDOM_STATE(QM_STATE_FIELD)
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

// The cell becomes the text "", as Cell("") is. The cast lists and the queue
// are emptied every turn and most of their cells are "" already: those are
// left as they are (a text cell's number is always 0).
inline void EmptyText(Cell& c) {
  if (!(c.IsText() && c.IsBlank())) [[unlikely]] c.SetText({});
}

// Every field of a run, in the record's order; grids are (position, column).
// clang-format off
#define QUILLMERE_GAME_STATE(X)                                                         \
  /* Game and turn. */                                                                  \
  X(GameMode, int16_t)             /* 1 one player against the computer, 0 two players */ \
  X(CurrentSeason, int16_t)        /* 1 Spring .. 4 Winter; 0 before the first report */  \
  X(Player2Turn, int16_t)          /* 0 player 1's part of the season, -1 player 2's */   \
  X(KingdomState1, KingdomState)                                                        \
  X(KingdomState2, KingdomState)                                                        \
  X(WallFlags, Table<int16_t, 2>)                                                       \
  X(SpyLevel1, int16_t)                                                                 \
  X(SpyLevel2, int16_t)                                                                 \
  /* Cards and the deal. */                                                             \
  X(Deck1, Table<int16_t, 48>)     /* deck position -> card number */                   \
  X(Deck2, Table<int16_t, 48>)                                                          \
  X(CardState1, Table<int16_t, 48>) /* card number -> 0 deck, 1 hand, -1 spent */       \
  X(CardState2, Table<int16_t, 48>)                                                     \
  X(DealPos1, int16_t)                                                                  \
  X(DealPos2, int16_t)                                                                  \
  X(HandCol, int16_t)                                                                   \
  X(HandRow, int16_t)                                                                   \
  X(GrabX, float)                                                                       \
  X(GrabY, float)                                                                       \
  /* Hands and chains. */                                                               \
  X(Hand1, Table<ShortCell, 12>)                                                        \
  X(Hand2, Table<ShortCell, 12>)                                                        \
  X(Overlaps1, Grid<ShortCell, 12, 12>)                                                 \
  X(Overlaps2, Grid<ShortCell, 12, 12>)                                                 \
  X(ComputerChains, Grid<ShortCell, 12, 12>) /* (position, chain): card numbers */      \
  X(InChain1, Table<ShortCell, 12>)                                                     \
  X(InChain2, Table<ShortCell, 12>)                                                     \
  X(Chains1, Grid<ShortCell, 12, 12>)                                                   \
  X(Chains2, Grid<ShortCell, 12, 12>)                                                   \
  X(ChainLen, int16_t)                                                                  \
  X(ChainScores1, Grid<ShortCell, 5, 12>) /* (field, chain) */                          \
  X(ChainScores2, Grid<ShortCell, 5, 12>)                                               \
  /* Spells. */                                                                         \
  X(CastList1, Table<CastEntry, 20>)                                                    \
  X(CastList2, Table<CastEntry, 20>)                                                    \
  X(SpellQueue, Table<QueueEntry, 80>)                                                  \
  X(QueuePos, int16_t)                                                                  \
  X(SpellBusy, int16_t)                                                                 \
  X(ChosenKingdom, int16_t)
// clang-format on

struct GameState {
  QUILLMERE_GAME_STATE(QM_STATE_FIELD)

  KingdomState& Kingdom(int player) { return player == 1 ? KingdomState1 : KingdomState2; }
  // The player whose part of the season is under way.
  int TurnPlayer() const { return Player2Turn == 0 ? 1 : 2; }
};

#undef QM_STATE_FIELD

// The strength of a kingdom's army in battle and on the march:
// Army x ArmyFactor + ArmyBonus, held to the int16 range.
int16_t ArmyStrength(const KingdomState& k);

// The new-game reset of the season and both kingdoms' resources.
void InitKingdoms(GameState& s);

}  // namespace qm
