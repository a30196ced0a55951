#pragma once
// Mends a data folder: the running totals and derived figures of every player and pitcher file
// recomputed from the game figures, a partial record at the end of a record file dropped, the
// records that are not of their file's kind set aside, a team totals file that is gone written
// from the game records and, when asked, the team totals rebuilt from them.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "season/streams.h"

namespace stats {

// Every file that changes is first copied whole (a partial record at its end included) beside
// itself with console::kBeforeRepairSuffix (or, where a file has that name, .2, .3, ... after it),
// then replaced atomically.

struct RepairRequest {
  bool teamTotals = false;  // also rebuild the team totals from the game records
  bool force = false;       // even when the game records sum to less than the stored totals
};

// Prints what it changes to out, what it cannot or will not change to err. Nothing changes when
// a program holds the lock of a file it would change. Returns 0 when the folder then passes
// check, 1 otherwise, naming every problem left.
int Repair(const std::string& folder, const RepairRequest& request, Streams& streams);

// The same in two steps, so that what will change can be shown before it is done: the plan,
// made from the files as they are (what it refuses to change said on err; none for a folder
// without data files), the lines that say what it changes, and the changes made.
struct RepairPlan;
struct RepairPlanDeleter {
  void operator()(RepairPlan* plan) const;
};
using RepairPlanPtr = std::unique_ptr<RepairPlan, RepairPlanDeleter>;
RepairPlanPtr PlanRepair(const std::string& folder, const RepairRequest& request, std::ostream& err);
std::vector<std::string> PlannedChanges(const RepairPlan& plan);
// The problems the check finds that the plan does not mend, as the check names them.
std::vector<std::string> LeftAsTheyAre(const RepairPlan& plan);
int CarryOut(RepairPlan& plan, Streams& streams);

}  // namespace stats
