#include "cards/placement.h"

#include "cards/chains.h"
#include "game/events.h"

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

namespace {

const HandlerEntry kHandlers[] = {
    {"Deal1", EventKind::DragDrop,
     [](Game& g, Control&, EventArgs& a) { Deal1DragDrop(g, a.Source, a.X, a.Y); }},
    {"Deal2", EventKind::DragDrop,
     [](Game& g, Control&, EventArgs& a) { Deal2DragDrop(g, a.Source, a.X, a.Y); }},
    {"Form1", EventKind::DragDrop,
     [](Game& g, Control&, EventArgs& a) { MainWindowDragDrop(g, a.Source, a.X, a.Y); }},
    {"Card", EventKind::DragDrop,
     [](Game& g, Control& self, EventArgs& a) { CardDragDrop(g, self, a.Source); }},
    {"Card2", EventKind::DragDrop,
     [](Game& g, Control& self, EventArgs& a) { Card2DragDrop(g, self, a.Source); }},
};

}  // namespace

std::span<const HandlerEntry> PlacementHandlers() { return kHandlers; }

}  // namespace qm
