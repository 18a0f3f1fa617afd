/*
 * Maps a movie's file name to its spec and finds which cue a looping movie last passed. FindMovie
 * matches the final part of a path against every entry of the table but its last, and returns that
 * last entry when nothing matches. LastCue maps a cue's frame to the tick it shows at: the first
 * pass shows frames 1..frames at ticks 0..frames-1, and each later pass spans frames-1 ticks, its
 * frame 1 sharing the tick of the previous pass's last frame.
 */
#include "qt/movies/movie_table.h"

#include <array>

namespace qm::movies {

// Ignores both the time and the point, so every movie using it reports "clicked" on any click.
const char* ClickedOnClick(const MovieTime&, QPointF) { return "clicked"; }

namespace {

// Four seconds of frames: the loop length shared by most spell movies.
constexpr int kSpellFrames = 4 * kFramesPerSecond;
// An empty cue list for movies whose clicks and changes need no cues.
constexpr std::span<const MovieCue> kNoCues;

// Columns: file name, frames in one loop, backdrop, painter, click, cues,
// what changes (where not all of it), what they let go of and where they
// draw (where not all over).
// The spell movies' names are the game's own, spaces and spelling included.
// clang-format off
constexpr std::array<MovieSpec, 29> kMovies{{
    {"intro.swf",           10 * kFramesPerSecond, PaintIntroBackdrop, PaintIntro, ClickedOnClick, kNoCues, IntroChanges, ReleaseIntro, IntroInk},
    {"march.swf",           4 * kFramesPerSecond, nullptr, PaintMarch,          ClickMarch,     kNoCues, MarchChanges, ReleaseMarch},
    // Weather.
    {"wind 2.swf",          kSpellFrames,         nullptr, PaintBreeze,         ClickedOnClick, kNoCues},
    {"gale 1.swf",          kSpellFrames,         nullptr, PaintGale,           ClickedOnClick, kNoCues},
    {"lightning 4.swf",     kSpellFrames,         nullptr, PaintLightning,      ClickedOnClick, kNoCues},
    {"rain 4.swf",          kSpellFrames,         nullptr, PaintRain,           ClickedOnClick, kNoCues},
    {"heavy rain 4.swf",    kSpellFrames,         nullptr, PaintHeavyRain,      ClickedOnClick, kNoCues},
    {"blizzard 2.swf",      kSpellFrames,         nullptr, PaintBlizzard,       ClickedOnClick, kNoCues},
    {"whirlwindsmall.swf",  kWhirlwindFrames,     nullptr, PaintWhirlwind,      ClickWhirlwind, kWhirlwindCues, WhirlwindChanges, ReleaseWhirlwind},
    {"whirlwind7.swf",      kWhirlwindFrames,     nullptr, PaintTornado,        ClickWhirlwind, kWhirlwindCues, TornadoChanges,   ReleaseWhirlwind},
    // Fire.
    {"fire 8.swf",          kSpellFrames,         nullptr, PaintFire,           ClickedOnClick, kNoCues},
    {"drought 1.swf",       kSpellFrames,         nullptr, PaintDrought,        ClickedOnClick, kNoCues},
    // Water.
    {"flood 4.swf",         kSpellFrames,         nullptr, PaintFlood,          ClickedOnClick, kNoCues},
    {"flash flood 4.swf",   kSpellFrames,         nullptr, PaintFlashFlood,     ClickedOnClick, kNoCues},
    // Earth and growth.
    {"earth tide 3.swf",    kSpellFrames,         nullptr, PaintEarthTide,      ClickedOnClick, kNoCues, nullptr,           ReleaseEarth},
    {"eq 2.swf",            kSpellFrames,         nullptr, PaintEarthquake,     ClickedOnClick, kNoCues, EarthquakeChanges, ReleaseEarth},
    {"tangle vine  2.swf",  kSpellFrames,         nullptr, PaintTangleVine,     ClickedOnClick, kNoCues},
    // Walls.
    {"wall build 4.swf",    kSpellFrames,         nullptr, PaintStoneWall,      ClickedOnClick, kNoCues},
    {"wall sbuild.swf",     kSpellFrames,         nullptr, PaintSteelWall,      ClickedOnClick, kNoCues},
    {"wall treebuild.swf",  kSpellFrames,         nullptr, PaintForestWall,     ClickedOnClick, kNoCues},
    {"mountian.swf",        kSpellFrames,         nullptr, PaintMountainWall,   ClickedOnClick, kNoCues},
    {"wall firebuild.swf",  kSpellFrames,         nullptr, PaintFireWall,       ClickedOnClick, kNoCues},
    {"wall wbuild2.swf",    kSpellFrames,         nullptr, PaintMoat,           ClickedOnClick, kNoCues},
    {"pwind.swf",           kSpellFrames,         nullptr, PaintWindWall,       ClickedOnClick, kNoCues},
    // Creatures.
    {"mice.swf",            kSpellFrames,         nullptr, PaintMice,           ClickedOnClick, kNoCues},
    {"golem 6.swf",         kSpellFrames,         nullptr, PaintGolem,          ClickedOnClick, kNoCues},
    {"ironk1.swf",          kSpellFrames,         nullptr, PaintIronKnight,     ClickedOnClick, kNoCues},
    {"tree man 6.swf",      kSpellFrames,         nullptr, PaintBranchSoldier,  ClickedOnClick, kNoCues},
    // Shown for every movie the table does not know.
    {"",                    3 * kFramesPerSecond, nullptr, PaintPlain,          ClickedOnClick, kNoCues},
}};
// clang-format on

}  // namespace

const MovieSpec& FindMovie(std::string_view path) {
  // Either slash separator is accepted, so paths from either platform style reduce to the bare
  // file name.
  const size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const MovieSpec& m : KnownMovies())
    if (name == m.file) return m;
  // The fallback entry is never compared by name, since KnownMovies leaves it out; it answers only
  // when no named entry matches.
  return kMovies.back();
}

