#include "game/events.h"

namespace qm {

std::span<const HandlerEntry> SpellHandlers() { return {}; }

}  // namespace qm
