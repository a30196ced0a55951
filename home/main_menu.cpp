#include <array>

#include "home/home_state.h"
#include "home/screens.h"
#include "home/season_lines.h"
#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "season/data_folder.h"
#include "season/season_glance.h"
#include "season/season_stamp.h"

namespace home {

namespace {

void ToTeam(HomeState& state) { kit::TransferTo(state.ui, "DralGame"); }
void ToPlayers(HomeState& state) { kit::TransferTo(state.ui, "DralPlyr"); }
void ToPitchers(HomeState& state) { kit::TransferTo(state.ui, "DralPtch"); }

using Choice = kit::MenuChoice<HomeState>;

// The key, the row and the number in the text are separate values and must be changed together;
// the prompts that say 1 - 9 stand apart from this table.
constexpr std::array<Choice, 9> kChoices = {{
    {'1', 0, 10, "1 - Team Statistics (DralGame)", ToTeam},
    {'2', 0, 11, "2 - Player Statistics (DralPlyr)", ToPlayers},
    {'3', 0, 12, "3 - Pitcher Statistics (DralPtch)", ToPitchers},
    {'4', 0, 13, "4 - Season Report on the Screen", ShowSeasonReport},
    {'5', 0, 14, "5 - Print the Season Report", PrintSeasonReport},
    {'6', 0, 15, "6 - Write the Season Page and Spreadsheets", WritePageAndSheets},
    {'7', 0, 16, "7 - Check the Season's Files", CheckSeasonFiles},
    {'8', 0, 17, "8 - Back Up or Restore the Season", BackupOrRestore},
    {'9', 0, 18, "9 - Start a New Season", StartNewSeason},
}};

void Farewell(HomeState& state) {
  console::Console& con = state.con();
  con.CloseAll();
  con.ClearScreen();
  kit::CenterText(con, 12, " Thank you for using Sports Management ");
  kit::DrawTripleFrame(con, 10, 20, 14, 61);
  kit::Delay(con, 2);
  con.ClearScreen();
  con.MoveCursor(1, 1);
  con.EndProgram();
}

// Esc on the menu asks first: one press too many must not end the session. Y leaves; N or
// Esc goes back to the menu as it was; other keys are no answer.
void AskThenLeave(HomeState& state) {
  console::Console& con = state.con();
  kit::CenterText(con, 22, "Leave Sports Management? (Y/N)");
  for (;;) {
    kit::WaitKeyWithClock(state.ui);
    const console::Bytes& key = state.ui.LastKey;
    if (key == "Y") Farewell(state);
    if (key == "N" || key == "\x1b") break;
    con.Beep();
  }
  kit::ClearRows(con, 22, 22, 1, 80);
}

void DrawTexts(HomeState& state) {
  console::Console& con = state.con();
  // The season is read once, and again only after its files have changed.
  stats::SeasonStamp stamp = stats::StampOf(state.Folder());
  if (!state.glance || state.glance->stamp != stamp) {
    stats::Season season = stats::LoadSeason(state.Folder());
    state.glance = HomeState::Glance{std::move(stamp), SeasonLines(stats::GlanceOf(season))};
  }
  const std::array<console::Bytes, 4>& lines = state.glance->lines;
  // Within the frame whatever the figures: a line is cut to the work area's 78 columns.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) kit::CenterText(con, 4 + static_cast<int>(i), lines[i].substr(0, 78));
  kit::CenterText(con, 8, " Press a Selection (1 - 9) or <Esc> to quit ");
  kit::CenterText(con, 19, kit::kVersionLine);
}

const kit::Menu<HomeState> kMenu{
    "M A I N   S P O R T S   M A N A G E M E N T", 20, kChoices, "Press 1 - 9  or <Esc>", DrawTexts,
    AskThenLeave};

}  // namespace

void MainMenu(HomeState& state) { kit::RunMenu(state.ui, state, kMenu); }

}  // namespace home
