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
  double Seconds() const { return tick / double(kFramesPerSecond); }
  // Seconds since that click, or a negative number when there was none.
  double SinceAct() const { return actTick < 0 ? -1.0 : (tick - actTick) / double(kFramesPerSecond); }
};

// Draws the movie into r.
using MoviePainter = void (*)(QPainter& p, const QRectF& r, const MovieTime& t);
// Draws the part of the movie that never changes; the player keeps it.
using BackdropPainter = void (*)(QPainter& p, const QRectF& r);
// The word a click at pos (0..1 across and down the movie) sends; null for none.
using MovieClick = const char* (*)(const MovieTime& t, QPointF pos);

// A word the movie sends by itself when its loop reaches a frame.
struct MovieCue {
  int frame;
  const char* command;
};

struct MovieSpec {
  const char* file;  // file name; "" for the plain animation
  int frames;        // one loop; movies loop until stopped
  BackdropPainter backdrop;  // null for none
  MoviePainter paint;        // drawn over the backdrop
  MovieClick click;
  std::span<const MovieCue> cues;
};

// The movie of a path or file name (only the name after the last folder
// separator counts); the plain animation for any other.
const MovieSpec& FindMovie(std::string_view path);

// The animations, one file each.
void PaintIntroBackdrop(QPainter& p, const QRectF& r);
void PaintIntro(QPainter& p, const QRectF& r, const MovieTime& t);
void PaintMarch(QPainter& p, const QRectF& r, const MovieTime& t);
const char* ClickMarch(const MovieTime& t, QPointF pos);
void PaintPlain(QPainter& p, const QRectF& r, const MovieTime& t);

}  // namespace qm::movies
