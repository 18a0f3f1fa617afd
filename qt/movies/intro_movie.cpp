// The intro: the game's title over a night sky while a hand of the six
// elements fans out; it waits for the player's click.
#include <QFontMetricsF>
#include <QPainterPath>

#include <array>
#include <cmath>

#include "qt/art/card_face.h"
#include "qt/art/type_faces.h"
#include "qt/movies/movie_kit.h"
#include "qt/movies/movie_table.h"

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
    // Most frames draw a strip of the sky only.
    if (!kit::Exposed(p, QRectF(x - size - 1, y - size - 1, 2 * size + 2, 2 * size + 2))) continue;
    p.setBrush(QColor(255, 250, 230, static_cast<int>(90 + 150 * glow)));
    p.drawEllipse(QPointF(x, y), size, size);
  }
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

// Pictures drawn once at the screen's scale and then only moved about.
struct Cache {
  double scale = 0;
  std::array<QImage, 6> cards;
  QImage title;
  QImage glinted;    // the title with its glint, redrawn while the glint crosses it
  QRect glintStrip;  // where the glint lay on it, in its pixels
  QRectF promptRect; // design pixels
  Words prompt, subtitle;
  QRectF titleRect;  // design pixels
  QImage fan;        // the open fan
  QRectF fanRect;    // design pixels
};
Cache held;

