// Main-menu choice 9: the season backed up and its files emptied, once the word NEW is typed.
#include <optional>

#include "console/key_codes.h"
#include "home/notices.h"
#include "home/screens.h"
#include "kit/screen_helpers.h"
#include "season/season_archive.h"
#include "season/season_backups.h"
#include "season/season_size.h"

namespace home {

namespace {

// The prompt written from column 9 is 51 characters long and ends in column 59, so the answer
// starts at 61 after one blank; a change to the prompt's wording must move the column too.
constexpr int kAnswerRow = 14, kAnswerColumn = 61;

void DrawExplanation(console::Console& con, const std::string& folder) {
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "S T A R T   A   N E W   S E A S O N");
  kit::CenterText(con, 5, "This season holds " + stats::SizeText(stats::SizeOf(folder)) + ".");
  kit::CenterText(con, 6, "A new season begins with empty files:");
  kit::WriteAt(con, 8, 9, "- the season as it is now is backed up into backups/ first;");
  kit::WriteAt(con, 9, 9, "- the games and the team totals start again from nothing;");
  kit::WriteAt(con, 10, 9, "- every player's and pitcher's games are emptied;");
  kit::WriteAt(con, 11, 9, "- the pitchers' names are kept.");
  // The 21 characters before the path and the 56 left to it make 77, within the 78 columns of the
  // work area.
  kit::CenterText(con, 12, "The backup goes into " + Fitting(FolderPath(folder) + "/" + stats::kBackupFolder + "/", 56));
  kit::WriteAt(con, kAnswerRow, 9, "Type NEW and press <Enter> to start the new season:");
  kit::CenterText(con, 23, "Press <Esc> to return to the Main Menu with nothing changed");
}

// The word typed into the answer's place, shown reversed as it is typed (at most four letters,
// Backspace taking one back); nullopt for Esc.
std::optional<console::Bytes> TypedWord(kit::Ui& ui) {
  console::Bytes word;
  for (;;) {
    ui.con.SetColors(0, 7);
    ui.con.MoveCursor(kAnswerRow, kAnswerColumn);
    // The blanks wipe a letter just taken back. The word must never exceed four letters, or the
    // unsigned subtraction would wrap round to a huge count. The fourth place lets "NEWS" be typed
    // and refused, not cut short to "NEW".
    ui.con.WriteText(word + std::string(4 - word.size(), ' '));
    ui.con.SetColors(7, 0);
    kit::WaitKeyWithClock(ui);
    const console::Bytes& key = ui.LastKey;
    if (key == console::keys::kEsc) return std::nullopt;
    if (key == console::keys::kEnter) return word;
    // Some terminals send DEL (7F) for the Backspace key, so both are taken; on an empty word the
    // key does nothing.
    if (key == console::keys::kBackspace || key == "\x7f") {
      if (!word.empty()) word.pop_back();
    } else if (key.size() == 1 && key[0] > ' ' && key[0] < '\x7f' && word.size() < 4) {
      word += key;
    } else {
      ui.con.Beep();
    }
  }
}

}  // namespace

// Nothing is touched until the typed word matches: Esc returns silently, any other word gets a
// message, and only then is the season library called.
void StartNewSeason(HomeState& state) {
  console::Console& con = state.con();
  DrawExplanation(con, state.Folder());
  const std::optional<console::Bytes> typed = TypedWord(state.ui);
  if (!typed) return;
  // The comparison is exact, so "new" in small letters or a bare Enter is refused as well.
  if (*typed != "NEW") {
    kit::MessageAndWait(state.ui, "Nothing was changed: type NEW to start a new season");
    return;
  }
  ShowWorking(state.ui, "Backing up the season and emptying its files...");
  const stats::SeasonOutcome outcome = stats::StartNewSeason(state.Folder(), con.Now());
  if (!outcome.Done()) {
    ShowRefusal(state.ui, "The new season was not started:", outcome.refusal);
    return;
  }
  // An empty `backup` means there is no backup to name. Otherwise the part after the last slash is
  // shown; without a slash, rfind's npos plus 1 is 0 and the whole text is kept.
  kit::MessageAndWait(state.ui, outcome.backup.empty()
                                    ? "A new season has begun"
                                    : "New season begun; old one in " +
                                          outcome.backup.substr(outcome.backup.rfind('/') + 1));
}

}  // namespace home
