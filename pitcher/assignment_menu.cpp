// Main-menu choice 1: the six pitcher names typed in, or shown as "DralPtch.seq" holds them.
#include <array>
#include <vector>

#include "console/prompt_line.h"
#include "kit/screen_helpers.h"
#include "pitcher/name_lines.h"
#include "season/pitcher_names.h"
#include "pitcher/screens.h"

namespace pitcher {

namespace {

struct NamePrompt {
  int row;
  const char* prompt;
};

constexpr std::array<NamePrompt, kPitcherCount> kNamePrompts = {{
    {6, " 1 - Pitcher # 1 name: "},
    {7, " 2 - Pitcher # 2 name: "},
    {8, " 3 - Pitcher # 3 name: "},
    {9, " 4 - Pitcher # 4 name: "},
    {10, " 5 - Pitcher # 5 name: "},
    {11, " 6 - Pitcher # 6 name: "},
}};

// All six are asked; an empty line is an empty name. A name with a comma or a double quote is
// asked again, unless typed inside quotes, so that every name reads back as one field.
void EnterNames(PitcherState& state) {
  console::Console& con = state.con();
  // One copy of the program at a time changes the names: another is told they are in use.
  con.HoldFile(kNamesFileName);
  struct Release {
    console::Console& con;
    ~Release() { con.ReleaseFile(kNamesFileName); }
  } release{con};
  kit::ClearWorkArea(con);
  std::vector<console::Bytes> names;
  for (const NamePrompt& p : kNamePrompts) {
    con.MoveCursor(p.row, 20);
    names.push_back(console::PromptLine(con, p.prompt, console::PromptKind::Field));
  }
  WritePitcherNames(con, names);
}

void DisplayNames(PitcherState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, " D I S P L A Y  P I T C H E R  N U M B E R S ");
  ShowPitcherNames(con, ReadPitcherNames(con));
  kit::WaitKeyWithClock(state.ui);
}

}  // namespace

void PitcherAssignmentMenu(PitcherState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "P I T C H E R  A S S I G N M E N T  M E N U");
  kit::CenterText(con, 4, " Use one of the following to select the pitcher's files.");
  kit::WriteAt(con, 6, 20, " 1 - Select number assignments for pitchers.");
  kit::WriteAt(con, 7, 20, " 2 - Display number assignments. ");
  kit::WaitKeyWithClock(state.ui);
  if (state.ui.LastKey == "1") {
    EnterNames(state);
  } else if (state.ui.LastKey == "2") {
    DisplayNames(state);
  }
}

}  // namespace pitcher
