#include "game/events.h"

namespace qm {

std::span<const HandlerEntry> TurnHandlers() { return {}; }

}  // namespace qm
