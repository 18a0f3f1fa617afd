#include "cards/placement.h"

#include "cards/chains.h"

namespace qm {

namespace {

// The card keeps the point where it was grabbed under the pointer; nothing
// keeps it on its panel.
void PlaceAtPointer(Game& game, Control* card, double x, double y) {
  if (card == nullptr) return;
  card->Top = y - static_cast<double>(game.s.GrabY);
  card->Left = x - static_cast<double>(game.s.GrabX);
}

// Down and to the right of the target, so that a corner lies inside it.
void PlaceOnCard(const Control& target, Control* card) {
  if (card == nullptr || card == &target) return;
  card->Top = target.Top + 500;
  card->Left = target.Left + 800;
}

}  // namespace

void Deal1DragDrop(Game& game, Control* source, double x, double y) {
  PlaceAtPointer(game, source, x, y);
  FindChains1(game);
}

void Deal2DragDrop(Game& game, Control* source, double x, double y) {
  PlaceAtPointer(game, source, x, y);
  FindChains2(game);
}

// Only player 1's chains, whichever player's card it was.
void MainWindowDragDrop(Game& game, Control* source, double x, double y) {
  PlaceAtPointer(game, source, x, y);
  FindChains1(game);
}

void CardDragDrop(Game& game, Control& target, Control* source) {
  PlaceOnCard(target, source);
  FindChains1(game);
}

void Card2DragDrop(Game& game, Control& target, Control* source) {
  PlaceOnCard(target, source);
  FindChains2(game);
}

}  // namespace qm
