// Finding a queued spell's branch by its name, as the playback does for every
// position of the queue: every spell of the catalogue and a blank.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cards/spell_catalogue.h"
#include "spells/resolve_spell.h"

namespace qm {
namespace {

void BM_FindSpellBranch(benchmark::State& state) {
  std::vector<std::string> names{""};
  for (const CatalogueEntry& e : CatalogueEntries()) names.emplace_back(SpellName(e.SpellId));
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(FindSpellBranch(name));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_FindSpellBranch);

}  // namespace
}  // namespace qm
