#pragma once
// How a spell presents itself and strikes: whose kingdom, the caster shown,
// and the announcement that changes the struck kingdom's resources.
#include <string>
#include <string_view>

#include "core/game.h"
#include "spells/caster_codes.h"

namespace qm {

enum class Presentation {
  Box = 0,           // the spell box with its Continue button
  KingdomMovie = 1,  // the spell movie over the struck kingdom
  BoardMovie = 2,    // the spell movie over the whole board
};

// The texts are views: of the spell tables' own texts or of the queued name,
// all of which outlast the call that shows the effect.
struct SpellEffect {
  std::string_view Name = {};         // as shown
  std::string_view Description = {};  // shown in the box
  int People = 0, Grain = 0, Weapons = 0, Wealth = 0;  // stored units
  int Target = 0;  // the struck player, 1 or 2; any other value strikes nothing
  int Caster = 0;  // CasterNumber's result; 0 leaves the caption as it was
  Presentation Mode = Presentation::Box;
  std::string_view Movie = {};  // file name in the movie folder (movie modes)
  int LeftOffset = 0;
};

// Presents the spell and applies its changes: sets the spell wait, writes the
// box's captions, adds the changes to the struck kingdom (every resource
// floored at 0), starts the movie in the movie modes and refreshes the ten
// figure boxes. It never waits itself. A movie with no kingdom to play over
// shows nothing and leaves nothing to wait for.
void ShowSpellEffect(Game& game, const SpellEffect& effect);

// Places the spell movie and starts the named movie from its first frame.
void StartSpellMovie(Game& game, double left, double top, double width, double height,
                     std::string_view file);

}  // namespace qm
