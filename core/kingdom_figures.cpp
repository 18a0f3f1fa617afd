#include "core/kingdom_figures.h"

#include <charconv>
#include <string>

#include "ui/int16.h"

namespace qm {

namespace {

// One row per figure, top to bottom in its frame. Player 1's boxes sit in the
// frame named Player2Factors and player 2's in Player1Factors.
struct FigureBox {
  Control Form::*box1;
  Control Form::*box2;
  int16_t KingdomState::*figure;
  int scale;  // shown value = figure x scale
  bool army;  // the row whose reading depends on ArmyShown
};

// clang-format off
constexpr FigureBox kBoxes[] = {
  {&Form::txtPlayer1Grain,   &Form::txtPlayer2Grain,   &KingdomState::Grain,   10, false},
  {&Form::txtPlayer1Wealth,  &Form::txtPlayer2Wealth,  &KingdomState::Wealth,   1, false},
  {&Form::txtPlayer1Weapons, &Form::txtPlayer2Weapons, &KingdomState::Weapons, 10, false},
  {&Form::txtPlayer1Army,    &Form::txtPlayer2Army,    &KingdomState::Army,    10, true},
  {&Form::txtPlayer1People,  &Form::txtPlayer2People,  &KingdomState::People,  10, false},
};
// clang-format on

int16_t Shown(const KingdomState& k, const FigureBox& row, ArmyShown army) {
  if (row.army && army == ArmyShown::Marching)
    return Sat16(static_cast<long long>(k.Army) * k.ArmyFactor * 10 + k.ArmyBonus);
  return Mul16(k.*row.figure, row.scale);
}

// The box's text rewritten in place: every spell refreshes all ten boxes,
// and a figure mostly keeps its number of digits, whose characters are then
// written over one by one rather than copied at a varying length.
void ShowFigure(Control& box, int16_t value) {
  char digits[8];
  const auto length = static_cast<size_t>(
      std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  std::string& text = box.Text;
  if (text.size() != length) {
    text.assign(digits, length);
    return;
  }
  for (size_t i = 0; i < length; ++i) text[i] = digits[i];
}

}  // namespace

void WriteFigureBoxes(Game& game, ArmyShown army) {
  for (int player : {1, 2}) {
    const KingdomState& k = game.s.Kingdom(player);
    for (const FigureBox& row : kBoxes)
      ShowFigure(game.w.*(player == 1 ? row.box1 : row.box2), Shown(k, row, army));
  }
}

void WriteFigureBox(Game& game, int player, int16_t KingdomState::*figure) {
  const KingdomState& k = game.s.Kingdom(player);
  for (const FigureBox& row : kBoxes)
    if (row.figure == figure)
      ShowFigure(game.w.*(player == 1 ? row.box1 : row.box2), Shown(k, row, ArmyShown::Standing));
}

void KingdomGotFocus(Game& game) { WriteFigureBoxes(game, ArmyShown::Standing); }

void MarchFSCommand(Game& game, int player, const std::string& command) {
  if (command != "march") return;
  KingdomState& k = game.s.Kingdom(player);
  k.MarchStrength = ArmyStrength(k);
}

void Player1MarchFSCommand(Game& game, const std::string& command) {
  MarchFSCommand(game, 1, command);
}
void Player2marchFSCommand(Game& game, const std::string& command) {
  MarchFSCommand(game, 2, command);
}

}  // namespace qm
