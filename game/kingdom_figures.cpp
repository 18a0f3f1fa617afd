/*
 * Supplies an empty handler list for the kingdom screen.
 */
#include "game/events.h"

namespace qm {

std::span<const HandlerEntry> KingdomHandlers() { return {}; }

}  // namespace qm
