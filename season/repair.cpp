#include "season/repair.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "text/errors.h"
#include "os/file_lock.h"
#include "os/files.h"
#include "os/temporary_names.h"
#include "season/check.h"
#include "season/check_foreign.h"
#include "season/data_folder.h"
#include "season/delimited_files.h"
#include "season/field_text.h"
#include "season/recompute.h"
#include "season/season_files.h"
#include "season/team_totals.h"

namespace stats {

namespace {

struct Change {
  const FoundFile* file = nullptr;
  console::Bytes before;  // the file as it is; nothing when absent
  std::function<void()> write;
  std::vector<std::string> lines;  // the problems it mends, "mended ..."
  std::vector<std::string> toMend;  // the same before it is made, "will mend ..."
  std::string done;  // what it changes, "Catcher.Ran: 2 records recomputed"
  std::string planned;  // the same before it is made, "Catcher.Ran: 2 records will be recomputed"
  // Files whose locks the programs hold while they may write this one.
  std::vector<const FoundFile*> heldWith;
  // Those locks and the file's own, while the change is made.
  std::vector<console::FileLock> locks;
  std::optional<console::FileLock> ownLock;
};

bool AnyProblem(const std::vector<Finding>& findings) {
  for (const Finding& f : findings)
    if (f.problem) return true;
  return false;
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The line that says what a change did, and where the previous version is kept.
std::string ChangeLine(const Change& change, const std::string& keptAs) {
  if (keptAs.empty()) return change.done;
  return change.done + "; the previous version is " + NameOf(keptAs);
}

// The line that says, before it is made, what a change will do and where the previous
// version will be kept.
std::string PlannedLine(const Change& change, const std::string& keptAs) {
  if (keptAs.empty()) return change.planned;
  return change.planned + "; the previous version will be kept as " + NameOf(keptAs);
}

// The team totals the game program would have built adding every game record in turn.
std::optional<team::TeamTotals> TotalsOfGames(Season& season, RecordFile& games) {
  const OpenFile open(season, games);
  const GameSums sums = SumOfGames(games);
  if (sums.outside != 0) return std::nullopt;
  return sums.totals;
}

bool TotalsFileHolds(const TextFile& file, const team::TeamTotals& totals) {
  if (!file.Readable()) return false;
  const std::vector<TotalsLine> lines = ReadTotalsLines(file.bytes);
  if (lines.size() != team::kTotalsLines) return false;
  for (const TotalsLine& line : lines)
    if (line.totals != totals || line.fields != lines[0].fields) return false;
  return true;
}

// "Catcher.Ran: 2 records recomputed, 1 record that is not a player game record set aside
// (record 3), the partial record of 50 bytes at its end dropped"; before it is made, with "will
// be" before each of the changes.
std::string RewrittenLine(const RecordFile& file, const std::string& what, bool before) {
  const char* will = before ? "will be " : "";
  std::string line = fmt::format("{}: {}", file.shown, what);
  if (!file.foreign.empty()) {
    const std::size_t count = file.foreign.size();
    line += fmt::format(", {} record{} that {} not {}{} {}set aside (record{} {})", count, count == 1 ? "" : "s",
                        count == 1 ? "is" : "are", count == 1 ? "a " : "", std::string(KindOf(file).what) + (count == 1 ? "" : "s"),
                        will, count == 1 ? "" : "s", RecordRuns(file.foreign));
  }
  if (!file.tail.empty())
    line += fmt::format(", the partial record of {} bytes at its end {}dropped", file.tail.size(), will);
  return line;
}

// What records: "2 records" and what happens to them, done and before ("recomputed").
struct RecordsChanged {
  int records;
  const char* done;
};

Change RecordFileChange(const RecordFile& file, const std::vector<Finding>& findings, console::Bytes after,
                        const RecordsChanged& what) {
  Change change;
  change.file = &file;
  change.before = file.records + file.tail;
  const std::string path = file.path;
  change.write = [path, after = std::move(after)] { console::ReplaceFileAtomically(path, after); };
  // Records set aside are named where the change says so.
  for (const Finding& f : findings) {
    if (!f.problem || f.setAside) continue;
    change.lines.push_back("mended " + FindingLine(f));
    change.toMend.push_back("will mend " + FindingLine(f));
  }
  const char* records = what.records == 1 ? "record" : "records";
  change.done = RewrittenLine(file, fmt::format("{} {} {}", what.records, records, what.done), false);
  change.planned = RewrittenLine(file, fmt::format("{} {} will be {}", what.records, records, what.done), true);
  return change;
}

// A change for a player or pitcher file that needs one and can be mended: its records of its
// kind recomputed, the others set aside.
void PlanRunningFile(Season& season, RecordFile& file, RunningFile kind, const std::vector<Finding>& findings,
                     std::vector<Change>& changes) {
  if (!AnyProblem(findings) || !Mendable(findings)) return;
  const OpenFile open(season, file);
  Recomputed recomputed = Recompute(kind, OfKind(file).Records());
  if (recomputed.failedAt != 0) return;
  changes.push_back(RecordFileChange(file, findings, std::move(recomputed.records), {file.CountOfKind(), "recomputed"}));
}

// The game file loses a partial record at its end, as the program's next game would overwrite
// it, and the records that are not game records.
void PlanGameFile(Season& season, RecordFile& file, const std::vector<Finding>& findings, std::vector<Change>& changes) {
  if (!AnyProblem(findings) || !Mendable(findings)) return;
  const OpenFile open(season, file);
  if (file.tail.empty() && file.foreign.empty()) return;
  changes.push_back(RecordFileChange(file, findings, console::Bytes(OfKind(file).Records()), {file.CountOfKind(), "kept"}));
}

// "totalInnings 21 to 14, totalHits 9 to 6"; only the fields that change.
std::string TotalsChanges(const team::TeamTotals& before, const team::TeamTotals& after) {
  std::string text;
  for (int f = 0; f < team::kTotalFieldCount; ++f) {
    const auto i = static_cast<std::size_t>(f);
    std::string change;
    if (f == team::LastGameDate) {
      if (before.lastGameDate == after.lastGameDate) continue;
      change = fmt::format("\"{}\" to \"{}\"", ShownText(before.lastGameDate), ShownText(after.lastGameDate));
    } else {
      if (before.numbers[i] == after.numbers[i]) continue;
      change = fmt::format("{} to {}", before.numbers[i], after.numbers[i]);
    }
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {}", team::kTotalFieldNames[f], change);
  }
  return text;
}

// False when the totals are refused a rebuild (named on err). gameFindings: what the check
// finds about the game file.
bool PlanTeamTotals(Season& season, const RepairRequest& request, const std::vector<Finding>& gameFindings,
                    std::vector<Change>& changes, std::ostream& err) {
  if (!season.games.Present() && !season.totals.Present()) return true;
  if (!season.games.error.empty() || (season.totals.Present() && !season.totals.error.empty())) return true;
  const OpenFile open(season, season.games);
  for (const Finding& f : gameFindings)
    if (f.problem && !f.mendable) return true;  // not game records, or lost: named by the check after
  const std::optional<team::TeamTotals> totals = TotalsOfGames(season, season.games);
  if (!totals) {
    err << "dralstat: " << season.totals.shown << " not rebuilt: the sums of the game records of "
        << season.games.shown << " leave the range of the totals\n";
    return false;
  }
  if (TotalsFileHolds(season.totals, *totals)) return true;
  const std::optional<team::TeamTotals> stored = LatestTotals(ReadTotalsLines(season.totals.bytes));
  if (stored) {
    std::string less;
    for (int f = team::TotalInnings; f <= team::TotalEarnedRunsOpp; ++f) {
      const auto i = static_cast<std::size_t>(f);
      if (totals->numbers[i] >= stored->numbers[i]) continue;
      if (!less.empty()) less += ", ";
      less += fmt::format("{} {} (games sum to {})", team::kTotalFieldNames[f], stored->numbers[i], totals->numbers[i]);
    }
    if (!less.empty() && !request.force) {
      err << "dralstat: " << season.totals.shown << " not rebuilt: the game records of " << season.games.shown
          << " sum to less than its totals (games purged or lost): " << less
          << "; repair --team-totals --force rebuilds it all the same\n";
      return false;
    }
  }
  Change change;
  change.file = &season.totals;
  change.before = season.totals.bytes;
  if (season.games.Present()) change.heldWith.push_back(&season.games);
  // The file's text as the game program writes it, put in place as its writes are.
  const std::string path = season.totals.Present() ? season.totals.path : season.folder + "/" + team::kTotalsFileName;
  change.write = [path, text = team::TotalsFileText(*totals)] { console::ReplaceFileAtomically(path, text); };
  // What changes, where there were totals to change.
  const std::string changed = stored ? TotalsChanges(*stored, *totals) : "";
  const int games = season.games.CountOfKind();
  const std::string from = fmt::format(" from the {} game record{} of {}{}", games, games == 1 ? "" : "s",
                                       season.games.shown, changed.empty() ? "" : " (" + changed + ")");
  const char* made = season.totals.Present() ? "rewritten" : "written";
  change.done = fmt::format("{}: {}{}", season.totals.shown, made, from);
  change.planned = fmt::format("{}: will be {}{}", season.totals.shown, made, from);
  changes.push_back(std::move(change));
  return true;
}

// Takes the lock of every file the changes touch, as the programs take them; false, naming
// the file, when a program holds one.
bool TakeLock(const std::string& folder, const FoundFile& file, std::optional<console::FileLock>& lock,
              std::ostream& err) {
  if (console::FileLock::TryTake(folder, file.shown, lock) != console::FileLock::Outcome::HeldElsewhere) return true;
  err << "dralstat: " << file.shown << " is in use by a program; nothing was repaired\n";
  return false;
}

bool TakeLocks(const std::string& folder, std::vector<Change>& changes, std::ostream& err) {
  // A file two changes need is locked once, by the first.
  std::vector<std::string> taken;
  auto take = [&](const FoundFile& file, std::optional<console::FileLock>& lock) {
    if (std::find(taken.begin(), taken.end(), file.shown) != taken.end()) return true;
    taken.push_back(file.shown);
    return TakeLock(folder, file, lock, err);
  };
  for (Change& change : changes) {
    for (const FoundFile* file : change.heldWith) {
      std::optional<console::FileLock> lock;
      if (!take(*file, lock)) return false;
      if (lock) change.locks.push_back(std::move(*lock));
    }
    if (!take(*change.file, change.ownLock)) return false;
  }
  return true;
}

}  // namespace

struct RepairPlan {
  Season season;
  std::vector<Change> changes;
  std::vector<std::string> left;  // the problems no change mends
  bool refused = false;
};

void RepairPlanDeleter::operator()(RepairPlan* plan) const { delete plan; }

RepairPlanPtr PlanRepair(const std::string& folder, const RepairRequest& request, std::ostream& err) {
  RepairPlanPtr plan(new RepairPlan{LoadSeason(folder), {}, {}, false});
  Season& season = plan->season;
  if (!season.AnyPresent()) {
    err << "dralstat: no data files in " << folder << "; nothing to repair\n";
    return nullptr;
  }
  const std::vector<Finding> found = CheckSeason(season);
  auto of = [&](const FoundFile& file) {
    std::vector<Finding> mine;
    for (const Finding& f : found)
      if (f.file == file.shown) mine.push_back(f);
    return mine;
  };
  std::vector<Change>& changes = plan->changes;
  const std::vector<Finding> gameFindings = of(season.games);
  PlanGameFile(season, season.games, gameFindings, changes);
  for (RecordFile& file : season.positions) PlanRunningFile(season, file, RunningFile::Position, of(file), changes);
  for (RecordFile& file : season.pitchers) PlanRunningFile(season, file, RunningFile::Pitcher, of(file), changes);
  // A totals file gone is written from the game records unasked: there is nothing in it to lose.
  const bool totalsGone = !season.totals.Present() && AnyProblem(of(season.totals));
  if (request.teamTotals || totalsGone) plan->refused = !PlanTeamTotals(season, request, gameFindings, changes, err);
  for (const Finding& f : found) {
    const bool changed = std::any_of(changes.begin(), changes.end(),
                                     [&](const Change& change) { return change.file->shown == f.file; });
    if (f.problem && !changed) plan->left.push_back(FindingLine(f));
  }
  return plan;
}

std::vector<std::string> PlannedChanges(const RepairPlan& plan) {
  std::vector<std::string> lines;
  for (const Change& change : plan.changes) {
    lines.insert(lines.end(), change.toMend.begin(), change.toMend.end());
    lines.push_back(PlannedLine(change, change.file->Present() ? console::FreeName(change.file->path + std::string(console::kBeforeRepairSuffix))
                                                               : std::string()));
  }
  return lines;
}

std::vector<std::string> LeftAsTheyAre(const RepairPlan& plan) { return plan.left; }

int CarryOut(RepairPlan& plan, Streams& streams) {
  const std::string& folder = plan.season.folder;
  std::vector<Change>& changes = plan.changes;
  if (!TakeLocks(folder, changes, streams.err)) return 1;
  for (Change& change : changes) {
    std::string keptAs;
    try {
      // The copy takes a name of its own: never one a file already has (the user's, or the
      // copy of a repair before).
      if (change.file->Present())
        keptAs = console::KeepCopyAtFreeName(change.file->path + std::string(console::kBeforeRepairSuffix), change.before);
      change.write();
    } catch (const console::BasicError& e) {
      streams.err << "dralstat: " << change.file->shown << " not repaired: " << console::ErrorText(e.number) << '\n';
      return 1;
    }
    // What it did, said on standard error as every word of the tool's of its own work.
    for (const std::string& line : change.lines) streams.err << "dralstat: " << line << '\n';
    streams.err << "dralstat: " << ChangeLine(change, keptAs) << '\n';
  }
  for (Change& change : changes) {
    change.locks.clear();
    change.ownLock.reset();
  }

  // What check still finds is what could not be mended.
  int left = 0;
  Season after = LoadSeason(folder);
  for (const Finding& f : CheckSeason(after)) {
    if (!f.problem) continue;
    ++left;
    streams.err << "dralstat: " << f.file << " not repaired: " << FindingLine(f) << '\n';
  }
  if (left == 0 && changes.empty() && !plan.refused)
    streams.err << "dralstat: nothing to repair: every file agrees with its game figures\n";
  return left == 0 && !plan.refused ? 0 : 1;
}

int Repair(const std::string& folder, const RepairRequest& request, Streams& streams) {
  const RepairPlanPtr plan = PlanRepair(folder, request, streams.err);
  return plan ? CarryOut(*plan, streams) : 1;
}

}  // namespace stats
