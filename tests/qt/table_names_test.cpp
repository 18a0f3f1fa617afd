// The front end's tables are keyed by the names the logic uses: a control of
// the design, a movie file a spell plays. A name that matches nothing fails
// here, not in a game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qt/art/art_table.h"
#include "qt/art/control_looks.h"
#include "qt/movies/movie_table.h"
#include "spells/resolve_spell.h"
#include "support/spell_waits.h"
#include "support/test_platform.h"
#include "ui/form.h"

namespace qm::test {
namespace {

TEST(FrontEndTables, EveryArtAndLookRowNamesAControlOfTheDesign) {
  Form w;
  for (const art::ArtEntry& row : art::ArtRows()) EXPECT_NE(w.Find(row.control), nullptr) << row.control;
  for (const art::ControlLook& row : art::LookRows()) EXPECT_NE(w.Find(row.control), nullptr) << row.control;
}

// Every spell is cast by every caster, and each movie it starts must be one
// the movie table draws rather than the plain stand-in.
TEST(FrontEndTables, EveryMovieASpellPlaysIsInTheMovieTable) {
  std::set<std::string> played;
  for (const SpellBranch& b : AllSpellBranches()) {
    for (int code : {1, 2, 3, -1, -2}) {
      GameFixture f;
      f.w.Kingdom.Visible = true;  // where the chooser and the movies show
      for (KingdomState* k : {&f.s.KingdomState1, &f.s.KingdomState2})
        *k = KingdomState{.Army = 50, .ArmyFactor = 1, .People = 50, .Weapons = 50, .Grain = 50, .Wealth = 50};
      AnswerEverySpell(f.platform, f.game, 4);
      ResolveSpell(f.game, b.Name, code);
      if (!f.w.SpellEarthTideEffect.Movie.empty()) played.insert(f.w.SpellEarthTideEffect.Movie);
    }
  }
  EXPECT_FALSE(played.empty());
  for (const std::string& path : played)
    EXPECT_STRNE(movies::FindMovie(path).file, "") << path;
}

}  // namespace
}  // namespace qm::test
