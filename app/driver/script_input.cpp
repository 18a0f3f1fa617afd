/*
 * Reads a script byte by byte into bounded lines, and opens the file in binary mode so CR bytes
 * reach ParseLine, which strips them.
 */
#include "app/driver/script_input.h"

#include <filesystem>
#include <istream>

namespace qm::driver {

LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  bool any = false, tooLong = false;
  char ch = 0;
  while (in.get(ch)) {
    any = true;
    if (ch == '\n') break;
    if (line.size() < kMaxLineBytes)
      line.push_back(ch);
    else
      tooLong = true;
  }
  // A last line without LF still counts as a line; End comes only when nothing was read.
  if (!any) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

bool OpenScript(const std::string& path, std::ifstream& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  file.open(path, std::ios::binary);
  return static_cast<bool>(file);
}

}  // namespace qm::driver
