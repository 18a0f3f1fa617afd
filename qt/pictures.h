#pragma once
// What a picture control shows: a picture file (the cards) or a picture the
// program draws, at the size it takes on the screen.
#include <QImage>
#include <QPaintDevice>

#include "ui/control.h"

namespace qm {

// The picture of c for a board scaled by factor, or a null image when c has
// none. A card whose file is missing or unreadable shows the face drawn from
// its row of the card table instead (card n is control n of its array).
// A picture that fills its control is drawn at onScreen, the size its
// widget has, where that is given.
QImage PictureOf(const Control& c, double factor, QSize onScreen = {});

// The file's picture, null when it cannot be read. Given a size, the
// picture comes at that size and is kept so, one per path, for as long as
// something else holds it too: the card files are written far larger than
// most screens show them.
QImage LoadPictureFile(const std::string& path, QSize px = {});

// Whether a picture shows nothing of what lies under it: not null, and every
// pixel opaque.
bool EveryPixelOpaque(const QImage& img);

// Words drawn on `image` laid out for the resolution of `device`, where the
// image is to be laid on: a font's points become as many pixels there.
void LayWordsOutAsOn(QImage& image, const QPaintDevice& device);

}  // namespace qm
