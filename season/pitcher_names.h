#pragma once
// The six pitcher names of "DralPtch.seq": one delimited line, read and written whole.
#include <vector>

#include "os/data_files.h"

namespace pitcher {

// The names the file holds, pitcher 1 first: six, fewer for a short file or one cut short after
// a comma, none when the file does not exist (it is not created here). A damaged file is read
// field by field as any delimited file is, never past its end.
std::vector<console::Bytes> ReadPitcherNames(console::DataFiles& con);

// The bytes of the file holding the names: one delimited line.
console::Bytes PitcherNamesText(const std::vector<console::Bytes>& names);

// Replaces the file with one line of the six names; the old file stays in place until the new
// one is complete.
void WritePitcherNames(console::DataFiles& con, const std::vector<console::Bytes>& names);

}  // namespace pitcher
