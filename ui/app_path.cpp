/*
 * Reads the /proc/self/exe link to find the executable's folder, and falls back to "." on error.
 */
#include "ui/app_path.h"

#include <filesystem>
#include <system_error>

namespace qm {

std::string ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace qm
