#pragma once
#include <string>

namespace qm {
// The folder of the running executable (never the current directory).
std::string ExecutableFolder();
}  // namespace qm
