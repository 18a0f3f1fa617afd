#pragma once
// The trading post: between the kingdom phase and the next season each player
// may swap grain, gold, weapons and people. Whose post is open lives only in
// the caption of TradePlayer, which every arrow and "Done" read back.
#include <cstdint>

#include "core/game.h"

namespace qm {

// Shows the post for `player` (1, or any other value for player 2) and sets
// Player2Turn to match. Leaves ptog shown or hidden as it was.
void OpenTradingPost(Game& game, int16_t player);

// Writes the caption and the six value boxes from that player's kingdom.
void RefreshTradingPost(Game& game, int player);
void RefreshTradingPost1(Game& game);
void RefreshTradingPost2(Game& game);

// The eight arrows.
void WtogClick(Game& game);
void GtowClick(Game& game);
void GtopClick(Game& game);
void PtogClick(Game& game);
void WealthtograinClick(Game& game);
void GraintowealthClick(Game& game);
void WealthtoweaponClick(Game& game);
void WeapontowealhClick(Game& game);

// Closes this player's post: hands it to player 2 in a two-player game, or
// closes it and runs player 1's season turnover.
void TradeDoneClick(Game& game);

}  // namespace qm
