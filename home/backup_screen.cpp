// Main-menu choice 8: where the season and its backups are, the backups listed newest first, a
// new one made on B, the one chosen restored after Y or deleted after D and Y.
#include <fmt/format.h>

#include "console/key_codes.h"
#include "home/notices.h"
#include "home/screens.h"
#include "home/scroll_view.h"
#include "kit/screen_helpers.h"
#include "season/season_backups.h"

namespace home {

namespace {

namespace keys = console::keys;

constexpr int kListTop = 7, kListRows = 11;

// With a four-digit year the padded form is 19 characters (10 + 1 + 8), the width ListLine gives
// this column; a missing time gives an empty text.
std::string WhenText(const std::optional<console::LocalTime>& t) {
  if (!t) return "";
  return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}:{:02}", t->month, t->day, t->year, t->hour, t->minute, t->second);
}

std::string GamesText(int games) { return fmt::format("{} game{}", games, games == 1 ? "" : "s"); }

// A line of the list, within the work area: a backup that cannot be restored says so, and Enter
// on it shows why, the reason wrapped in full.
console::Bytes ListLine(const stats::BackupEntry& b) {
  if (!b.summary.problem.empty()) {
    const std::string line = fmt::format(" {}: cannot be restored: {}", b.name, b.summary.problem);
    return line.size() <= 78 ? line : fmt::format(" {}: cannot be restored (<Enter> says why)", b.name);
  }
  return fmt::format(" {:<19}  {:>11}   {}", WhenText(b.made), GamesText(b.summary.games), b.name);
}

void DrawList(HomeState& state, const std::vector<stats::BackupEntry>& backups, ScrollView& view) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "B A C K U P   A N D   R E S T O R E");
  const std::string folder = FolderPath(state.Folder());
  kit::CenterText(con, 4, "The season: " + Fitting(folder));
  kit::CenterText(con, 5, "Its backups: " + Fitting(folder + "/" + stats::kBackupFolder + "/"));
  if (backups.empty()) {
    kit::CenterText(con, 10, "There are no backups yet");
  } else {
    kit::CenterText(con, 6, fmt::format("{} backup{}, the newest first", backups.size(), backups.size() == 1 ? "" : "s"));
    DrawScrollView(con, view);
  }
  kit::CenterText(con, 21, backups.empty() ? "<B> Back up the season now"
                                           : "<B> Back up now   <Enter> Restore the one chosen   <D> Delete it");
  if (backups.size() > 1) kit::CenterText(con, 22, "<Up> <Down> <PgUp> <PgDn> <Home> <End> choose a backup");
  kit::CenterText(con, 23, "Press <Esc> to return to the Main Menu");
}

// The message to show over the list made anew, or "" when a refusal has been shown.
std::string BackUpNow(HomeState& state) {
  ShowWorking(state.ui, "Backing up the season...");
  const stats::SeasonOutcome outcome = stats::BackUpSeason(state.Folder(), state.con().Now());
  if (!outcome.Done()) {
    ShowRefusal(state.ui, "The season was not backed up:", outcome.refusal);
    return "";
  }
  return "Backed up into " + outcome.backup.substr(outcome.backup.rfind('/') + 1);
}

// Y answers yes; N or Esc no; any other key is not an answer.
bool AnsweredYes(HomeState& state) {
  for (;;) {
    kit::WaitKeyWithClock(state.ui);
    if (state.ui.LastKey == "Y") return true;
    if (state.ui.LastKey == "N" || state.ui.LastKey == keys::kEsc) return false;
  }
}

std::string DeleteChosen(HomeState& state, const stats::BackupEntry& b) {
  console::Console& con = state.con();
  kit::ClearRows(con, kit::kMessageTop, kit::kMessageBottom, 1, 80);
  kit::CenterText(con, 21, "Delete " + b.name + "?");
  kit::CenterText(con, 22, "A deleted backup cannot be restored.");
  kit::CenterText(con, 23, "Press Y to delete it, N or <Esc> to keep it");
  if (!AnsweredYes(state)) return "";
  const std::string refusal = stats::DeleteBackup(state.Folder(), b.name);
  if (!refusal.empty()) {
    ShowRefusal(state.ui, b.name + " was not deleted:", refusal, "Nothing was deleted");
    return "";
  }
  return "Deleted " + b.name;
}

