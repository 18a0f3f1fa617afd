/*
 * Builds the line the show command prints for one control. Geometry and text come first, then
 * items for list and combo boxes, and the movie path and playing flag for movies.
 */
#include "app/driver/show.h"

#include <algorithm>

#include "app/driver/format.h"

namespace qm::driver {

std::string ScriptMoviePath(const std::string& path, const std::string& appPath) {
  std::string out = path;
  // The folder prefix is replaced only when the folder is non-empty. With folder "C:\Q" and path
  // "C:\Q\m\a.swf", the result is "<dir>/m/a.swf".
  if (!appPath.empty() && out.compare(0, appPath.size(), appPath) == 0)
    out.replace(0, appPath.size(), "<dir>");
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string ShowLine(const Control& c, const std::string& appPath) {
  std::string line = c.FullName();
  line += " visible=" + std::string(c.Visible ? "1" : "0");
  line += " left=" + FormatNumber(c.Left);
  line += " top=" + FormatNumber(c.Top);
  line += " width=" + FormatNumber(c.Width);
  line += " height=" + FormatNumber(c.Height);
  line += " text=" + Quote(c.Text);
  if (c.Design.kind == ControlKind::ListBox || c.Design.kind == ControlKind::ComboBox) {
    line += " items=[";
    for (size_t i = 0; i < c.Items.size(); ++i) {
      if (i > 0) line += ',';
      line += Quote(c.Items[i]);
    }
    line += ']';
  }
  if (c.Design.kind == ControlKind::Movie) {
    line += " movie=" + Quote(ScriptMoviePath(c.Movie, appPath));
    line += " playing=" + std::string(c.Playing ? "1" : "0");
  }
  return line;
}

}  // namespace qm::driver