Cache& Cached(double scale) {
  if (held.scale == scale) return held;
  held.scale = scale;
  held.fan = QImage();
  held.cards = {};

  QPainterPath title;
  title.addText(0, 0, art::SerifFont(92), QStringLiteral("Quillmere"));
  const QRectF b = title.boundingRect().adjusted(-6, -6, 6, 6);
  held.titleRect = b.translated(kW / 2 - b.center().x(), 150);  // baseline at 150
  held.title = QImage((b.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  held.title.fill(Qt::transparent);
  QPainter t(&held.title);
  t.setRenderHint(QPainter::Antialiasing);
  t.scale(scale, scale);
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
  held.glinted = held.title;
  held.glintStrip = QRect();
  held.promptRect = QFontMetricsF(art::SansFont(20, true))
                        .boundingRect(kPromptBox, Qt::AlignCenter, kPrompt)
                        .adjusted(-8, -4, 8, 4);
  held.prompt = DrawWords(art::SansFont(20, true), kPromptBox, kPrompt, QColor(255, 236, 180), scale);
  held.subtitle = DrawWords(art::SerifFont(19, false), kSubtitleBox, kSubtitle, QColor(220, 226, 255), scale);
  return held;
}

constexpr double kFanSeconds = 2.2;  // the fan opens, then stays

// The fan's cards, needed only until the open fan is kept.
void MakeCards(Cache& cache) {
  if (!cache.cards[0].isNull()) return;
  for (size_t i = 0; i < kFanCards.size(); ++i)
    cache.cards[i] = art::CardFaceImage(kFanCards[i], (kFanCard.size() * cache.scale).toSize());
}

void DrawFan(QPainter& p, const Cache& cache, double seconds) {
  const double spread = Ease(seconds / kFanSeconds);
  const double rise = Ease(seconds / 1.4);
  const QPointF pivot(kW / 2, 560 - 90 * rise);
  for (size_t i = 0; i < kFanCards.size(); ++i) {
    const double k = (static_cast<double>(i) - 2.5) / 2.5;  // -1 .. 1
    p.save();
    p.translate(pivot);
    p.rotate(k * 52 * spread);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(kFanCard.translated(4, 5), 7, 7);
    p.drawImage(kFanCard, cache.cards[i]);
    p.restore();
  }
}

// Where the open fan lies, shadows included, in design pixels.
QRectF OpenFanRect() {
  QRectF all;
  for (size_t i = 0; i < kFanCards.size(); ++i) {
    QTransform at;
    at.translate(kW / 2, 560 - 90);
    at.rotate((static_cast<double>(i) - 2.5) / 2.5 * 52);
    all |= at.mapRect(kFanCard.adjusted(0, 0, 4, 5));
  }
  return all.adjusted(-2, -2, 2, 2) & QRectF(0, 0, kW, kH);
}

// Turned pictures are dear to draw smoothly: while the fan opens it moves
// too fast to tell; once open it is drawn smoothly once and kept, only as
// large as the fan.
void Fan(QPainter& p, Cache& cache, double seconds) {
  if (seconds < kFanSeconds) {
    MakeCards(cache);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawFan(p, cache, seconds);
    return;
  }
  if (cache.fan.isNull()) {
    // On whole pixels of the screen, so that it lands on them unblurred.
    cache.fanRect = QRectF(QTransform::fromScale(cache.scale, cache.scale).mapRect(OpenFanRect()).toAlignedRect());
    cache.fanRect = QRectF(cache.fanRect.topLeft() / cache.scale, cache.fanRect.size() / cache.scale);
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
  if (kit::Exposed(p, cache.fanRect)) kit::DrawOnScreenPixels(p, cache.fanRect, cache.fan);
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

void Title(QPainter& p, Cache& cache, double seconds) {
  const double in = Ease(seconds / 1.6);
  // A glint crosses the letters now and then: only the strip it left and
  // the strip it lies on are drawn afresh.
  const QRect strip = GlintStrip(cache.title, seconds);
  if (!cache.glintStrip.isEmpty() || !strip.isEmpty()) {
    QPainter g(&cache.glinted);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : {cache.glintStrip, strip})
      if (!r.isEmpty()) g.drawImage(r.topLeft(), cache.title, r);
    if (!strip.isEmpty()) {
      const double w = cache.title.width(), at = GlintAt(seconds);
      g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      QLinearGradient shine(w * at, 0, w * (at + kGlintWidth), 0);
      shine.setColorAt(0, QColor(255, 255, 255, 0));
      shine.setColorAt(0.5, QColor(255, 255, 255, 150));
      shine.setColorAt(1, QColor(255, 255, 255, 0));
      g.fillRect(strip, shine);
    }
    cache.glintStrip = strip;
  }
  p.setOpacity(in);
  const QRectF title = cache.titleRect.translated(0, -30 * (1 - in));
  if (kit::Exposed(p, title)) kit::DrawOnScreenPixels(p, title, cache.glinted);

  // Only drawn where the frame is being drawn: it stands still once in.
  if (kit::Exposed(p, cache.subtitle.rect)) {
    p.setOpacity(Ease((seconds - 1.2) / 1.2));
    kit::DrawOnScreenPixels(p, cache.subtitle.rect, cache.subtitle.image);
  }
  p.setOpacity(1);
}

void Prompt(QPainter& p, const Cache& cache, double seconds) {
  if (seconds < 2.5) return;
  // A gentle pulse: at its faintest the words still read on the night sky.
  const double pulse = 0.85 + 0.15 * std::sin((seconds - 2.5) * 3.5);
  p.setOpacity(Ease((seconds - 2.5) / 0.8) * pulse);
  kit::DrawOnScreenPixels(p, cache.prompt.rect, cache.prompt.image);
  p.setOpacity(1);
}

}  // namespace

void PaintIntroBackdrop(QPainter& p, const QRectF& r) {
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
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
  p.restore();
}

std::span<const QRectF> IntroChanges(const MovieTime& t) {
  // Once the fan is open and the words are in, only the pulsing prompt and
  // the glint on the title move.
  const double s = t.Seconds(), before = t.Previous().Seconds();
  if (held.scale == 0 || before < 2.5) return {};
  static std::array<QRectF, 3> changes;
  auto share = [](const QRectF& d) { return kit::ShareOf(d, {kW, kH}); };
  size_t n = 0;
  changes[n++] = share(held.promptRect);
  for (double at : {before, s}) {
    const QRect strip = GlintStrip(held.title, at);
    if (strip.isEmpty()) continue;
    const QRectF onTitle(held.titleRect.topLeft() + QPointF(strip.topLeft()) / held.scale,
                         QSizeF(strip.size()) / held.scale);
    changes[n++] = share(onTitle.adjusted(-1, -1, 1, 1));
  }
  return std::span(changes).first(n);
}

void ReleaseIntro() { held = Cache(); }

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
