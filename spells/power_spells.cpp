#include "spells/resolve_spell.h"

namespace qm {

std::span<const SpellBranch> PowerSpells() { return {}; }

}  // namespace qm
