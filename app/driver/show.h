#pragma once
// The line `show NAME` prints for one control.
#include <string>

#include "ui/control.h"

namespace qm::driver {

// A movie path as scripts see it: the program's folder as <dir>, every
// backslash as a slash, so expected output holds on any machine.
std::string ScriptMoviePath(const std::string& path, const std::string& appPath);

// NAME visible=V left=L top=T width=W height=H text="..." [items=[...]]
// [movie="..." playing=P]
std::string ShowLine(const Control& c, const std::string& appPath);

}  // namespace qm::driver
