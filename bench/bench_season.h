#pragma once
// The season at the files' limits the benchmarks of dralstat and DralMain work on: the game
// file, the twelve position files and the six pitcher files at 32766 records each, with the
// team totals and the pitchers' names, each written as the programs write them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "season/pitcher_names.h"
#include "season/pitcher_record.h"
#include "pitcher/pitcher_state.h"
#include "season/game_totals.h"
#include "season/player_record.h"
#include "season/positions.h"
#include "season/game_record.h"
#include "team/game_state.h"
#include "season/team_totals.h"

namespace bench_season {

using bench_support::RecordsFile;

inline constexpr int kRecords = 32766;

// Every game has figures (innings in thirds among them); the team totals file is the new one,
// so that check has the totals to compare with.
inline std::string GameFile() {
  team::GameRecord r;
  r.ClearFields();
  r.Set(team::OpponentName, "Bench Opponent");
  return RecordsFile(r, kRecords, [](team::GameRecord& game, int n) {
    static const char* const kInnings[] = {"9", "8.2", "7.1", "6"};
    game.Set(team::KeyName, std::to_string(n));
    game.Set(team::GameDate, "04/01/24");
    for (int f = team::OurScore; f <= team::WildPitches; ++f) game.Set(f, std::to_string(n % 7));
    game.Set(team::InningsPlayed, kInnings[n % 4]);
    game.Set(team::NextGameDate, "05/" + std::to_string(n % 28 + 1) + "/24");
    game.Set(team::NextOpponent, "Next Opponent " + std::to_string(n % 5));
  });
}

// Only the first game of a player or pitcher file has figures, so that the running totals fit
// however long the file is.
inline std::string PositionFile(int position) {
  player::PlayerRecord r;
  r.Clear(player::GameNumber, player::BattingAverage);
  r.Set(player::PlayerName, "Bench Player " + std::to_string(position));
  r.Set(player::PositionPlayed, player::PositionNumbered(position).recordName);
  return RecordsFile(r, kRecords, [](player::PlayerRecord& game, int n) {
    game.Set(player::GameNumber, std::to_string(n % 1000));
    for (int f = player::GameAtBats; f <= player::PassedBalls; ++f) game.Set(f, n == 1 ? "2" : "0");
    player::UpdateTotals(game);
  });
}

inline std::string PitcherFile(int number) {
  pitcher::PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  r.Set(pitcher::PitcherName, "Bench Pitcher " + std::to_string(number));
  return RecordsFile(r, kRecords, [](pitcher::PitcherGameRecord& game, int n) {
    game.Set(pitcher::GameNumber, std::to_string(n % 100));
    game.Set(pitcher::GameAppearance, "1");
    for (int f = pitcher::InningsPitched; f <= pitcher::WildPitches; ++f) game.Set(f, n == 1 ? "3" : "0");
    pitcher::AddGameToTotals(game);
  });
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The record files of the season, by name.
inline std::vector<std::string> RecordFileNames() {
  std::vector<std::string> names{team::kGameFileName};
  for (int p = 1; p <= player::kPositionCount; ++p) names.push_back(player::PositionNumbered(p).fileName);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) names.push_back(pitcher::PitcherFileName(p));
  return names;
}

inline void WriteSeason(const std::string& folder) {
  std::filesystem::create_directories(folder);
  WriteFile(folder + "/" + team::kGameFileName, GameFile());
  for (int p = 1; p <= player::kPositionCount; ++p)
    WriteFile(folder + "/" + player::PositionNumbered(p).fileName, PositionFile(p));
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) WriteFile(folder + "/" + pitcher::PitcherFileName(p), PitcherFile(p));
  WriteFile(folder + "/" + team::kTotalsFileName, team::TotalsFileText(team::TeamTotals{}));
  WriteFile(folder + "/" + pitcher::kNamesFileName,
            pitcher::PitcherNamesText({"Ace", "Bench", "Closer", "Deuce", "Eddie", "Flame"}));
}

// Every file of the season in the folder, the record files first.
inline std::vector<std::string> SeasonPaths(const std::string& folder) {
  std::vector<std::string> paths;
  for (const std::string& name : RecordFileNames()) paths.push_back(folder + "/" + name);
  for (const char* name : {team::kTotalsFileName, pitcher::kNamesFileName}) paths.push_back(folder + "/" + name);
  return paths;
}

}  // namespace bench_season
