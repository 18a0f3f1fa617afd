#include "qt/application_setup.h"

#include <QApplication>
#if QUILLMERE_WITH_DBUS
#include <QDBusConnection>
#endif
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThreadPool>

#if QUILLMERE_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "qt/heap_trim.h"

namespace qm {

namespace {

// An icon of the style beneath, fetched the first time anything asks about it.
class LateStandardIcon : public QIconEngine {
 public:
  LateStandardIcon(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
      : style_(style), which_(which), direction_(direction) {}

  // Drawn as a picture icon draws itself, filling the rectangle it is given
  // (an icon's own paint would fit it in that rectangle again, a pixel smaller
  // where its proportions do not divide evenly).
  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = p->device() != nullptr ? p->device()->devicePixelRatio() : qApp->devicePixelRatio();
    p->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // Asked in device pixels; the icon is asked in its own.
    return Icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("LateStandardIcon"); }
  QIconEngine* clone() const override {
    auto* copy = new LateStandardIcon(style_, which_, direction_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  const QIcon& Icon() {
    if (icon_.isNull()) {
      QStyleOption option;
      option.direction = direction_;
      icon_ = style_->standardIcon(which_, &option);
    }
    return icon_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  Qt::LayoutDirection direction_;
  QIcon icon_;
};

}  // namespace

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon GameStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(which, option, widget);
  // Fusion reads the direction from the option, or else the application's.
  const Qt::LayoutDirection direction = option != nullptr ? option->direction : QGuiApplication::layoutDirection();
  return QIcon(new LateStandardIcon(baseStyle(), which, direction));
}

FontConfigAhead::FontConfigAhead() {
#if QUILLMERE_WITH_FONTCONFIG
  // The toolkit's font database begins with the same call, which then finds
  // the configuration read.
  thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigAhead::~FontConfigAhead() {
  if (thread_.joinable()) thread_.join();
}

ApplicationSetup::ApplicationSetup() {
  QApplication::setStyle(new GameStyle);
  // The heap's settings, before the first threads start.
  MapLargeBlocks();
  EndIdlePoolThreadsSoon();
  pool_.setExpiryTimeout(0);  // the threads end with their work, their caches with them
#if QUILLMERE_WITH_DBUS
  // The menu bar asks the session bus whether the desktop shows menus
  // itself. Connecting can take long (with no bus running, the bus library
  // tries to start one); the connection, made or failed, is the
  // application's, and is kept for the menu bar to find.
  pool_.start([] { QDBusConnection::sessionBus(); });
#endif
  // So is the font database, safe to fill from any thread; the window's
  // thread finds it filled, or waits for it.
  pool_.start([] {
    QFontDatabase::families();
    QFontMetricsF(QFont()).height();
  });
}

ApplicationSetup::~ApplicationSetup() { pool_.waitForDone(); }

}  // namespace qm
