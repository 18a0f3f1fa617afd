#include "game/events.h"

namespace qm {

std::span<const HandlerEntry> DealHandlers() { return {}; }

}  // namespace qm
