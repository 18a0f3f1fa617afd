// The game's style draws exactly as Qt's Fusion does, the menu bar's
// overflow icon included, though that icon is read only when first asked for.
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "qt/application_setup.h"

namespace qm::test {
namespace {

// Both pixmaps are converted to one fixed format, so that the comparisons below compare pixels
// rather than how each pixmap happened to be stored.
QImage Flat(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// One parameter set: a standard pixmap, its side in logical pixels, the device pixel ratio to draw
// it at and the icon mode; `name` also names the test instance.
struct IconCase {
  const char* name;
  QStyle::StandardPixmap which;
  int size;
  qreal ratio;
  QIcon::Mode mode;
};

// Lets GoogleTest print a failing case by its name rather than as raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class OverflowIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(OverflowIconTest, MatchesFusionsOwn) {
  const IconCase c = GetParam();
  GameStyle game;
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  // The GameStyle is new, so this call is its first request for the icon; Fusion's icon from a
  // separate style object is the reference.
  const QIcon late = game.standardIcon(c.which), own = fusion->standardIcon(c.which);
  const QSize size(c.size, c.size);
  EXPECT_FALSE(late.isNull());
  EXPECT_EQ(late.availableSizes(c.mode), own.availableSizes(c.mode));
  EXPECT_EQ(late.actualSize(size, c.mode), own.actualSize(size, c.mode));
  const QPixmap a = late.pixmap(size, c.ratio, c.mode), b = own.pixmap(size, c.ratio, c.mode);
  EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
  EXPECT_EQ(Flat(a), Flat(b));
  // Painted into a box larger than the icon, as a tool button lays it.
  auto painted = [&](const QIcon& icon) {
    // The image is sized in device pixels: for the 12-pixel case at 1.25, the 19 by 17 box becomes
    // 24 by 21 after rounding.
    QImage img(QSize(c.size + 7, c.size + 5) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(c.ratio);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The box is 7 wider and 5 taller than the icon, so centring leaves uneven margins that both
    // icons must handle alike.
    icon.paint(&p, QRect(0, 0, c.size + 7, c.size + 5), Qt::AlignCenter, c.mode);
    return img;
  };
  EXPECT_EQ(painted(late), painted(own));
}

// The name generator turns each case's name into its test name, so every name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    SizesRatiosModes, OverflowIconTest,
    ::testing::Values(
        IconCase{"Across16", QStyle::SP_ToolBarHorizontalExtensionButton, 16, 1, QIcon::Normal},
        IconCase{"Across12AtOneAndAQuarter", QStyle::SP_ToolBarHorizontalExtensionButton, 12, 1.25, QIcon::Normal},
        IconCase{"Across20AtOneAndAHalfDisabled", QStyle::SP_ToolBarHorizontalExtensionButton, 20, 1.5,
                 QIcon::Disabled},
        IconCase{"Across24AtTwiceActive", QStyle::SP_ToolBarHorizontalExtensionButton, 24, 2, QIcon::Active},
        IconCase{"Down8", QStyle::SP_ToolBarVerticalExtensionButton, 8, 1, QIcon::Normal},
        IconCase{"Down16AtOneAndThreeQuartersSelected", QStyle::SP_ToolBarVerticalExtensionButton, 16, 1.75,
                 QIcon::Selected},
        IconCase{"Down32AtThriceDisabled", QStyle::SP_ToolBarVerticalExtensionButton, 32, 3, QIcon::Disabled}),
    [](const ::testing::TestParamInfo<IconCase>& c) { return std::string(c.param.name); });

TEST(GameStyleTest, RightToLeftOverflowIconMatchesFusionsOwn) {
  GameStyle game;
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QStyleOption option;
  option.direction = Qt::RightToLeft;
  const QStyle::StandardPixmap which = QStyle::SP_ToolBarHorizontalExtensionButton;
  // The style option carries the direction; a 16-pixel pixmap is compared in that direction.
  const QImage late = Flat(game.standardIcon(which, &option).pixmap(16));
  EXPECT_EQ(late, Flat(fusion->standardIcon(which, &option).pixmap(16)));
  // The two directions differ, so the test above could tell them apart.
  EXPECT_NE(late, Flat(fusion->standardIcon(which).pixmap(16)));
}

// A panel of the kinds of widget the window uses, with a menu bar too
// narrow for its menus, so that its overflow button shows.
QImage DrawnWith(QStyle* style) {
  // The panel lives on the stack, and the widgets added through the layout become its children and
  // go with it.
  QWidget panel;
  panel.setStyle(style);
  auto* layout = new QVBoxLayout(&panel);
  auto* bar = new QMenuBar;
  for (const char* name : {"&File", "&Game", "&Deals", "&Spells", "&Kingdoms", "&Help"}) bar->addMenu(QString::fromLatin1(name));
  bar->setStyle(style);
  // Six menus in 100 pixels cannot fit on one row, so the bar must show its extension button.
  bar->setFixedSize(100, bar->sizeHint().height());  // one row, too short for the menus
  layout->addWidget(bar);
  layout->addWidget(new QPushButton(QStringLiteral("players1")));
  auto* list = new QListWidget;
  list->addItems({QStringLiteral("Earthquake"), QStringLiteral("Whirlwind")});
  layout->addWidget(list);
  auto* combo = new QComboBox;
  combo->addItem(QStringLiteral("Spring"));
  layout->addWidget(combo);
  // A widget's style does not pass to its children, so each child is given the style explicitly.
  for (QWidget* w : panel.findChildren<QWidget*>()) w->setStyle(style);
  panel.resize(120, 200);
  panel.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // The image is taken before the button check, so it is returned even when that check fails.
  const QImage drawn = panel.grab().toImage();
  const auto buttons = bar->findChildren<QToolButton*>();
  EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->isVisible(); }))
      << "the menus fit; the overflow button is not drawn";
  return drawn;
}

// Each style draws its own panel, and the two panels' pixels must match exactly.
TEST(GameStyleTest, DrawsTheWidgetsAsFusionDoes) {
  GameStyle game;
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QImage late = DrawnWith(&game), own = DrawnWith(fusion.get());
  ASSERT_FALSE(late.isNull());
  EXPECT_EQ(late, own);
}

}  // namespace
}  // namespace qm::test
