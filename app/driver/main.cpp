// quillmere-driver: the game headless, driven by a script of player actions
// read from the file named as the only argument, or from standard input.
#include <exception>
#include <fstream>
#include <iostream>

#include "app/driver/script_input.h"
#include "app/driver/session.h"
#include "ui/app_path.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: quillmere-driver [SCRIPT]\n";
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    if (!qm::driver::OpenScript(argv[1], file)) {
      std::cerr << "quillmere-driver: cannot read " << argv[1] << '\n';
      return 2;
    }
  }
  try {
    qm::driver::Session session(argc == 2 ? static_cast<std::istream&>(file) : std::cin, std::cout,
                                qm::ExecutableFolder());
    return session.Run();
  } catch (const std::exception& e) {
    // A fault of the game, not of the script.
    std::cout.flush();
    std::cerr << "quillmere-driver: the game failed: " << e.what() << '\n';
    return 1;
  }
}
