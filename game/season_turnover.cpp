/*
 * Runs one kingdom's end of season. Player 1's turn advances the season. Newcomers join the
 * people, and grain moves by the season's formula. A shortfall costs one person per missing unit.
 * Wealth grows by the people, and the army becomes the lesser of people and weapons. Both kingdoms
 * are then tested for the end of the game, which shows the winner and clears the march figures.
 * Otherwise the season's panel gets a report written into its text box, unless the computer plays
 * player 2.
 */
#include "game/season_turnover.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/season_panels.h"
#include "ui/int16.h"

namespace qm {

namespace {

constexpr const char* kCrLf = "\r\n";

// Formulas are summed in long long before saturating. With grain 20 and people 10 this gives
// spring 15, summer 20, autumn 40 and winter 10. Season 0 leaves grain as it was.
int16_t NewGrain(int season, int16_t grain, int16_t people) {
  const long long g = grain, p = people;
  switch (season) {
    case 1:  // the only formula in floating point; halves go to the even neighbour
      return Sat16(static_cast<long long>(
          std::nearbyint(static_cast<double>(grain) + people / 2.0 - static_cast<double>(people))));
    case 2: return Sat16(g + p - p);
    case 3: return Sat16(g + 3 * p - p);
    case 4: return Sat16(g - p);
    default: return grain;
  }
}

// The report is written in place, every season of every player: no piece of
// it is a string of its own.
void Append(std::string& text, long long n) {
  // Twenty-four characters hold any long long in decimal, sign included.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}
void AppendLine(std::string& text, long long n, std::string_view rest) {
  Append(text, n);
  text += rest;
  text += kCrLf;
}

// A figure as the report shows it, held to the 16-bit range.
long long Shown(long long stored) { return Sat16(stored); }

// What the turnover left in the kingdom; `shortfall` people went hungry.
void WriteReport(std::string& text, const KingdomState& k, int16_t shortfall) {
  // Figures are stored in tens, so a shortfall of 3 reads as 30 people; wealth alone is shown
  // unscaled.
  if (shortfall > 0)
    AppendLine(text, Shown(shortfall * 10LL),
               " people have gone elsewhere becuase of lack of food.");
  text += "You have ";
  AppendLine(text, Shown(k.People * 10LL), " people in your Kingdom.");
  AppendLine(text, Shown(k.Newcomers * 10LL), " people are new comers to your Kingdom.");
  // Only exactly one coin takes the singular line; zero or fewer fall to the plural line.
  if (k.Wealth == 1)
    AppendLine(text, 1, " gold coin is in your pocket .");
  else
    AppendLine(text, k.Wealth, " gold coins fill your treasury.");
  AppendLine(text, Shown(k.Army * 10LL), " warriors are in your standing army.");
  AppendLine(text, Shown(k.Grain * 10LL), " units of grain are stored in the Granary.");
}

// People decide the winner first, and a march may then override that result. A stored march
// strength beating the other kingdom's army strength wins when that kingdom's wall flags are zero.
// Player 2's test runs last, so it prevails when both hold.
void GameOverPanel(Game& game) {
  GameState& s = game.s;
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;
  game.w.GameOver.Visible = true;
  std::string& winner = game.w.Winner.Text;
  if (k1.People == k2.People)
    winner = "Both Kingdoms are deserted. There is no winner!";
  else if (k1.People > k2.People)
    winner = "Player 1 is the Winner!";
  else
    winner = "Player 2 is the Winner!";
  // With factor 0 a defending strength would be its bonus alone; raised to 1 it counts the army
  // too.
  for (KingdomState* k : {&k1, &k2})
    if (k->ArmyFactor == 0) k->ArmyFactor = 1;
  if (k1.MarchStrength > ArmyStrength(k2) && s.WallFlags(2) == 0)
    winner = "Player 1 Has bested Player 2 on the Field of battle. Player 1 wins!";
  if (k2.MarchStrength > ArmyStrength(k1) && s.WallFlags(1) == 0)
    winner = "Player 2 Has bested Player 1 on the Field of battle. Player 2 wins!";
  // InitKingdoms leaves factor and bonus untouched, so they are cleared here for the next game.
  for (KingdomState* k : {&k1, &k2}) {
    k->MarchStrength = 0;
    k->ArmyFactor = 0;
    k->ArmyBonus = 0;
  }
}

}  // namespace

void SeasonTurnover(Game& game) {
  GameState& s = game.s;
  const int player = s.TurnPlayer();
  const bool player1 = player == 1;
  KingdomState& k = s.Kingdom(player);

  // Only player 1's turnover advances the season, so both turnovers of a round share one season;
  // after 4 comes 1.
  if (player1) {
    s.CurrentSeason = Add16(s.CurrentSeason, 1);
    if (s.CurrentSeason == 5) s.CurrentSeason = 1;
  }

  // Newcomers join before grain is computed, so they count in this season's formula.
  k.People = Add16(k.People, k.Newcomers);
  k.Grain = NewGrain(s.CurrentSeason, k.Grain, k.People);

  int16_t shortfall = 0;
  // Example: grain -4 with 12 people leaves 8 people, grain 0 and a shortfall of 4.
  if (k.Grain < 0) {
    shortfall = Sub16(0, k.Grain);
    k.People = Sub16(k.People, shortfall);
    k.Grain = 0;
  }
  k.Wealth = Add16(k.Wealth, k.People);
  // For example, 10 people and 3 weapons give an army of 3.
  k.Army = k.People < k.Weapons ? k.People : k.Weapons;

  const KingdomState& k1 = s.KingdomState1;
  const KingdomState& k2 = s.KingdomState2;
  // Both kingdoms are tested, though only one changed, so a march stored earlier can end the game
  // on either turnover.
  if (k1.People < 1 || k2.People < 1 || k1.MarchStrength > ArmyStrength(k2) ||
      k2.MarchStrength > ArmyStrength(k1)) {
    GameOverPanel(game);
    return;
  }

  if (!player1 && s.GameMode == 1) return;  // the computer reads no report

  SeasonPanel panel = SeasonPanelOf(game.w, s.CurrentSeason);
  // A season outside 1 to 4 has no panel, so no report is written.
  if (panel.Panel == nullptr) return;
  panel.Panel->Visible = true;
  std::string& text = panel.Text->Text;
  text = "Player ";
  Append(text, player);
  text += kCrLf;
  text += panel.SeasonLine;
  text += kCrLf;
  WriteReport(text, k, shortfall);
}

}  // namespace qm
