// Main-menu choice 1: the position whose file the other choices work on.
#include <array>

#include "text/numbers.h"
#include "console/prompt_line.h"
#include "kit/screen_helpers.h"
#include "season/positions.h"
#include "player/screens.h"

namespace player {

namespace {

constexpr std::array<const char*, kPositionCount> kChoices = {{
    " 1 - Selects the Pitcher position.",
    " 2 - Selects the Catcher position. ",
    " 3 - Selects the First Base position.",
    " 4 - Selects the Second Base position.",
    " 5 - Selects the Third Base position.",
    " 6 - Selects the Short Stop position.",
    " 7 - Selects the Left Fielder position.",
    " 8 - Selects the Center Fielder position.",
    " 9 - Selects the Right Fielder position.",
    " 10 - Selects the First Utility position.",
    " 11 - Selects the Second Utility position.",
    " 12 - Selects the Third Utility position.",
}};
constexpr int kFirstChoiceRow = 6, kChoiceColumn = 10;

}  // namespace

void SelectPosition(PlayerState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, " F I L E  S E L E C T I O N   M E N U ");
  kit::CenterText(con, 4, " Select one of the following numbers to designate Position played.");
  for (std::size_t i = 0; i < kChoices.size(); ++i)
    kit::WriteAt(con, kFirstChoiceRow + static_cast<int>(i), kChoiceColumn, kChoices[i]);
  con.MoveCursor(19, kChoiceColumn);
  con.SetCursor(true);
  // The prompt stands on the work area's last row: a refused answer is told so on the first row
  // below the frame.
  const double typed =
      console::RoundHalfEven(console::PromptNumber(con, " SELECT POSITION NUMBER:", kit::kMessageTop));
  // Outside 1 to 12 there is no position file: the current position stays open as it was.
  if (!(typed >= 1 && typed <= kPositionCount)) {
    kit::MessageAndWait(state.ui, "Position number must be 1 - 12");
    return;
  }
  const int position = static_cast<int>(typed);
  state.displayName = PositionNumbered(position).displayName;
  OpenPosition(state, position);
}

}  // namespace player
