#pragma once
// The movies the movie player knows, by file name, each a short animation
// the program draws. Any other name plays the plain animation, which a click
// ends, so no wait for a movie can hang.
#include <QPainter>
#include <QRectF>

#include <span>
#include <string_view>

namespace qm::movies {

inline constexpr int kFramesPerSecond = 25;

// Where a movie's playback stands, for its painter and its click.
struct MovieTime {
  int tick = 0;        // frames played since the movie was started
  int actTick = -1;    // tick of the player's last click that sent a word; -1 none
  // Where the movie stands on its panel, in design pixels (twips / 15), so
  // that a movie can find what it plays over; empty when not known.
  QRectF place;
  double Seconds() const { return tick / double(kFramesPerSecond); }
  // The frame before this one, for what a frame changes since then.
  MovieTime Previous() const {
    MovieTime before = *this;
    --before.tick;
    return before;
  }
  // Seconds since that click, or a negative number when there was none.
  double SinceAct() const { return actTick < 0 ? -1.0 : (tick - actTick) / double(kFramesPerSecond); }
};

// The frame shown after `tick` frames of a movie of `frames` frames. Frame 1
// opens the movie only: its loop runs over frames 2 .. frames, so a frame
// number of 1 always means the movie was (re)started.
constexpr int FrameAt(int tick, int frames) {
  if (frames < 2 || tick < frames) return frames < 2 ? 1 : tick + 1;
  return 2 + (tick - frames) % (frames - 1);
}

// Draws the movie into r.
using MoviePainter = void (*)(QPainter& p, const QRectF& r, const MovieTime& t);
// Draws the part of the movie that never changes; the player keeps it.
using BackdropPainter = void (*)(QPainter& p, const QRectF& r);
// The word a click at pos (0..1 across and down the movie) sends; null for none.
using MovieClick = const char* (*)(const MovieTime& t, QPointF pos);
// The parts of the movie (0..1 across and down) that may change between the
// frame before t and t; empty when the whole movie may.
using MovieChanges = std::span<const QRectF> (*)(const MovieTime& t);

// Where (0..1 across and down) the frame at t draws anything over its
// backdrop; empty where it may draw anywhere.
using MovieInk = QRectF (*)(const MovieTime& t);

// A word the movie sends by itself when its loop reaches a frame (2 or more).
struct MovieCue {
  int frame;
  const char* command;
};

// The cue sent last once `tick` frames have played and the tick it was sent
// at; no cue before the first.
struct CueAt {
  const MovieCue* cue = nullptr;
  int tick = 0;
};
CueAt LastCue(std::span<const MovieCue> cues, int tick, int frames);

struct MovieSpec {
  const char* file;  // file name; "" for the plain animation
  int frames;        // one loop; movies loop until stopped
  BackdropPainter backdrop;  // null for none
  MoviePainter paint;        // drawn over the backdrop
  MovieClick click;
  std::span<const MovieCue> cues;
  MovieChanges changes = nullptr;  // null: the whole movie changes each frame
  void (*release)() = nullptr;     // lets go of what the painter keeps between frames
  MovieInk ink = nullptr;          // null: it may draw anywhere
};

// The movie of a path or file name (only the name after the last folder
// separator counts); the plain animation for any other.
const MovieSpec& FindMovie(std::string_view path);
// Every movie the table knows, the plain animation not among them.
std::span<const MovieSpec> KnownMovies();

// A click anywhere ends the movie.
const char* ClickedOnClick(const MovieTime& t, QPointF pos);

// The animations. The shell's movies:
void PaintIntroBackdrop(QPainter& p, const QRectF& r);
void PaintIntro(QPainter& p, const QRectF& r, const MovieTime& t);
std::span<const QRectF> IntroChanges(const MovieTime& t);
QRectF IntroInk(const MovieTime& t);
void ReleaseIntro();
void PaintMarch(QPainter& p, const QRectF& r, const MovieTime& t);
const char* ClickMarch(const MovieTime& t, QPointF pos);
std::span<const QRectF> MarchChanges(const MovieTime& t);
void ReleaseMarch();
void PaintPlain(QPainter& p, const QRectF& r, const MovieTime& t);

// Weather over a kingdom.
void PaintBreeze(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintGale(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintLightning(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintRain(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintHeavyRain(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintBlizzard(QPainter& p, const QRectF& r, const MovieTime& t);

// The whirlwinds over the board, which offer their targets in turn.
inline constexpr int kWhirlwindFrames = 6 * kFramesPerSecond;
extern const MovieCue kWhirlwindCues[3];
void PaintWhirlwind(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintTornado(QPainter& p, const QRectF& r, const MovieTime& t);
std::span<const QRectF> WhirlwindChanges(const MovieTime& t);
std::span<const QRectF> TornadoChanges(const MovieTime& t);
const char* ClickWhirlwind(const MovieTime& t, QPointF pos);
void ReleaseWhirlwind();

// Fire.
void PaintFire(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintDrought(QPainter& p, const QRectF& r, const MovieTime& t);

// Water.
void PaintFlood(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintFlashFlood(QPainter& p, const QRectF& r, const MovieTime& t);

// Earth and growth.
void PaintEarthTide(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintEarthquake(QPainter& p, const QRectF& r, const MovieTime& t);
std::span<const QRectF> EarthquakeChanges(const MovieTime& t);
void ReleaseEarth();
void PaintTangleVine(QPainter& p, const QRectF& r, const MovieTime& t);

// Walls raised round a kingdom.
void PaintStoneWall(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintSteelWall(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintForestWall(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintMountainWall(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintFireWall(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintMoat(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintWindWall(QPainter& p, const QRectF& r, const MovieTime& t);

// Creatures.
void PaintMice(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintGolem(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintIronKnight(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintBranchSoldier(QPainter& p, const QRectF& r, const MovieTime& t);

}  // namespace qm::movies
