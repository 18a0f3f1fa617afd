#pragma once
// Helpers the painted pictures share.
#include <QImage>
#include <QPainter>

#include <functional>

namespace qm::art {

// Draws a picture laid out in design pixels onto an image of px pixels.
QImage Render(QSize px, QSizeF design, const std::function<void(QPainter&)>& draw);

// A fixed pseudo-random number in [0, 1) for index i of a picture's scatter.
double Scatter(unsigned i, unsigned salt);

// A title in broad-nib, blackletter-like letters, centred in box.
void BlackletterTitle(QPainter& p, const QString& text, const QRectF& box, const QColor& fill);

}  // namespace qm::art
