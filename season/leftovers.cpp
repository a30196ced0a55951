#include "season/leftovers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/errors.h"
#include "os/file_set.h"
#include "season/season_files.h"
#include "os/files.h"
#include "os/temporary_names.h"
#include "season/positions.h"

namespace stats {

std::vector<std::string> SeasonFileNames() {
  std::vector<std::string> names = {team::kGameFileName, team::kTotalsFileName, team::kJournalFileName,
                                    team::kBackupFileName, team::kWorkFileName, pitcher::kNamesFileName};
  for (int n = 1; n <= player::kPositionCount; ++n) names.emplace_back(player::PositionNumbered(n).fileName);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) names.emplace_back(pitcher::PitcherFileName(p));
  return names;
}

std::string RemoveLeftoverTemporaries(const std::string& folder) {
  // The new files of a change of the season a crash cut short are its to put in place first.
  std::string keptAside;
  try {
    if (console::CompletePendingFileSet(folder, season::kSeasonFileNames, &keptAside) == console::FileSetOutcome::Busy)
      return keptAside;
  } catch (const console::BasicError&) {
    return keptAside;
  }
  std::error_code ec;
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    entries.push_back(entry.path().filename().string());
  console::FileTable table(folder);
  for (const std::string& name : SeasonFileNames()) {
    // The temporaries are named after the file as the folder spells it.
    const std::string path = table.Resolve(name);
    const std::string spelled = path.substr(path.rfind('/') + 1);
    // The lock is taken (and its file made) only where there is something to remove.
    const bool any = std::any_of(entries.begin(), entries.end(),
                                 [&](const std::string& entry) { return console::IsTemporaryOf(entry, spelled); });
    if (any) table.RemoveLeftoverTemporaries(name);
  }
  return keptAside;
}

}  // namespace stats
