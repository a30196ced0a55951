#pragma once
// What the check notes about the records of a file, which leaves the folder sound: figures that
// are not numbers, innings not in outs, records that repeat an earlier one in every field typed,
// and game dates whose year is far from the season's. Records that are not of the file's kind
// are passed over. Beyond twenty notes of a sort in a file, the rest are counted in one more.
#include <vector>

#include "season/check.h"
#include "season/check_foreign.h"
#include "season/data_folder.h"

namespace stats {

void NoteFigures(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings);
void NoteRepeats(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings);
// The game file's dates written MM/DD/YY or MM-DD-YY.
void NoteFarYears(const RecordFile& games, std::vector<Finding>& findings);

}  // namespace stats
