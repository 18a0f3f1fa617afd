#pragma once
// What the program sets up in its application object before the window is
// made: the same in the game, its tests and its benchmarks.
#include <QProxyStyle>
#include <QThreadPool>

#include <thread>

namespace qm {

// Qt's Fusion, except that the menu bar's overflow button reads its icon
// from the file only when the button first needs it. Reading it starts up
// every image format plugin, a good part of start-up, for a button that
// shows only when the menus outgrow the window.
class GameStyle : public QProxyStyle {
  Q_OBJECT
 public:
  GameStyle();
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Reads the system's font configuration on a thread of its own. Without
// it, the window's first frame waits for that reading (through the font
// database, filled on ApplicationSetup's thread), and making the
// application object, which needs none of it, takes as long. Make one
// before the application object; it waits for its thread.
class FontConfigAhead {
 public:
  FontConfigAhead();
  ~FontConfigAhead();
  FontConfigAhead(const FontConfigAhead&) = delete;
  FontConfigAhead& operator=(const FontConfigAhead&) = delete;

 private:
  std::thread thread_;
};

// Sets the game's style, and connects to the session bus and reads the
// system's fonts on threads of its own while the window is being made (the
// menu bar needs both). Make one right after the application object, in the
// same scope, so that it goes first: it waits for that work, which needs
// the application.
class ApplicationSetup {
 public:
  ApplicationSetup();
  ~ApplicationSetup();

 private:
  QThreadPool pool_;
};

}  // namespace qm
