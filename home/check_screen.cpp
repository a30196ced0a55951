// Main-menu choice 7: the season's files checked as dralstat check checks them; what repair
// can mend shown before it is done, and done after Y.
#include <sstream>

#include "console/key_codes.h"
#include "home/notices.h"
#include "home/screens.h"
#include "home/scroll_view.h"
#include "home/season_report.h"
#include "kit/screen_helpers.h"
#include "dralstat/commands.h"
#include "season/data_folder.h"
#include "season/repair.h"

namespace home {

namespace {

namespace keys = console::keys;

// The lines of a command's output, each wrapped to the work area, what follows a cut indented.
void AddLines(std::vector<console::Bytes>& lines, const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The ten characters cut are the length of "dralstat: "; a line without that prefix goes in
    // whole.
    if (line.starts_with("dralstat: ")) line = line.substr(10);
    bool first = true;
    // The 75 columns and an indent of at most three make 78, as much as a scroll view shows of a
    // line. Wrapped counts UTF-8 bytes, and Cp437Text never gives more characters than it is given
    // bytes, so the conversion cannot make a line too wide.
    for (const std::string& part : Wrapped(line, 75)) {
      lines.push_back(Cp437Text((first ? " " : "   ") + part));
      first = false;
    }
    // Wrapped gives no part at all for an empty line, so the blank row has to be added here.
    if (line.empty()) lines.emplace_back();
  }
}

// Shows the lines with the prompts of rows 21 and 23 until a key the caller takes: one of
// `answers`, or Esc.
console::Bytes ViewLines(HomeState& state, const char* title, std::vector<console::Bytes> lines,
                         const std::string& prompt, const std::vector<console::Bytes>& answers) {
  console::Console& con = state.con();
  ScrollView view;
  view.lines = std::move(lines);
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, title);
  for (;;) {
    DrawScrollView(con, view);
    kit::ClearRows(con, kit::kMessageTop, kit::kMessageBottom, 1, 80);
    if (!prompt.empty()) kit::CenterText(con, 21, prompt);
    // The moving keys are named only when there is something to scroll: with the view's 16 rows,
    // from 17 lines on.
    if (static_cast<int>(view.lines.size()) > view.rows) kit::CenterText(con, 22, "<Up> <Down> <PgUp> <PgDn> <Home> <End>");
    kit::CenterText(con, 23, "Press <Esc> to return to the Main Menu");
    kit::WaitKeyWithClock(state.ui);
    const console::Bytes key = state.ui.LastKey;
    // Esc is returned without being listed in `answers`, so a caller must compare the result with
    // the answer it acts on and take anything else as a no.
    if (key == keys::kEsc) return key;
    for (const console::Bytes& answer : answers)
      if (key == answer) return key;
    // A moving key changes the view and the next pass redraws it; a key that is neither an answer
    // nor a move only beeps.
    if (!ScrollByKey(view, key)) con.Beep();
  }
}

// Lists the plan's changes and what stays unmended, and carries out that same plan only after Y.
// `refused` is the text the planner wrote while it made the plan; it joins the plan's own list of
// what is left, under one heading that is omitted when both are empty.
void RepairFiles(HomeState& state, stats::RepairPlan& plan, const std::string& refused) {
  std::vector<console::Bytes> lines;
  AddLines(lines, "Repair will make these changes:");
  std::string planned;
  for (const std::string& line : stats::PlannedChanges(plan)) planned += "  " + line + "\n";
  AddLines(lines, planned);
  // What it cannot mend is said before the answer, not only after.
  std::string left;
  for (const std::string& line : stats::LeftAsTheyAre(plan)) left += "  " + line + "\n";
  if (!left.empty() || !refused.empty()) {
    lines.emplace_back();
    AddLines(lines, "and will leave, as it cannot mend them:");
    AddLines(lines, left);
    AddLines(lines, refused);
  }
  const console::Bytes answer = ViewLines(state, "R E P A I R   T H E   F I L E S", lines,
                                          "Make these changes?  Press Y to repair, N to leave the files as they are",
                                          {"Y", "N"});
  // ViewLines returns only Y, N or Esc here, so this one test covers both ways of declining,
  // before CarryOut is reached.
  if (answer != "Y") return;
  ShowWorking(state.ui, "Repairing the season's files...");
  // The command's output is caught in strings, to be wrapped and shown in the work area; the lines
  // of `out` come first, then those of `err`, whatever order they were written in.
  std::ostringstream out, err;
  stats::Streams streams{out, err};
  const bool mended = stats::CarryOut(plan, streams) == 0;
  std::vector<console::Bytes> done;
  AddLines(done, out.str());
  AddLines(done, err.str());
  kit::ClearWorkArea(state.con());
  ScrollView view;
  view.lines = done;
  DrawScrollView(state.con(), view);
  kit::MessageAndWait(state.ui, mended ? "Repaired: the files now pass the check" : "Not all is mended: see above");
}

}  // namespace

// Runs the check and shows its findings, and asks for a repair plan only if the check did not
// return 0. R hands that plan to RepairFiles, so the changes listed there are the ones carried
// out.
void CheckSeasonFiles(HomeState& state) {
  ShowWorking(state.ui, "Checking the season's files...");
  std::ostringstream out, err;
  stats::Streams streams{out, err};
  std::vector<console::Bytes> lines;
  // With no file present the check is not run at all; the view then takes no answer but Esc.
  if (!stats::LoadSeason(state.Folder()).AnyPresent()) {
    AddLines(lines, "There are no data files in the data folder yet.");
    ViewLines(state, "C H E C K   T H E   F I L E S", lines, "", {});
    return;
  }
  const bool sound = stats::CheckCommand(state.Folder(), streams) == 0;
  AddLines(lines, out.str());
  // Stays null when the check finds nothing wrong, so the pointer is tested before each use of the
  // plan.
  stats::RepairPlanPtr plan;
  std::ostringstream refused;
  if (!sound) plan = stats::PlanRepair(state.Folder(), {true, false}, refused);
  const bool mendable = plan && !stats::PlannedChanges(*plan).empty();
  const char* prompt = sound ? "" : mendable ? "<R> Repair what can be mended: see what will change first"
                                             : "Repair cannot mend what is named here";
  // R is an answer only while the prompt offers it; otherwise the list is empty and the key just
  // beeps.
  const console::Bytes answer =
      ViewLines(state, "C H E C K   T H E   F I L E S", lines, prompt,
                mendable ? std::vector<console::Bytes>{"R"} : std::vector<console::Bytes>{});
  if (answer == "R" && mendable) RepairFiles(state, *plan, refused.str());
}

}  // namespace home
