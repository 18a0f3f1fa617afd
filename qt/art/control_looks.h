#pragma once
// How the program dresses the text of some controls that it draws a picture
// behind: the ink, a margin from the picture's edge, and whether a caption
// grows to hold its text. One row per control, by name.
#include <QRgb>

#include <span>
#include <string_view>

namespace qm::art {

struct ControlLook {
  const char* control;
  QRgb ink;              // the text's colour; 0 keeps the design's
  double margin;         // design pixels kept clear at the text's sides
  bool clear;            // no back of its own: the picture behind shows
  bool fitsText;         // a caption that grows about its middle to hold its text
};

// The row of a control, or null.
const ControlLook* FindLook(std::string_view control);
// Every row.
std::span<const ControlLook> LookRows();

}  // namespace qm::art
