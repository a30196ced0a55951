/*
 * Reads the pitcher names as the fields of one text file and writes them back as a whole line that
 * replaces the file, so changing one name means passing the full list again.
 */
#include "season/pitcher_names.h"

#include "season/delimited_file.h"
#include "season/journal.h"
#include "season/season_files.h"

namespace pitcher {

std::vector<console::Bytes> ReadPitcherNames(console::DataFiles& con) {
  return kit::ReadTextFieldsFile(con, kNamesFileName, kNamesChannel, kPitcherCount);
}

console::Bytes PitcherNamesText(const std::vector<console::Bytes>& names) {
  return kit::FieldsLine(std::vector<kit::Field>(names.begin(), names.end()));
}

void WritePitcherNames(console::DataFiles& con, const std::vector<console::Bytes>& names) {
  kit::ReplaceTextFile(con, kNamesFileName, kNamesChannel, PitcherNamesText(names));
}

}  // namespace pitcher
