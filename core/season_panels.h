#pragma once
// The four season report panels, by season number.
#include "ui/form.h"

namespace qm {

struct SeasonPanel {
  Control* Panel;
  Control* Text;     // the report box
  Control* Proceed;  // its "Proceed" button
  const char* SeasonLine;
};

// Season 1..4; null members for any other value.
SeasonPanel SeasonPanelOf(Form& w, int season);

}  // namespace qm
