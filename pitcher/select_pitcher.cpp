// Main-menu choice 2: the pitcher whose file the entry form and the browser work on.
#include "console/prompt_line.h"
#include "kit/screen_helpers.h"
#include "pitcher/name_lines.h"
#include "season/pitcher_names.h"
#include "pitcher/screens.h"

namespace pitcher {

void SelectPitcherFile(PitcherState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, " F I L E  S E L E C T I O N   M E N U ");
  kit::CenterText(con, 4, " Use one of the following to select the pitcher's files.");
  kit::CenterText(con, 5, " Press one number to select pitcher then go to Main Menu Item # 3");
  ShowPitcherNames(con, ReadPitcherNames(con));
  con.MoveCursor(14, 20);
  const console::Bytes answer = console::PromptLine(con, "Number of pitcher selected is: ");
  // Anything but one of the six numbers keeps the pitcher selected before and its open file.
  if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '0' + kPitcherCount)
    OpenPitcherFile(state, answer[0] - '0');
}

}  // namespace pitcher
