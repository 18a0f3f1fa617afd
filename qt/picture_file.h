#pragma once
// Reading a picture file from the program's folder without trusting what
// lies there: the path is taken as the bytes the system gave (a folder name
// need not be valid UTF-8), and only a regular file of a sane size is read,
// never a pipe, a device or a folder, which could block or never end.
#include <QByteArray>

#include <optional>
#include <string>

namespace qm {

// Larger than any card picture by far, small enough to read at once.
inline constexpr long long kMaxPictureFileBytes = 16LL * 1024 * 1024;

// The file's bytes; nothing when it is missing, not a regular file, empty or
// larger than kMaxPictureFileBytes.
std::optional<QByteArray> ReadPictureFile(const std::string& path);

}  // namespace qm
