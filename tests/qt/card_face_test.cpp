// The card face as the player reads it: a card laid on another leaves the
// lower card's top and left strips in view, and those alone must tell its
// points, element, season and time of day, legibly.
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/card_table.h"
#include "qt/art/card_face.h"
#include "qt/art/painted.h"
#include "qt/art/type_faces.h"
#include "qt/pictures.h"
#include "contrast.h"

namespace qm::test {
namespace {

// A card at the files' resolution; k design pixels to one of its pixels.
constexpr int k = art::kCardFileScale;
QImage Face(const CardRow& row) {
  QImage img(art::kCardFilePx, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  art::PaintCardFace(p, QRectF(img.rect()), row);
  return img;
}

// The card's top-left quarter. A card laid on this one lies 800 twips right
// and 500 down (53 and 33 design pixels) and leaves the quarter in view.
bool InCorner(int x, int y) { return x < 40 * k && y < 64 * k; }

TEST(CardIndex, TheTopLeftCornerTellsEachOfTheFour) {
  const CardRow base{"a3", 1, 4};
  struct Case {
    const char* what;
    CardRow other;
  };
  const Case cases[] = {
      {"points", {"a5", 1, 4}},
      {"element", {"f3", 1, 4}},
      {"season", {"a3", 3, 4}},
      {"time of day", {"a3", 1, 2}},
  };
  const QImage a = Face(base);
  for (const Case& c : cases) {
    const QImage b = Face(c.other);
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (InCorner(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++differ;
    // More than a fleck: a changed word or numeral.
    EXPECT_GT(differ, 15 * k * k) << c.what;
  }
}

// The season's word (the lowest line of the index, where the left strip
// alone shows it) is as tall as the window's captions and stands out from
// the paper by at least 4.5 : 1, on every card.
TEST(CardIndex, TheSeasonReadsAsWellAsTheWindowsCaptions) {
  static constexpr const char* kSeasons[] = {"Spring", "Summer", "Autumn", "Winter"};
  const QRect word(5 * k, 33 * k, 47 * k, 13 * k);
  for (int n = 1; n <= kCardCount; ++n) {
    const CardRow& row = *CardRowOf(n);
    const QImage img = Face(row);
    std::vector<double> lum;  // row by row over the word's box
    for (int y = word.top(); y <= word.bottom(); ++y)
      for (int x = word.left(); x <= word.right(); ++x) lum.push_back(Luminance(img.pixel(x, y)));
    const auto [darkest, lightest] = std::minmax_element(lum.begin(), lum.end());
    EXPECT_GE((*lightest + 0.05) / (*darkest + 0.05), 4.5) << n;
    // The word's ink: rows holding a pixel well darker than the paper.
    int top = word.height(), bottom = -1;
    for (size_t i = 0; i < lum.size(); ++i)
      if ((*lightest + 0.05) / (lum[i] + 0.05) >= 3) {
        const int y = static_cast<int>(i) / word.width();
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    const QString season = QString::fromLatin1(kSeasons[row.Season - 1]);
    const double caption = QFontMetricsF(art::ControlFont(art::kCaptionPx)).tightBoundingRect(season).height();
    EXPECT_GE(bottom - top + 1, caption * k - k) << n;
  }
}

TEST(CardFiles, ShownCornersAreClearAndTheFaceIsWhole) {
  QImage file(art::kCardFilePx, QImage::Format_RGB32);
  file.fill(art::kClothRgb);
  {
    QPainter p(&file);
    art::PaintCardFace(p, QRectF(file.rect()), 7);
  }
  const QImage shown = art::ShownCardFile(file, QSize(136, 218));
  ASSERT_EQ(shown.size(), QSize(136, 218));
  for (QPoint corner : {QPoint(0, 0), QPoint(135, 0), QPoint(0, 217), QPoint(135, 217)})
    EXPECT_EQ(qAlpha(shown.pixel(corner)), 0) << corner.x() << "," << corner.y();
  EXPECT_EQ(qAlpha(shown.pixel(68, 109)), 255);
  EXPECT_EQ(qAlpha(shown.pixel(2, 109)), 255);  // the edge, off the corners
}

// The spell book reaches past the deal panel's right edge: the book drawn
// ends within the part the panel shows, and its list lies on a page.
TEST(SpellBook, TheBookEndsWithinThePartThePanelShows) {
  const QSize px(324, 260);  // 4860 x 3900 twips
  const QImage book = art::PaintSpellBook(px);
  const int shown = (11895 - 9000) / 15;  // the panel ends at 11895, the book starts at 9000
  for (int y = 0; y < px.height(); ++y)
    for (int x = shown - 1; x < px.width(); ++x) ASSERT_EQ(qAlpha(book.pixel(x, y)), 0) << x << "," << y;
  // Something whole stands on the shown part: it reaches near its edge.
  EXPECT_GT(qAlpha(book.pixel(shown - 8, px.height() / 2)), 200);
  // The list's place, 600 .. 2295 by 480 .. 2655 twips, is pale page.
  const QRect list(40, 32, 113, 145);
  for (int y = list.top(); y <= list.bottom(); y += 3)
    for (int x = list.left(); x <= list.right(); x += 3) {
      const QRgb c = book.pixel(x, y);
      ASSERT_EQ(qAlpha(c), 255) << x << "," << y;
      // The list's ink, near black, reads on it.
      ASSERT_GE(Contrast(c, qRgb(0x1E, 0x1E, 0x2A)), 7.0) << x << "," << y;
    }
}

}  // namespace
}  // namespace qm::test
