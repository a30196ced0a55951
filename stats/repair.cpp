/*
 * Mends a season folder in three stages: plan, lock, write. Planning compares the loaded files
 * with what their game figures give and collects a Change for each file to rewrite, touching
 * nothing on disk. The locks for all planned changes are then taken before the first write, so a
 * file in use stops the run with the folder unchanged. Last, each change saves the previous bytes
 * beside the file, writes the new ones and reports its lines.
 */
#include "stats/repair.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/errors.h"
#include "console/file_lock.h"
#include "console/files.h"
#include "console/headless.h"
#include "stats/check.h"
#include "stats/data_folder.h"
#include "stats/delimited_files.h"
#include "stats/recompute.h"
#include "team/team_totals.h"

namespace stats {

namespace {

struct Change {
  // Points into the Season that Repair loaded, which must outlive the changes.
  const FoundFile* file = nullptr;
  console::Bytes before;  // the file as it is; nothing when absent
  std::function<void()> write;
  // Printed only once the write has succeeded.
  std::vector<std::string> lines;
  // Files whose locks the programs hold while they may write this one.
  std::vector<const FoundFile*> heldWith;
  // Those locks and the file's own, while the change is made.
  std::vector<console::FileLock> locks;
  // Kept apart from the other locks so that it can be released alone just before the write.
  std::optional<console::FileLock> ownLock;
};

// The team totals the game program would have built adding every game record in turn.
std::optional<team::TeamTotals> TotalsOfGames(const RecordFile& games) {
  // Starts from fresh totals, so no game records give the totals of an empty season; one game that
  // does not fit leaves no result at all.
  team::TeamTotals totals;
  for (int n = 1; n <= games.Count(); ++n) {
    const team::TotalsUpdate update = team::AddGameToTotals(totals, team::GameRecord(console::Bytes(games.Record(n))));
    if (update.outcome != team::TotalsOutcome::Fits) return std::nullopt;
    totals = update.totals;
  }
  return totals;
}

// True only when the file has exactly the expected number of lines and all of them carry these
// totals and the same fields as the first. One line that differs is enough to have the file
// rewritten.
bool TotalsFileHolds(const TextFile& file, const team::TeamTotals& totals) {
  if (!file.Readable()) return false;
  const std::vector<TotalsLine> lines = ReadTotalsLines(file.bytes);
  if (lines.size() != team::kTotalsLines) return false;
  for (const TotalsLine& line : lines)
    if (line.totals != totals || line.fields != lines[0].fields) return false;
  return true;
}

std::string RewrittenLine(const RecordFile& file, int records) {
  std::string line = fmt::format("{}: {} records recomputed", file.shown, records);
  if (!file.tail.empty()) line += fmt::format(", the partial record of {} bytes at its end dropped", file.tail.size());
  return line + fmt::format("; the previous version is {}{}", file.shown, kBeforeRepairSuffix);
}

// A change for a player or pitcher file that needs one; false when it cannot be mended.
bool PlanRecordFile(const RecordFile& file, const std::vector<Finding>& findings,
                    Recomputed (*recompute)(const console::Bytes&), std::vector<Change>& changes,
                    std::ostream& err) {
  if (findings.empty()) return true;
  // One finding that cannot be mended rules out the whole file: only those findings are reported,
  // and the file is not planned for rewriting.
  if (!Mendable(findings)) {
    for (const Finding& f : findings)
      if (!f.mendable) err << "dralstat: " << file.shown << " not repaired: " << FindingLine(f) << '\n';
    return false;
  }
  Change change;
  change.file = &file;
  // The tail is kept here so the saved version has all the bytes that were loaded; the
  // recomputation gets whole records only, which is how a partial record is dropped.
  change.before = file.records + file.tail;
  const console::Bytes after = recompute(file.records).records;
  const std::string path = file.path;
  // Captures copies, since the closure runs after this function has returned.
  change.write = [path, after] { console::ReplaceFileAtomically(path, after); };
  for (const Finding& f : findings) change.lines.push_back("mended " + FindingLine(f));
  change.lines.push_back(RewrittenLine(file, file.Count()));
  changes.push_back(std::move(change));
  return true;
}

bool PlanTeamTotals(const Season& season, std::vector<Change>& changes, std::ostream& err) {
  if (!season.games.Present() && !season.totals.Present()) return true;
  // An error on the totals file counts only when that file is present, because an absent one can
  // be built from the games.
  if (!season.games.error.empty() || (season.totals.Present() && !season.totals.error.empty())) {
    err << "dralstat: " << season.totals.shown << " not repaired: "
        << (season.games.error.empty() ? season.totals.shown + ": " + season.totals.error
                                       : season.games.shown + ": " + season.games.error)
        << '\n';
    return false;
  }
  const std::optional<team::TeamTotals> totals = TotalsOfGames(season.games);
  if (!totals) {
    err << "dralstat: " << season.totals.shown << " not repaired: the sums of the game records of "
        << season.games.shown << " leave the range of the totals\n";
    return false;
  }
  // Totals that already agree are left alone, so no previous version is saved for them.
  if (TotalsFileHolds(season.totals, *totals)) return true;
  Change change;
  change.file = &season.totals;
  change.before = season.totals.bytes;
  // Holds the games file too, so that programs respecting its lock cannot add a game while totals
  // summed from it are written.
  if (season.games.Present()) change.heldWith.push_back(&season.games);
  const std::string folder = season.folder;
  const team::TeamTotals written = *totals;
  change.write = [folder, written] {
    // The game program's own writer, on a console that has no screen or keyboard to use.
    console::HeadlessBackend backend;
    console::CapturedPrinter printer;
    console::Console con(backend, printer, folder);
    team::WriteTotalsFile(con, written);
  };
  change.lines.push_back(fmt::format("{}: rewritten from the {} game records of {}{}", season.totals.shown,
                                     season.games.Count(), season.games.shown,
                                     season.totals.Present() ? fmt::format("; the previous version is {}{}",
                                                                           season.totals.shown, kBeforeRepairSuffix)
                                                             : std::string()));
  changes.push_back(std::move(change));
  return true;
}

// Takes the lock of every file the changes touch, as the programs take them; false, naming
// the file, when a program holds one.
bool TakeLock(const std::string& folder, const FoundFile& file, std::optional<console::FileLock>& lock,
              std::ostream& err) {
  // Only a lock held elsewhere is a refusal; after another outcome the lock may be empty, which is
  // why the caller tests it before storing it.
  if (console::FileLock::TryTake(folder, file.shown, lock) != console::FileLock::Outcome::HeldElsewhere) return true;
  err << "dralstat: " << file.shown << " is in use by a program; nothing was repaired\n";
  return false;
}

// On failure the locks already taken stay with the changes and go when the caller drops them.
bool TakeLocks(const std::string& folder, std::vector<Change>& changes, std::ostream& err) {
  for (Change& change : changes) {
    for (const FoundFile* file : change.heldWith) {
      std::optional<console::FileLock> lock;
      if (!TakeLock(folder, *file, lock, err)) return false;
      if (lock) change.locks.push_back(std::move(*lock));
    }
    if (!TakeLock(folder, *change.file, change.ownLock, err)) return false;
  }
  return true;
}

}  // namespace

int Repair(const std::string& folder, bool teamTotals, std::ostream& out, std::ostream& err) {
  const Season season = LoadSeason(folder);
  std::vector<Change> changes;
  // The &= below still evaluates its right side after a failure, so one file that cannot be mended
  // does not keep the others from being planned and repaired; the exit status is 1 all the same.
  bool mendable = true;
  for (const RecordFile& file : season.positions)
    mendable &= PlanRecordFile(file, CheckPositionFile(file), RecomputePlayerRecords, changes, err);
  for (const RecordFile& file : season.pitchers)
    mendable &= PlanRecordFile(file, CheckPitcherFile(file), RecomputePitcherRecords, changes, err);
  if (teamTotals) mendable &= PlanTeamTotals(season, changes, err);

  if (!TakeLocks(folder, changes, err)) return 1;
  for (Change& change : changes) {
    try {
      // The previous version is saved first: if that throws, the write is not reached and the file
      // stays as it was. An absent file has nothing to save.
      if (change.file->Present())
        console::ReplaceFileAtomically(change.file->path + kBeforeRepairSuffix, change.before);
      // The totals are written through the file table, which takes their lock itself.
      if (change.file == &season.totals) change.ownLock.reset();
      change.write();
    } catch (const console::BasicError& e) {
      // The first error ends the run. Changes already made stay in place, and later ones are not
      // tried.
      err << "dralstat: " << change.file->shown << " not repaired: " << console::ErrorText(e.number) << '\n';
      return 1;
    }
    for (const std::string& line : change.lines) out << line << '\n';
  }
  // Needs both conditions: a file that could not be mended adds no change, yet the folder is not
  // in order.
  if (changes.empty() && mendable) out << "Nothing to repair: every file agrees with its game figures.\n";
  return mendable ? 0 : 1;
}

}  // namespace stats
