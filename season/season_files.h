#pragma once
// The files of a season, each named once, with the channel a program opens it on: the game file
// with its totals, journal and the purge's files; the twelve position files (season/positions.h);
// the pitcher names and the six pitcher files. Names are matched in any letter case.
#include <array>
#include <cstddef>

#include "season/positions.h"

namespace team {

// The game records (season/game_record.h).
inline constexpr const char* kGameFileName = "DralGame.DAT";
// The team totals (season/team_totals.h).
inline constexpr const char* kTotalsFileName = "DralGame.seq";
// The purge's work file, and the game file as it was before the last purge.
inline constexpr const char* kWorkFileName = "DraFILT.DAT";
inline constexpr const char* kBackupFileName = "DralGame.BAK";
// A post is a record and the totals: the journal that makes it whole after a crash
// (season/journal.h).
inline constexpr const char* kJournalFileName = "DralGame.JNL";
constexpr int kGameChannel = 1;
constexpr int kTotalsChannel = 6;
constexpr int kJournalChannel = 9;

}  // namespace team

namespace pitcher {

constexpr int kPitcherCount = 6;
// The six pitchers' names (season/pitcher_names.h).
inline constexpr const char* kNamesFileName = "DralPtch.seq";
constexpr int kNamesChannel = 10;
// The pitcher game records (season/pitcher_record.h); each is opened on the channel equal to
// its number.
inline constexpr std::array<const char*, kPitcherCount> kPitcherFileNames = {
    "Pitcher1.Ran", "Pitcher2.Ran", "Pitcher3.Ran", "Pitcher4.Ran", "Pitcher5.Ran", "Pitcher6.Ran",
};
// "Pitcher1.Ran" to "Pitcher6.Ran". Precondition: pitcher is 1 to 6.
inline const char* PitcherFileName(int pitcher) {
  return kPitcherFileNames.at(static_cast<std::size_t>(pitcher - 1));
}

}  // namespace pitcher

namespace season {

// Every data file of a season: what a change of several files of the season (a restore, a new
// season) may put in place or remove, and what a program completes a change of at its start.
inline constexpr const char* kSeasonFileNames[] = {
    team::kGameFileName,              team::kTotalsFileName,            team::kJournalFileName,
    team::kBackupFileName,            team::kWorkFileName,              pitcher::kNamesFileName,
    player::kPositions[0].fileName,   player::kPositions[1].fileName,   player::kPositions[2].fileName,
    player::kPositions[3].fileName,   player::kPositions[4].fileName,   player::kPositions[5].fileName,
    player::kPositions[6].fileName,   player::kPositions[7].fileName,   player::kPositions[8].fileName,
    player::kPositions[9].fileName,   player::kPositions[10].fileName,  player::kPositions[11].fileName,
    pitcher::kPitcherFileNames[0],    pitcher::kPitcherFileNames[1],    pitcher::kPitcherFileNames[2],
    pitcher::kPitcherFileNames[3],    pitcher::kPitcherFileNames[4],    pitcher::kPitcherFileNames[5],
};
static_assert(std::size(kSeasonFileNames) == 6 + player::kPositionCount + pitcher::kPitcherCount);

}  // namespace season
