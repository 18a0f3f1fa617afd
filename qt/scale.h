#pragma once
// Twips and screen pixels. The design draws 15 twips to the pixel; the board
// is then scaled evenly to the screen by one factor.
#include <QRect>

#include "ui/control.h"

namespace qm {

struct Scale {
  double factor = 1.0;  // screen pixels per design pixel

  double PxPerTwip() const { return factor / 15.0; }
  int Px(double twips) const { return qRound(twips * PxPerTwip()); }
  double Twips(double px) const { return px / PxPerTwip(); }
  // A control's place on its parent. Both edges are rounded, so controls that
  // meet in the design meet on the screen.
  QRect Rect(const Control& c) const {
    const int l = Px(c.Left), t = Px(c.Top);
    return {l, t, Px(c.Left + c.Width) - l, Px(c.Top + c.Height) - t};
  }
  // A point is 20 twips.
  double FontPx(double points) const { return points * 20.0 * PxPerTwip(); }
};

// The screen pixels of a widget of the given size, at the screen's ratio of
// pixels to the widget's units.
inline QSize DevicePx(QSize logical, double dpr) {
  return {qMax(1, qRound(logical.width() * dpr)), qMax(1, qRound(logical.height() * dpr))};
}

}  // namespace qm
