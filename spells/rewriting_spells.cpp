#include "spells/resolve_spell.h"

namespace qm {

std::span<const SpellBranch> RewritingSpells() { return {}; }

}  // namespace qm
