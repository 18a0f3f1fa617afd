#pragma once
// Small black-and-white pictures of the kingdom's resources, shared by the
// trading post and the kingdom screen's figure frames.
#include <QPainter>
#include <QRectF>

namespace qm::art {

enum class ResourceIcon { GrainSack, Coins, Armour, Warrior, Farmer };

// Draws the icon as large as fits in `box`, centred, keeping its proportions.
void DrawResourceIcon(QPainter& p, ResourceIcon icon, const QRectF& box);

}  // namespace qm::art
