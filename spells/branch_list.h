#pragma once
// How a family of spells registers its branches of the spell-effect table:
// a list built at compile time, from the family's table of spells (one branch
// per distinct name, each running the family's common procedure) or spell by
// spell.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "spells/resolve_spell.h"

namespace qm {

template <size_t Capacity>
class BranchList {
 public:
  // Adds a branch; a name listed already keeps its first branch.
  constexpr BranchList& Add(const char* name, SpellRun run) {
    for (size_t i = 0; i < count_; ++i)
      if (std::string_view(rows_[i].Name) == name) return *this;
    rows_[count_++] = {name, run};
    return *this;
  }

  // Adds one branch per row of a table of spells, each running `run`.
  template <typename Row, size_t N>
  constexpr BranchList& AddRows(const Row (&rows)[N], SpellRun run) {
    for (const Row& row : rows) Add(row.Name, run);
    return *this;
  }

  constexpr std::span<const SpellBranch> All() const { return {rows_.data(), count_}; }

 private:
  std::array<SpellBranch, Capacity> rows_{};
  size_t count_ = 0;
};

// The branches of a table of spells that share one procedure.
template <typename Row, size_t N>
constexpr BranchList<N> BranchesOf(const Row (&rows)[N], SpellRun run) {
  return BranchList<N>().AddRows(rows, run);
}

}  // namespace qm
