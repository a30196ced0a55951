#pragma once
// Mends a data folder: the running totals and derived figures of every player and pitcher file
// recomputed from the game figures and, when asked, the team totals from the game records.
#include <ostream>
#include <string>

namespace stats {

// Every file that changes is first copied whole (a partial record at its end included) beside
// itself with this suffix, then replaced atomically.
inline constexpr const char* kBeforeRepairSuffix = ".before-repair";

// Prints what it changes to out, what it cannot or will not change to err. Nothing changes when
// a program holds the lock of a file it would change. Returns 0 when every file is sound or
// mended, 1 otherwise.
int Repair(const std::string& folder, bool teamTotals, std::ostream& out, std::ostream& err);

}  // namespace stats
