/*
 * Measures a season by combining the team figures of GlanceOf, which reads the game records, with
 * line counts of the position and pitcher files, which come from file lengths alone.
 */
#include "season/season_size.h"

#include <sys/stat.h>

#include <fmt/format.h>

#include "season/data_folder.h"
#include "season/season_glance.h"

namespace stats {

namespace {

// The whole records of a file by its length, without reading it.
int64_t RecordsOf(const RecordFile& file) {
  struct stat st;
  // A missing file, an unset record length or a failed stat counts as no records. The division
  // drops a partial record at the end: 1030 bytes at 100 a record make 10.
  if (!file.Present() || file.recordLength <= 0 || stat(file.path.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_size) / file.recordLength;
}

std::string Counted(int64_t n, const char* what) { return fmt::format("{} {}{}", n, what, n == 1 ? "" : "s"); }

}  // namespace

SeasonSize SizeOf(const std::string& folder) {
  Season season = LoadSeason(folder);
  SeasonSize size;
  size.team = GlanceOf(season).team;
  for (const RecordFile& file : season.positions) size.playerLines += RecordsOf(file);
  for (const RecordFile& file : season.pitchers) size.pitcherLines += RecordsOf(file);
  return size;
}

std::string SizeText(const SeasonSize& size) {
  return fmt::format("{}, {}-{}-{}, {}, {}", Counted(size.team.games, "game"), size.team.won, size.team.lost,
                     size.team.tied, Counted(size.playerLines, "player line"), Counted(size.pitcherLines, "pitcher line"));
}

}  // namespace stats
