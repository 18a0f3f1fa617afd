#pragma once
// Where a script comes from: the file named on the command line, read a
// bounded line at a time.
#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <string>

namespace qm::driver {

// Far above any real command; a longer line is a damaged script.
constexpr size_t kMaxLineBytes = 4096;

enum class LineRead { Line, TooLong, End };

// The next line without its LF. A line longer than kMaxLineBytes is read to
// its end and dropped, never held: TooLong then, and `line` is cut short.
LineRead ReadLine(std::istream& in, std::string& line);

// Opens the script for reading; false when it cannot be read, a directory
// included (which would otherwise read as an empty script).
bool OpenScript(const std::string& path, std::ifstream& file);

}  // namespace qm::driver
