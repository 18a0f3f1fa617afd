#include "spells/resolve_spell.h"

namespace qm {

std::span<const SpellBranch> ResourceSpells() { return {}; }

}  // namespace qm
