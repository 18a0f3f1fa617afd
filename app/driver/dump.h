#pragma once
// The line `dump FIELD` prints for one field of the game state.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace qm::driver {

struct DumpField {
  std::string_view Name;
  std::string (*Print)(const GameState&);  // the value after "FIELD = "
};

// Every field of GameState, in the record's order.
std::span<const DumpField> DumpFields();

// "FIELD = value"; nullopt when GameState has no such field.
std::optional<std::string> DumpLine(const GameState& s, std::string_view field);

}  // namespace qm::driver
