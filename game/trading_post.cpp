/*
 * Runs the trading post, where one kingdom swaps grain, wealth, weapons and people. Each arrow
 * finds its row in kTrades and tests the one figure it needs. It then adds every change of the row
 * and refreshes the boxes, and finally applies the row's rule for the ptog arrow. The open kingdom
 * is not stored: it is read back from the caption RefreshTradingPost writes. Done moves from
 * player 1's post to player 2's or to a season turnover.
 */
#include "game/trading_post.h"

#include <iterator>
#include <string>

#include "game/season_turnover.h"
#include "ui/int16.h"

namespace qm {

namespace {

// Written into TradePlayer and compared back from it; any other caption reads as player 2 in
// PostPlayer.
constexpr const char* kPlayer1Caption = "for Player 1";
constexpr const char* kPlayer2Caption = "for Player 2";

// The order must match kTrades' rows, which the static_assert below checks at compile time.
enum class Arrow {
  wtog, gtow, gtop, ptog, wealthtograin, graintowealth, wealthtoweapon, weapontowealh
};

// What an arrow does to ptog after its exchange, whether or not it happened:
// leaves it, shows it when the kingdom has newcomers, hides it when none.
enum class PtogRule { Leave, ShowIfAny, HideIfNone };

// One row per arrow. The exchange happens when `need` >= `least`; the changes
// are in stored units and saturate.
struct Trade {
  Arrow arrow;
  int16_t KingdomState::*need;
  int16_t least;
  // These are the changes added to each figure; gtop, for instance, takes one grain and adds one
  // person and one newcomer.
  int16_t grain, people, newcomers, weapons, wealth;
  PtogRule ptog;
};

constexpr auto kGrain = &KingdomState::Grain;
constexpr auto kWealth = &KingdomState::Wealth;
constexpr auto kWeapons = &KingdomState::Weapons;
constexpr auto kNewcomers = &KingdomState::Newcomers;

// clang-format off
constexpr Trade kTrades[] = {
  // arrow                 need        least grain people new weapons wealth ptog
  {Arrow::wtog,           kWealth,    1,    +1,    0,   0,   0,     -1, PtogRule::Leave},
  {Arrow::gtow,           kGrain,     1,    -1,    0,   0,   0,     +1, PtogRule::Leave},
  {Arrow::gtop,           kGrain,     1,    -1,   +1,  +1,   0,      0, PtogRule::ShowIfAny},
  {Arrow::ptog,           kNewcomers, 1,    +1,   -1,  -1,   0,      0, PtogRule::HideIfNone},
  {Arrow::wealthtograin,  kWealth,    1,    +1,    0,   0,   0,     -1, PtogRule::Leave},
  {Arrow::graintowealth,  kGrain,     1,    -1,    0,   0,   0,     +1, PtogRule::Leave},
  {Arrow::wealthtoweapon, kWealth,    5,     0,    0,   0,  +1,     -5, PtogRule::Leave},
  {Arrow::weapontowealh,  kWeapons,   1,     0,    0,   0,  -1,     +5, PtogRule::Leave},
};
// clang-format on

constexpr bool RowsFollowArrows() {
  for (size_t i = 0; i < std::size(kTrades); ++i)
    if (static_cast<size_t>(kTrades[i].arrow) != i) return false;
  return true;
}
static_assert(RowsFollowArrows(), "kTrades is indexed by Arrow");

// The kingdom whose post is open, read back from the caption.
int PostPlayer(const Game& game) { return game.w.TradePlayer.Text == kPlayer1Caption ? 1 : 2; }

// Example: wealthtoweapon with wealth 7 leaves wealth 2 and one more weapon. With wealth 4 nothing
// changes, and the boxes are not rewritten.
void ArrowClick(Game& game, Arrow arrow) {
  const Trade& t = kTrades[static_cast<size_t>(arrow)];
  const int player = PostPlayer(game);
  KingdomState& k = game.s.Kingdom(player);
  if (k.*t.need >= t.least) {
    k.Grain = Add16(k.Grain, t.grain);
    k.People = Add16(k.People, t.people);
    k.Newcomers = Add16(k.Newcomers, t.newcomers);
    k.Weapons = Add16(k.Weapons, t.weapons);
    k.Wealth = Add16(k.Wealth, t.wealth);
    RefreshTradingPost(game, player);
  }
  // The ptog rule runs even when the exchange was refused, reading the kingdom again.
  const KingdomState& now = game.s.Kingdom(PostPlayer(game));
  switch (t.ptog) {
    case PtogRule::ShowIfAny:
      // ptog's row exactly reverses gtop's, so a bought newcomer can be traded back.
      if (now.Newcomers > 0) game.w.ptog.Visible = true;
      break;
    case PtogRule::HideIfNone:
      if (now.Newcomers == 0) game.w.ptog.Visible = false;
      break;
    case PtogRule::Leave: break;
  }
}

// For example, grain 12 at scale 10 reads "120".
std::string Shown(int16_t figure, int scale) { return std::to_string(Mul16(figure, scale)); }

}  // namespace

// Player2Turn is set to 0 or -1 to pick the kingdom of the next turnover; any player other than 1
// opens player 2's post.
void OpenTradingPost(Game& game, int16_t player) {
  game.w.TradingPost.Visible = true;
  if (player == 1) {
    game.s.Player2Turn = 0;
    RefreshTradingPost1(game);
  } else {
    game.s.Player2Turn = -1;
    RefreshTradingPost2(game);
  }
}

void RefreshTradingPost(Game& game, int player) {
  Form& w = game.w;
  const KingdomState& k = game.s.Kingdom(player);
  w.TradePlayer.Text = player == 1 ? kPlayer1Caption : kPlayer2Caption;
  w.TradePeople.Text = Shown(k.People, 10);
  w.TradeGrain.Text = Shown(k.Grain, 10);
  // Grain and wealth appear in two boxes each; weapons show unscaled here, unlike the kingdom
  // screen.
  w.TradeGrain2.Text = Shown(k.Grain, 10);
  w.TradeWealth.Text = Shown(k.Wealth, 1);
  w.TradeWealth2.Text = Shown(k.Wealth, 1);
  w.TradeWeapons.Text = Shown(k.Weapons, 1);
}

void RefreshTradingPost1(Game& game) { RefreshTradingPost(game, 1); }
void RefreshTradingPost2(Game& game) { RefreshTradingPost(game, 2); }

void WtogClick(Game& game) { ArrowClick(game, Arrow::wtog); }
void GtowClick(Game& game) { ArrowClick(game, Arrow::gtow); }
void GtopClick(Game& game) { ArrowClick(game, Arrow::gtop); }
void PtogClick(Game& game) { ArrowClick(game, Arrow::ptog); }
void WealthtograinClick(Game& game) { ArrowClick(game, Arrow::wealthtograin); }
void GraintowealthClick(Game& game) { ArrowClick(game, Arrow::graintowealth); }
void WealthtoweaponClick(Game& game) { ArrowClick(game, Arrow::wealthtoweapon); }
void WeapontowealhClick(Game& game) { ArrowClick(game, Arrow::weapontowealh); }

// A caption other than player 2's counts as player 1's post. Outside GameMode 1 that hands over to
// player 2's post without a turnover; in GameMode 1 it closes the post and runs player 1's
// turnover. Player 2's post closes and sets Player2Turn to 0, so the following turnover is player
// 1's.
void TradeDoneClick(Game& game) {
  if (game.w.TradePlayer.Text != kPlayer2Caption) {
    if (game.s.GameMode != 1) {
      OpenTradingPost(game, 2);
      return;
    }
    game.w.TradingPost.Visible = false;
    SeasonTurnover(game);
    return;
  }
  game.w.TradingPost.Visible = false;
  game.s.Player2Turn = 0;
  SeasonTurnover(game);
}

}  // namespace qm
