#pragma once
// The six pitcher names of "DralPtch.seq": one delimited line, read and written whole.
#include <vector>

#include "console/console.h"

namespace pitcher {

// The names the file holds, pitcher 1 first: six, fewer for a short file or one cut short after
// a comma, none when the file does not exist (it is not created here). A damaged file is read
// field by field as any delimited file is, never past its end.
std::vector<console::Bytes> ReadPitcherNames(console::Console& con);

// The bytes of the file holding the names: one delimited line.
console::Bytes PitcherNamesText(const std::vector<console::Bytes>& names);

// Replaces the file with one line of the six names; the old file stays in place until the new
// one is complete.
void WritePitcherNames(console::Console& con, const std::vector<console::Bytes>& names);

// " Pitcher # n name is: " and the name, at column 20 of rows 7 to 12; a pitcher the file
// holds no name for shows its label alone.
void ShowPitcherNames(console::Console& con, const std::vector<console::Bytes>& names);

}  // namespace pitcher