// Every entry except the last, the fallback, which callers must not see as a real movie.
std::span<const MovieSpec> KnownMovies() { return std::span(kMovies).first(kMovies.size() - 1); }

CueAt LastCue(std::span<const MovieCue> cues, int tick, int frames) {
  // Tick 0 is frame 1 of the first pass, before any cue can have passed; fewer than two frames
  // makes each later pass zero ticks long.
  if (tick < 1 || frames < 2) return {};
  const bool firstPass = tick < frames;
  // With frames = 5, ticks 0..4 are pass 0, ticks 5..8 pass 1 and tick 9 starts pass 2: (9 - 5) /
  // 4 + 1 = 2.
  const int pass = firstPass ? 0 : (tick - frames) / (frames - 1) + 1;
  // The tick at which frame f shows in pass number passNo.
  auto shown = [&](int passNo, int f) {
    return passNo == 0 ? f - 1 : frames + (passNo - 1) * (frames - 1) + f - 2;
  };
  CueAt best;
  for (const MovieCue& c : cues) {
    const int at = shown(pass, c.frame);
    // A later tick wins, so of two cues passed the most recent is kept.
    if (at <= tick && at >= 1 && (best.cue == nullptr || at > best.tick)) best = {&c, at};
  }
  // Nothing yet shown in this pass, so the answer is the latest cue of the pass before; frames =
  // 5, tick 6 and a cue at frame 4 give tick 7 in pass 1, too late, so tick 3 from pass 0.
  if (best.cue != nullptr || pass == 0) return best;
  for (const MovieCue& c : cues) {
    const int at = shown(pass - 1, c.frame);
    if (at >= 1 && (best.cue == nullptr || at > best.tick)) best = {&c, at};
  }
  return best;
}

}  // namespace qm::movies
