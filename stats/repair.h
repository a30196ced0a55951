#pragma once
// Mends a data folder: the running totals and derived figures of every player and pitcher file
// recomputed from the game figures, a partial record at the end of a record file dropped and,
// when asked, the team totals rebuilt from the game records.
#include <string>

#include "stats/output.h"

namespace stats {

// Every file that changes is first copied whole (a partial record at its end included) beside
// itself with this suffix, then replaced atomically.
inline constexpr const char* kBeforeRepairSuffix = ".before-repair";

struct RepairRequest {
  bool teamTotals = false;  // also rebuild the team totals from the game records
  bool force = false;       // even when the game records sum to less than the stored totals
};

// Prints what it changes to out, what it cannot or will not change to err. Nothing changes when
// a program holds the lock of a file it would change. Returns 0 when the folder then passes
// check, 1 otherwise, naming every problem left.
int Repair(const std::string& folder, const RepairRequest& request, Streams& streams);

}  // namespace stats
