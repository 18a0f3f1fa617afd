#pragma once
// The machine under the headless game: message boxes and waits for the player
// are answered by the script's next commands.
#include <optional>
#include <string>

#include "ui/platform.h"
#include "ui/random_source.h"

namespace qm::driver {

// What runs the script's commands for the platform.
class CommandHost {
 public:
  // Prints the box and runs commands until the player presses OK.
  virtual void RunMessageBox(const std::string& text) = 0;
  // Runs the script's next command, whatever it is.
  virtual void RunNextCommand() = 0;

 protected:
  ~CommandHost() = default;
};

class DriverPlatform : public Platform {
 public:
  DriverPlatform(CommandHost& host, std::string appPath)
      : host_(host), appPath_(std::move(appPath)) {
    random_.Randomize();
  }

  void MsgBox(const std::string& text) override { host_.RunMessageBox(text); }
  // Nothing arrives unless the game waits for it: the script is read only
  // when the player is waited for.
  void DoEvents() override {}
  void WaitEvents() override { host_.RunNextCommand(); }
  double Rnd() override { return random_.Next(); }
  void Randomize() override { random_.Randomize(); }
  std::string AppPath() override { return appPath_; }

  // Every draw returns r from now on; nullopt returns to the generator.
  void ForceRandom(std::optional<double> r) { random_.Force(r); }

 private:
  CommandHost& host_;
  std::string appPath_;
  RandomSource random_;
};

}  // namespace qm::driver
