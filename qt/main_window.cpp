#include "qt/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "qt/art/art_table.h"
#include "qt/art/type_faces.h"

namespace qm {

namespace {

QIcon WindowIcon() {
  QIcon icon;
  for (int px : {16, 24, 32, 48, 64, 128})
    icon.addPixmap(QPixmap::fromImage(art::PaintWindowIcon(QSize(px, px))));
  return icon;
}

}  // namespace

MainWindow::MainWindow(Game& game, QtPlatform& platform, QWidget* parent)
    : QMainWindow(parent), game_(game), bridge_(game), ctx_{bridge_, {}} {
  setWindowTitle(QString::fromStdString(game.w.Form1.Text));

  board_ = new BoardView(game, ctx_, this);
  setCentralWidget(board_);
  drag_ = new DragController(bridge_, *board_);
  ctx_.beginDrag = [this](Control& source, QPointF global) { drag_->Begin(source, global); };

  bridge_.SetSync([this] { SyncAll(); });
  // Message boxes write as the window's own small text does.
  platform.Attach(game, this, [this] { SyncAll(); },
                  [this] { return art::ControlFont(mirror().scale().FontPx(8.25)); });
  platform.CountEventsWith([this] { return bridge_.Raised(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::Start() {
  StartUp(game_);
  // Without a window manager to maximise it, the window still takes the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  // The menu bar's first question to the session bus may take a while to
  // answer (see ApplicationSetup): the window system's window is made first.
  create();
  windowHandle()->installEventFilter(this);
  BuildMenus();
  SyncAll();
  showMaximized();
}

void MainWindow::BuildMenus() {
  for (Control* m : game_.w.Form1.Children) {
    if (m->Design.kind != ControlKind::Menu) continue;
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(m->Text));
    menus_.emplace_back(m, menu->menuAction());
    for (Control* item : m->Children) {
      QAction* a = menu->addAction(QString::fromStdString(item->Text));
      menus_.emplace_back(item, a);
      connect(a, &QAction::triggered, this, [this, item] { bridge_.Raise(*item, EventKind::Click); });
    }
  }
}

void MainWindow::SyncMenus() {
  for (auto& [c, action] : menus_) {
    if (action->isVisible() != c->Visible) action->setVisible(c->Visible);
    const QString text = QString::fromStdString(c->Text);
    if (action->text() != text) action->setText(text);
  }
}

void MainWindow::SyncAll() {
  board_->mirror().Sync();
  SyncMenus();
  if (game_.Closed && isVisible() && !closeQueued_) {
    // Closed by the game (its Exit): close the window once the handler is done.
    closeQueued_ = true;
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  // The icon is drawn once the first frame is on the screen (painted as
  // this expose is handled): drawn before, its six sizes would hold that
  // frame back.
  if (watched == windowHandle() && e->type() == QEvent::Expose && !iconQueued_) {
    iconQueued_ = true;
    watched->removeEventFilter(this);
    QMetaObject::invokeMethod(this, [this] { setWindowIcon(WindowIcon()); }, Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!game_.Closed) {
    const bool closed = RequestClose(game_);
    SyncAll();
    if (!closed) {
      e->ignore();
      return;
    }
  }
  e->accept();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !isVisible()) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  // Un-maximised by the player: back to the screen's size. A window manager
  // that never maximised it is not fought.
  const auto* change = static_cast<QWindowStateChangeEvent*>(e);
  if (change->oldState() & Qt::WindowMaximized) QTimer::singleShot(0, this, &QWidget::showMaximized);
}

}  // namespace qm
