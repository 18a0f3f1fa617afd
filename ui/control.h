#pragma once
// One control of the window, toolkit-free: what the game reads and writes and
// what a front end mirrors. Positions and sizes are twips on the parent.
#include <string>
#include <utility>
#include <vector>

namespace qm {

enum class ControlKind {
  Form,      // the main window
  Menu,      // a menu of the menu bar
  MenuItem,  // an item of a menu
  Panel,     // a picture control that holds other controls
  Picture,   // a picture control without children (cards, arrows)
  Label,
  TextBox,
  Button,
  ListBox,
  ComboBox,
  Movie,     // the movie-player stand-in
};

enum class Align { Left, Center };

// Colours as 0xRRGGBB; kDefaultColor leaves the toolkit's own.
constexpr unsigned kDefaultColor = 0xFFFFFFFFu;

// A control as the design declares it: its kind, first place and size
// (twips on the parent), caption, first visibility and its look, which no
// part of the game changes.
struct Design {
  ControlKind kind = ControlKind::Panel;
  double left = 0, top = 0, width = 0, height = 0;
  const char* text = "";
  bool visible = false;
  double font = 8.25;
  bool bold = false;
  Align align = Align::Left;
  bool transparent = false;
  bool border = true;
  bool readOnly = false;
  bool multiLine = false;
  bool scrollBar = false;
  unsigned fore = kDefaultColor;
  unsigned back = kDefaultColor;
  int picW = 0, picH = 0;
  const char* const* items = nullptr;  // null-terminated
};

struct Control {
  std::string Name;
  int Index = -1;   // member of a control array, else -1
  int Number = -1;  // its place among the window's controls; -1 outside a window
  qm::Design Design;  // as declared; the fields below start from it
  Control* Parent = nullptr;
  std::vector<Control*> Children;  // stacking order, topmost first

  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text;                // caption or text
  std::vector<std::string> Items;  // list and combo boxes

  // A picture loaded from a file (cards); empty for pictures the program draws.
  std::string Picture;

  // Movie controls.
  std::string Movie;
  int FrameNum = 0;
  bool Playing = false;

  // Setting the movie loads it and plays it from its first frame.
  void SetMovie(std::string path) {
    Movie = std::move(path);
    FrameNum = 1;
    Playing = true;
  }

  // The control and every panel holding it are visible.
  bool ShownOnScreen() const {
    for (const Control* c = this; c != nullptr; c = c->Parent)
      if (!c->Visible) return false;
    return true;
  }

  // Display name: "Card[17]" for a member of a control array.
  std::string FullName() const {
    return Index < 0 ? Name : Name + "[" + std::to_string(Index) + "]";
  }
};

}  // namespace qm
