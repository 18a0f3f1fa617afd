// The intro: the game's title over a night sky while a hand of the six
// elements fans out; it waits for the player's click.
#include <QFontMetricsF>
#include <QPainterPath>
#include <QThread>
#include <QThreadPool>

#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <vector>

#include "qt/art/card_face.h"
#include "qt/art/type_faces.h"
#include "qt/movies/movie_kit.h"
#include "qt/movies/movie_table.h"
#include "qt/movies/white_atop.h"

namespace qm::movies {

namespace {

constexpr double kW = 800, kH = 567;  // design pixels; the menu shows the upper 513

double Ease(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 1 - std::pow(1 - x, 3);
}

// A fixed scatter of stars.
void Stars(QPainter& p) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 140; ++i) {
    const unsigned h = static_cast<unsigned>(i) * 2654435761u;
    const double x = (h % 7919) / 7919.0 * kW;
    const double y = ((h >> 13) % 4099) / 4099.0 * kH * 0.8;
    const double phase = (h % 628) / 100.0;
    const double glow = 0.55 + 0.45 * std::sin(phase);
    const double size = 0.6 + (h % 3) * 0.45;
    // Most skies drawn are a strip of it only.
    if (!kit::Exposed(p, QRectF(x - size - 1, y - size - 1, 2 * size + 2, 2 * size + 2))) continue;
    p.setBrush(QColor(255, 250, 230, static_cast<int>(90 + 150 * glow)));
    p.drawEllipse(QPointF(x, y), size, size);
  }
}

// The night sky, in design pixels.
void Sky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0, QColor(8, 10, 34));
  sky.setColorAt(0.6, QColor(36, 24, 70));
  sky.setColorAt(1, QColor(70, 40, 60));
  p.fillRect(QRectF(0, 0, kW, kH), sky);
  QRadialGradient moon(QPointF(kW / 2, 300), 330);
  moon.setColorAt(0, QColor(255, 210, 140, 70));
  moon.setColorAt(1, QColor(255, 210, 140, 0));
  p.fillRect(QRectF(0, 0, kW, kH), moon);
  Stars(p);
}

// One card of each element at its highest points, for the fan.
constexpr std::array<int, 6> kFanCards{8, 11, 20, 31, 37, 41};
const QRectF kFanCard(-44, -190, 88, 141);

const QRectF kPromptBox(0, 212, kW, 30);
const QString kPrompt = QStringLiteral("Click to begin");
const QRectF kSubtitleBox(0, 168, kW, 30);
const QString kSubtitle = QStringLiteral("Six elements \u00B7 Four seasons \u00B7 Two kingdoms");

// Words that only fade and pulse, drawn once at the screen's scale.
struct Words {
  QImage image;
  QRectF rect;  // design pixels, on whole pixels of the screen
};

Words DrawWords(const QFont& font, const QRectF& box, const QString& text, QColor colour, double scale) {
  const QRectF tight = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter, text).adjusted(-2, -2, 2, 2);
  const QRect px = QTransform::fromScale(scale, scale).mapRect(tight).toAlignedRect();
  Words w{QImage(px.size(), QImage::Format_ARGB32_Premultiplied), QRectF(QPointF(px.topLeft()) / scale, QSizeF(px.size()) / scale)};
  w.image.fill(Qt::transparent);
  QPainter t(&w.image);
  t.setRenderHint(QPainter::TextAntialiasing);
  t.scale(scale, scale);
  t.translate(-w.rect.topLeft());
  t.setPen(colour);
  t.setFont(font);
  t.drawText(box, Qt::AlignCenter, text);
  return w;
}

// Pictures drawn once at the screen's scale and then only moved about, each
// made when it first shows.
struct Cache {
  double scale = 0;
  std::array<QImage, 6> cards;
  QImage title;
  QRectF titleRect;                 // design pixels
  QImage shine;                     // the strip of the title the glint lies on, glinted
  std::vector<uint8_t> shineAlpha;  // the glint's strength down each column of that strip
  QRectF promptRect;  // design pixels; known before the prompt first shows
  Words prompt, subtitle;
  QImage fan;        // the open fan
  QRectF fanRect;    // design pixels
  // The sky under the title and the prompt, once only they are repainted;
  // made for one scale and one offset from whole pixels of the screen.
  QImage sky;
  QRect skyPx;  // where it lies, in pixels of the screen less the painter's offset
  QSizeF skyScale;
  QPointF skyShift;
};
Cache held;

