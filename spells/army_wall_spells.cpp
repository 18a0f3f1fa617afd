#include "spells/resolve_spell.h"

namespace qm {

std::span<const SpellBranch> ArmyAndWallSpells() { return {}; }

}  // namespace qm
