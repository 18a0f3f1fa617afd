#include "spells/resolve_spell.h"

namespace qm {

std::span<const SpellBranch> TargetedSpells() { return {}; }

}  // namespace qm
