#include "game/events.h"

namespace qm {

std::span<const HandlerEntry> PlacementHandlers() { return {}; }

}  // namespace qm