// Y restores, N or Esc leaves the files as they are. A backup made of another folder says so
// first, with that folder and its date.
bool Confirmed(HomeState& state, const stats::BackupEntry& b) {
  console::Console& con = state.con();
  const std::string when = b.made ? " of " + WhenText(b.made) : " " + b.name;
  if (const std::string elsewhere = stats::MadeElsewhere(state.Folder(), b); !elsewhere.empty()) {
    kit::ClearWorkArea(con);
    kit::CenterText(con, 8, "This backup was made of another folder:");
    int row = 10;
    for (const std::string& line : Wrapped(elsewhere, 76))
      if (row <= 14) kit::CenterText(con, row++, line);
    kit::CenterText(con, row + 1, b.made ? "on " + WhenText(b.made) + "." : "(" + b.name + ")");
    kit::CenterText(con, row + 3, "Restoring it puts that folder's season in place of this one's:");
    kit::CenterText(con, row + 4, Fitting(FolderPath(state.Folder()), 76));
  }
  kit::ClearRows(con, kit::kMessageTop, kit::kMessageBottom, 1, 80);
  kit::CenterText(con, 21, "Restore the backup" + when + " (" + GamesText(b.summary.games) + ")?");
  kit::CenterText(con, 22, "The files as they are now are backed up first.");
  kit::CenterText(con, 23, "Press Y to restore it, N or <Esc> to leave the files as they are");
  return AnsweredYes(state);
}

std::string RestoreChosen(HomeState& state, const stats::BackupEntry& b) {
  if (!b.summary.problem.empty()) {
    ShowRefusal(state.ui, b.name + " cannot be restored:", b.summary.problem);
    return "";
  }
  if (!Confirmed(state, b)) return "";
  ShowWorking(state.ui, "Restoring the season...");
  const stats::SeasonOutcome outcome = stats::RestoreSeason(state.Folder(), b.path, state.con().Now());
  if (!outcome.Done()) {
    ShowRefusal(state.ui, b.name + " was not restored:", outcome.refusal);
    return "";
  }
  return outcome.backup.empty() ? "Restored"
                                : "Restored; old files in " + outcome.backup.substr(outcome.backup.rfind('/') + 1);
}

}  // namespace

void BackupOrRestore(HomeState& state) {
  ScrollView view;
  view.top = kListTop;
  view.rows = kListRows;
  view.choosing = true;
  // What the last action did, told over the list as it is after it.
  std::string done;
  for (;;) {
    const std::vector<stats::BackupEntry> backups = stats::ListBackups(state.Folder());
    view.lines.clear();
    for (const stats::BackupEntry& b : backups) view.lines.push_back(ListLine(b));
    view.chosen = std::clamp(view.chosen, 0, std::max(0, static_cast<int>(backups.size()) - 1));
    ScrollTo(view, view.first);
    DrawList(state, backups, view);
    if (!done.empty()) {
      kit::MessageAndWait(state.ui, done);
      done.clear();
      DrawList(state, backups, view);
    }
    for (;;) {
      kit::WaitKeyWithClock(state.ui);
      const console::Bytes& key = state.ui.LastKey;
      if (key == keys::kEsc) return;
      if (ScrollByKey(view, key)) {
        DrawScrollView(state.con(), view);
        continue;
      }
      if (key == "B") {
        done = BackUpNow(state);
        view.chosen = 0;
        view.first = 0;
        break;
      }
      if (key == keys::kEnter && !backups.empty()) {
        done = RestoreChosen(state, backups[static_cast<std::size_t>(view.chosen)]);
        break;
      }
      if (key == "D" && !backups.empty()) {
        done = DeleteChosen(state, backups[static_cast<std::size_t>(view.chosen)]);
        break;
      }
      kit::MessageAndWait(state.ui, backups.empty() ? "Press <B> or <Esc>" : "Press <B>, <Enter>, <D>, the arrows or <Esc>");
      DrawList(state, backups, view);
    }
  }
}

}  // namespace home
