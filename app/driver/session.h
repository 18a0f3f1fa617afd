#pragma once
// One run of the driver: the headless game, the script it reads and what it
// prints. Commands run at the top level, or inside a wait of the game (a
// message box, a spell waiting for the player), exactly as events would.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/driver/command.h"
#include "app/driver/driver_platform.h"
#include "core/game.h"

namespace qm::driver {

class Session : private CommandHost {
 public:
  Session(std::istream& in, std::ostream& out, std::string appPath);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the whole script and prints "end", or "end waiting" when the input
  // ran out while the game waited for the player. Returns the exit status.
  int Run();

  // Reads and runs one top-level command; false at the end of the input.
  // Throws InputEnded when the input ends inside a wait of the game.
  bool Step();

  struct InputEnded {};

  Game& game() { return game_; }

 private:
  // CommandHost.
  void RunMessageBox(const std::string& text) override;
  void RunNextCommand() override;

  std::optional<Command> Next();
  void Execute(const Command& c);
  void Error(std::string_view reason);

  // Each returns the control the word names, or prints an error and gives null.
  Control* Named(std::string_view word);
  // As Named, and the player must be able to reach it.
  Control* Reachable(std::string_view word);
  // Whether (x, y) lies inside the control, else prints an error.
  bool Inside(const Control& c, double x, double y);
  // The words of a command that takes exactly n of them, or an error.
  std::optional<std::vector<std::string>> Words(const Command& c, size_t n);

  void Start(const Command& c);
  void Click(const Command& c);
  void Press(const Command& c);
  void Drop(const Command& c);
  void Fs(const Command& c);
  void Focus(const Command& c);
  void Type(const Command& c);
  void Select(const Command& c);
  void Ok(const Command& c);
  void Close(const Command& c);
  void Random(const Command& c);
  void Show(const Command& c);
  void Dump(const Command& c);

  struct Verb {
    std::string_view Name;
    void (Session::*Run)(const Command&);
    bool Action;    // acts on the window: refused once it has closed
    bool UnderBox;  // may run while a message box is up
  };
  static const Verb kVerbs[];

  std::istream& in_;
  std::ostream& out_;
  std::string appPath_;
  DriverPlatform platform_;
  Game game_;
  bool started_ = false;
  bool boxUp_ = false;
  bool okPressed_ = false;
};

}  // namespace qm::driver
