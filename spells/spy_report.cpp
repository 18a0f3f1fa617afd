#include "spells/spy_report.h"

namespace qm {

void ShowSpyReport1(Game& /*game*/) {
  // The kingdom phase is not built yet.
}

}  // namespace qm
