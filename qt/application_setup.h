#pragma once
// What the program sets up in its application object before the window is
// made: the same in the game, its tests and its benchmarks.
#include <QProxyStyle>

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

// Sets the game's style, and reads the system's fonts on a pool thread
// while the window is being made (the menu bar needs them to lay itself
// out). Call once, after the application object is made.
void SetUpApplication();

}  // namespace qm