Cache& Cached(double scale) {
  if (held.scale != scale) {
    held = Cache();
    held.scale = scale;
  }
  return held;
}

void MakeTitle(Cache& c) {
  if (!c.title.isNull()) return;
  QPainterPath title;
  title.addText(0, 0, art::SerifFont(92), QStringLiteral("Quillmere"));
  const QRectF b = title.boundingRect().adjusted(-6, -6, 6, 6);
  c.titleRect = b.translated(kW / 2 - b.center().x(), 150);  // baseline at 150
  c.title = QImage((b.size() * c.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  c.title.fill(Qt::transparent);
  QPainter t(&c.title);
  t.setRenderHint(QPainter::Antialiasing);
  t.scale(c.scale, c.scale);
  t.translate(-b.topLeft());
  t.setPen(QPen(QColor(40, 20, 0, 180), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  t.drawPath(title);
  QLinearGradient gold(0, b.top(), 0, b.bottom());
  gold.setColorAt(0, QColor(255, 240, 170));
  gold.setColorAt(0.5, QColor(230, 180, 60));
  gold.setColorAt(1, QColor(160, 100, 20));
  t.setPen(QPen(QColor(90, 50, 0), 1.5));
  t.setBrush(gold);
  t.drawPath(title);
}

const QRectF& PromptRect(Cache& c) {
  if (c.promptRect.isEmpty())
    c.promptRect = QFontMetricsF(art::SansFont(20, true))
                       .boundingRect(kPromptBox, Qt::AlignCenter, kPrompt)
                       .adjusted(-8, -4, 8, 4);
  return c.promptRect;
}

void MakePrompt(Cache& c) {
  if (!c.prompt.image.isNull()) return;
  PromptRect(c);
  c.prompt =
      DrawWords(art::SansFont(20, true), kPromptBox, kPrompt, QColor(255, 236, 180), c.scale);
}

void MakeSubtitle(Cache& c) {
  if (c.subtitle.image.isNull())
    c.subtitle = DrawWords(art::SerifFont(19, false), kSubtitleBox, kSubtitle,
                           QColor(220, 226, 255), c.scale);
}

// When each part settles: the fan opens and rises, the title rises, the
// subtitle fades in; then the prompt begins.
constexpr double kFanSeconds = 2.2, kRiseSeconds = 1.4, kTitleSeconds = 1.6, kSubtitleSeconds = 2.4,
                 kPromptSeconds = 2.5;

using Faces = std::array<QImage, 6>;

Faces DrawCards(double scale) {
  Faces faces;
  for (size_t i = 0; i < kFanCards.size(); ++i)
    faces[i] = art::CardFaceImage(kFanCards[i], (kFanCard.size() * scale).toSize());
  return faces;
}

// The fan's faces cost the first frame most of its time, their words laid
// out with no fonts yet at hand; begun on a thread of their own as the
// backdrop is drawn, which the frame draws before them, they are ready or
// nearly so when the fan is.
struct FacesAhead {
  double scale = 0;
  std::future<Faces> faces;
};
FacesAhead ahead;

void StartCards(double scale) {
  if (ahead.faces.valid()) return;
  ahead.scale = scale;
  ahead.faces = std::async(std::launch::async, DrawCards, scale);
}

// The fan's cards, needed only until the open fan is kept.
void MakeCards(Cache& cache) {
  if (!cache.cards[0].isNull()) return;
  if (ahead.faces.valid()) {
    const double scale = ahead.scale;
    // The frame may be drawn on a thread of the global pool, while the
    // faces' own fills are split among that pool: its thread is lent back
    // meanwhile, or with every other one busy (a process kept to one core
    // has a pool of one) neither would ever finish.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const bool pooled = pool.contains(QThread::currentThread());
    if (pooled) pool.releaseThread();
    Faces faces = ahead.faces.get();
    if (pooled) pool.reserveThread();
    if (scale == cache.scale) {
      cache.cards = std::move(faces);
      return;
    }
  }
  cache.cards = DrawCards(cache.scale);
}

// Where the fan's card i lies `seconds` in.
QTransform FanCardAt(size_t i, double seconds) {
  const double k = (static_cast<double>(i) - 2.5) / 2.5;  // -1 .. 1
  QTransform at;
  at.translate(kW / 2, 560 - 90 * Ease(seconds / kRiseSeconds));
  at.rotate(k * 52 * Ease(seconds / kFanSeconds));
  return at;
}

void DrawFan(QPainter& p, const Cache& cache, double seconds) {
  for (size_t i = 0; i < kFanCards.size(); ++i) {
    p.save();
    p.setTransform(FanCardAt(i, seconds), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(kFanCard.translated(4, 5), 7, 7);
    p.drawImage(kFanCard, cache.cards[i]);
    p.restore();
  }
}

// Where the fan lies `seconds` in, shadows included, in design pixels.
QRectF FanRect(double seconds) {
  QRectF all;
  for (size_t i = 0; i < kFanCards.size(); ++i)
    all |= FanCardAt(i, seconds).mapRect(kFanCard.adjusted(0, 0, 4, 5));
  return all.adjusted(-2, -2, 2, 2) & QRectF(0, 0, kW, kH);
}

// Turned pictures are dear to draw smoothly: while the fan opens it moves
// too fast to tell; once open it is drawn smoothly once and kept, only as
// large as the fan.
void Fan(QPainter& p, Cache& cache, double seconds) {
  if (seconds < kFanSeconds) {
    if (!kit::Exposed(p, FanRect(seconds))) return;
    MakeCards(cache);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawFan(p, cache, seconds);
    return;
  }
  if (cache.fanRect.isEmpty()) {
    // On whole pixels of the screen, so that it lands on them unblurred.
    const QRect px =
        QTransform::fromScale(cache.scale, cache.scale).mapRect(FanRect(kFanSeconds)).toAlignedRect();
    cache.fanRect = QRectF(QPointF(px.topLeft()) / cache.scale, QSizeF(px.size()) / cache.scale);
  }
  if (!kit::Exposed(p, cache.fanRect)) return;
  if (cache.fan.isNull()) {
    cache.fan = QImage((cache.fanRect.size() * cache.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    cache.fan.fill(Qt::transparent);
    MakeCards(cache);
    QPainter f(&cache.fan);
    f.setRenderHint(QPainter::Antialiasing);
    f.setRenderHint(QPainter::SmoothPixmapTransform);
    f.scale(cache.scale, cache.scale);
    f.translate(-cache.fanRect.topLeft());
    DrawFan(f, cache, kFanSeconds);
    f.end();
    // The open fan is all that is drawn of the cards from now on.
    cache.cards = {};
  }
  kit::DrawOnScreenPixels(p, cache.fanRect, cache.fan);
}

// Where the glint stands across the title (0..1 its width), and its width.
constexpr double kGlintWidth = 0.2;
double GlintAt(double seconds) { return std::fmod(seconds, 5.0) / 5.0 * 1.6 - 0.3; }

// Where the glint lies on the title, in the title picture's pixels; empty
// while it is off the letters.
QRect GlintStrip(const QImage& title, double seconds) {
  const double w = title.width(), at = GlintAt(seconds);
  return QRectF(w * at - 1, 0, w * kGlintWidth + 2, title.height()).toAlignedRect() & title.rect();
}

// The title's strip under the glint, glinted, into cache.shine: a band of
// white brightest in its middle, laid atop the letters only, as a white
// gradient drawn there with CompositionMode_SourceAtop would lay it. Worked
// out here for the strip alone, as the gradient fill costs many times more.
void Shine(Cache& c, const QRect& strip, double seconds) {
  if (c.shine.width() < strip.width() || c.shine.height() < strip.height())
    c.shine = QImage(static_cast<int>(std::ceil(c.title.width() * kGlintWidth)) + 4,
                     c.title.height(), QImage::Format_ARGB32_Premultiplied);
  const double start = c.title.width() * GlintAt(seconds), span = c.title.width() * kGlintWidth;
  c.shineAlpha.resize(static_cast<size_t>(strip.width()));
  for (int i = 0; i < strip.width(); ++i) {
    const double t = (strip.left() + i + 0.5 - start) / span;  // the gradient at the pixel's middle
    c.shineAlpha[static_cast<size_t>(i)] =
        t <= 0 || t >= 1 ? 0 : static_cast<uint8_t>(std::lround(150 * (1 - std::abs(2 * t - 1))));
  }
  const uchar* title = c.title.constBits();
  uchar* shine = c.shine.bits();
  for (int y = 0; y < strip.height(); ++y)
    WhiteAtop(reinterpret_cast<const uint32_t*>(title + (strip.top() + y) * c.title.bytesPerLine()) +
                 strip.left(),
             reinterpret_cast<uint32_t*>(shine + y * c.shine.bytesPerLine()), c.shineAlpha.data(),
             strip.width());
}

// Draws `part` (in the picture's pixels) of a picture laid over `at` as
// kit::DrawOnScreenPixels lays it, taking its pixels from `from` at `fromAt`.
void DrawPart(QPainter& p, const QRectF& at, QSize whole, const QRect& part, const QImage& from,
              QPoint fromAt) {
  if (part.isEmpty()) return;
  const QRectF source(fromAt, part.size());
  const std::optional<QPoint> corner = kit::OnScreenCorner(p, at, whole);
  if (!corner) {
    const double kx = at.width() / whole.width(), ky = at.height() / whole.height();
    return p.drawImage(QRectF(at.x() + part.x() * kx, at.y() + part.y() * ky, part.width() * kx,
                              part.height() * ky),
                       from, source);
  }
  p.save();
  p.resetTransform();
  p.drawImage(*corner + part.topLeft(), from, source);
  p.restore();
}

// The title at `at`, with the glint where it lies now: the letters either
// side of its strip as they are, the strip glinted.
void DrawTitle(QPainter& p, Cache& c, const QRectF& at, double seconds) {
  const QSize size = c.title.size();
  QRect strip = GlintStrip(c.title, seconds);
  if (p.hasClipping()) {
    // Only as much of the strip is glinted as is being drawn.
    const QRectF clip = p.clipBoundingRect();
    const double kx = size.width() / at.width(), ky = size.height() / at.height();
    strip &= QRectF((clip.x() - at.x()) * kx, (clip.y() - at.y()) * ky, clip.width() * kx, clip.height() * ky)
                 .toAlignedRect()
                 .adjusted(-1, -1, 1, 1);
  }
  if (strip.isEmpty()) return kit::DrawOnScreenPixels(p, at, c.title);
  Shine(c, strip, seconds);
  DrawPart(p, at, size, QRect(0, 0, strip.left(), size.height()), c.title, {});
  DrawPart(p, at, size, strip, c.shine, {});
  const QRect right(strip.right() + 1, 0, size.width() - strip.right() - 1, size.height());
  DrawPart(p, at, size, right, c.title, right.topLeft());
}

void Title(QPainter& p, Cache& cache, double seconds) {
  // The title rises into view; before that nothing of it shows.
  if (const double in = Ease(seconds / kTitleSeconds); in > 0) {
    MakeTitle(cache);
    p.setOpacity(in);
    const QRectF title = cache.titleRect.translated(0, -30 * (1 - in));
    if (kit::Exposed(p, title)) DrawTitle(p, cache, title, seconds);
  }
  // It stands still once in: only drawn where the frame is being drawn.
  if (const double in = Ease((seconds - 1.2) / (kSubtitleSeconds - 1.2)); in > 0) {
    MakeSubtitle(cache);
    if (kit::Exposed(p, cache.subtitle.rect)) {
      p.setOpacity(in);
      kit::DrawOnScreenPixels(p, cache.subtitle.rect, cache.subtitle.image);
    }
  }
  p.setOpacity(1);
}

void Prompt(QPainter& p, Cache& cache, double seconds) {
  if (seconds < kPromptSeconds) return;
  MakePrompt(cache);
  // A gentle pulse: at its faintest the words still read on the night sky.
  const double pulse = 0.85 + 0.15 * std::sin((seconds - kPromptSeconds) * 3.5);
  p.setOpacity(Ease((seconds - kPromptSeconds) / 0.8) * pulse);
  kit::DrawOnScreenPixels(p, cache.prompt.rect, cache.prompt.image);
  p.setOpacity(1);
}

// Where the sky is kept once only the words and the glint are repainted:
// under the title and the prompt, in design pixels; empty before the title
// has shown.
QRectF KeptSkyRect(Cache& c) {
  if (c.title.isNull()) return {};
  return (c.titleRect | PromptRect(c)).adjusted(-2, -2, 2, 2);
}

// Draws the sky from the kept picture of it where all that is being drawn
// lies under the title and the prompt, as in every frame once they alone
// change, making that picture the first time; false where the sky must be
// drawn afresh. The picture is made for the painter's scale and its offset
// from whole pixels, so that it matches the sky drawn afresh pixel for pixel.
bool KeptSky(QPainter& p, Cache& c) {
  const QRectF box = KeptSkyRect(c);
  const QTransform& m = p.worldTransform();
  if (box.isEmpty() || !p.hasClipping() || m.type() > QTransform::TxScale ||
      p.device() == nullptr || !box.contains(p.clipBoundingRect()))
    return false;
  const double ratio = p.device()->devicePixelRatio();
  const QSizeF scale(m.m11() * ratio, m.m22() * ratio);
  const QPointF origin(m.dx() * ratio, m.dy() * ratio);
  const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
  const QPointF shift = origin - whole;
  if (c.sky.isNull() || c.skyScale != scale || c.skyShift != shift) {
    c.skyScale = scale;
    c.skyShift = shift;
    const QTransform onScreen =
        QTransform::fromTranslate(shift.x(), shift.y()).scale(scale.width(), scale.height());
    c.skyPx = onScreen.mapRect(box).toAlignedRect();
    c.sky = QImage(c.skyPx.size(), QImage::Format_RGB32);
    QPainter k(&c.sky);
    k.setRenderHint(QPainter::Antialiasing);
    k.translate(-c.skyPx.topLeft());
    k.setTransform(onScreen, true);
    k.setClipRect(box);
    Sky(k);
    k.end();
    c.sky.setDevicePixelRatio(ratio);  // laid on the screen pixel for pixel
  }
  // Frames now draw the title and the prompt only: the open fan is let go,
  // to be drawn afresh should a whole frame be asked for (the window uncovered).
  c.fan = QImage();
  p.save();
  p.resetTransform();
  p.drawImage((QPointF(c.skyPx.topLeft()) + whole) / ratio, c.sky);
  p.restore();
  return true;
}

}  // namespace

void PaintIntroBackdrop(QPainter& p, const QRectF& r) {
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
  // Drawn whole, it may be drawn on another thread while the window is laid
  // out: it then only reads what is kept, and begins the faces.
  if (p.hasClipping() && KeptSky(p, held)) return p.restore();
  // A whole backdrop comes before a frame that draws the fan unless the
  // open fan is at hand.
  if (const double scale = kit::DeviceScale(p);
      !p.hasClipping() && (held.scale != scale || (held.fan.isNull() && held.cards[0].isNull())))
    StartCards(scale);
  Sky(p);
  p.restore();
}

std::span<const QRectF> IntroChanges(const MovieTime& t) {
  // Once the fan is open, only the fading subtitle, the pulsing prompt and
  // the glint on the title move. (Parts of the opening fan cost more to
  // draw over the sky drawn afresh than whole frames over the kept sky.)
  const double s = t.Seconds(), before = t.Previous().Seconds();
  if (held.title.isNull() || before < kFanSeconds) return {};
  static std::array<QRectF, 4> changes;
  auto share = [](const QRectF& d) { return kit::ShareOf(d, {kW, kH}); };
  size_t n = 0;
  if (before < kSubtitleSeconds) {
    if (held.subtitle.image.isNull()) return {};
    changes[n++] = share(held.subtitle.rect);
  }
  if (s >= kPromptSeconds) changes[n++] = share(PromptRect(held));
  for (double at : {before, s}) {
    const QRect strip = GlintStrip(held.title, at);
    if (strip.isEmpty()) continue;
    const QRectF onTitle(held.titleRect.topLeft() + QPointF(strip.topLeft()) / held.scale,
                         QSizeF(strip.size()) / held.scale);
    changes[n++] = share(onTitle.adjusted(-1, -1, 1, 1));
  }
  return std::span(changes).first(n);
}

QRectF IntroInk(const MovieTime& t) {
  // The first frame shows the closed fan over the sky and nothing else.
  if (t.tick == 0) return kit::ShareOf(FanRect(0), {kW, kH});
  return {};
}

void ReleaseIntro() {
  held = Cache();
  ahead = FacesAhead();  // waits for faces still being drawn
}

void PaintIntro(QPainter& p, const QRectF& r, const MovieTime& t) {
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
  Cache& kept = Cached(kit::DeviceScale(p));
  const double s = t.Seconds();
  Fan(p, kept, s);
  Title(p, kept, s);
  Prompt(p, kept, s);
  p.restore();
}

}  // namespace qm::movies
