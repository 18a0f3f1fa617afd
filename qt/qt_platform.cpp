/*
 * Carries out the game's platform calls inside the Qt event loop: message boxes, running events,
 * waiting for events, random numbers and the program folder. Attach must come first, because only
 * then can the waits see the game close and sync the window. Each wait syncs the window before and
 * after events run. settled_ lets WaitEvents skip its leading sync when no game handler ran since
 * the last one.
 */
#include "qt/qt_platform.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "qt/box_input.h"
#include "ui/app_path.h"

namespace qm {

QtPlatform::QtPlatform(std::optional<std::string> folder)
    : folder_(folder ? std::move(*folder) : ExecutableFolder()) {
  random_.Randomize();
}

void QtPlatform::Attach(Game& game, QWidget* window, std::function<void()> sync,
                        std::function<QFont()> messageFont) {
  game_ = &game;
  window_ = window;
  sync_ = std::move(sync);
  messageFont_ = std::move(messageFont);
}

void QtPlatform::MsgBox(const std::string& text) {
  // Cleared so that the next WaitEvents syncs first, since the box's events may reach handlers.
  settled_ = false;
  Sync();
  if (Closed()) return;  // nobody left to read it
  QString body = QString::fromStdString(text);
  body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QMessageBox box(QMessageBox::NoIcon, QString(), body, QMessageBox::Ok, window_.data());
  if (messageFont_) box.setFont(messageFont_());
  box.setWindowModality(Qt::NonModal);  // a message box is modal by birth
  const OnlyTheBoxTakesInput modal(box);
  box.show();
  box.raise();
  box.activateWindow();
  // Our own modal loop, so that the box also goes when the window closes.
  while (box.isVisible() && !Closed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Sync();
}

void QtPlatform::DoEvents() {
  settled_ = false;
  Sync();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  Sync();
}

void QtPlatform::WaitEvents() {
  if (!settled_) Sync();
  if (Closed()) return;
  const unsigned long before = raised_ ? raised_() : 0;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // With no counter given this stays false, so every wait syncs. Example: the count is 5 before
  // and 5 after, so the wait settles and the next one skips its first sync.
  settled_ = raised_ && raised_() == before;
  if (!settled_) Sync();
}

}  // namespace qm
