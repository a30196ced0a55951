#include "pitcher/name_lines.h"

#include <array>
#include <string_view>

#include "kit/screen_helpers.h"
#include "season/season_files.h"

namespace pitcher {

namespace {

struct NameLine {
  int row;
  int column;
  const char* label;
};

constexpr std::array<NameLine, kPitcherCount> kNameLines = {{
    {7, 20, " Pitcher # 1 name is: "},
    {8, 20, " Pitcher # 2 name is: "},
    {9, 20, " Pitcher # 3 name is: "},
    {10, 20, " Pitcher # 4 name is: "},
    {11, 20, " Pitcher # 5 name is: "},
    {12, 20, " Pitcher # 6 name is: "},
}};

// The last column inside the main frame: a longer name is cut there rather than run over the
// frame's right side.
constexpr int kLastColumn = 79;

}  // namespace

void ShowPitcherNames(console::Console& con, const std::vector<console::Bytes>& names) {
  for (std::size_t n = 0; n < kNameLines.size(); ++n) {
    const NameLine& line = kNameLines[n];
    const std::string_view label = line.label;
    const std::size_t room = static_cast<std::size_t>(kLastColumn - line.column + 1) - label.size();
    const console::Bytes name = n < names.size() ? names[n].substr(0, room) : console::Bytes();
    kit::WriteAt(con, line.row, line.column, console::Bytes(label) + name);
  }
}

}  // namespace pitcher
