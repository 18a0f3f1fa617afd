#pragma once
// Dropping a dragged card: on a bare deal panel or the bare window the card
// lands where the pointer put it; on another card it snaps to overlap it.
// Every drop rebuilds a player's chains.
#include "core/game.h"

namespace qm {

// x, y: the drop point in the receiving control's own twips.
void Deal1DragDrop(Game& game, Control* source, double x, double y);
void Deal2DragDrop(Game& game, Control* source, double x, double y);
void MainWindowDragDrop(Game& game, Control* source, double x, double y);

// target: the card the source was released over.
void CardDragDrop(Game& game, Control& target, Control* source);
void Card2DragDrop(Game& game, Control& target, Control* source);

}  // namespace qm
