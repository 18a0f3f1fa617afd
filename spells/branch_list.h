#pragma once
// Branches of the spell-effect table made from a table of spells: one
// branch per distinct name, each running the table's common procedure.
#include <string_view>
#include <vector>

#include "spells/resolve_spell.h"

namespace qm {

template <typename Row>
std::vector<SpellBranch> BranchesOf(std::span<const Row> rows,
                                    void (*run)(Game&, const std::string&, int)) {
  std::vector<SpellBranch> branches;
  for (const Row& row : rows) {
    bool known = false;
    for (const SpellBranch& b : branches) known = known || std::string_view(b.Name) == row.Name;
    if (!known) branches.push_back({row.Name, run});
  }
  return branches;
}

}  // namespace qm
