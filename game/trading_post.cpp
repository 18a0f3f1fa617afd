#include "game/events.h"

namespace qm {

std::span<const HandlerEntry> TradingHandlers() { return {}; }

}  // namespace qm
