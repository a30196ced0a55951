#pragma once
// A fixture that runs DralMain on the headless console over a season made directly: game
// records, position and pitcher files, the sibling programs it starts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "home/home_state.h"
#include "season/pitcher_record.h"
#include "season/game_totals.h"
#include "season/player_record.h"
#include "support/folder_files.h"
#include "support/program_fixture.h"
#include "team/team_fixture.h"

namespace home_test {

using console::Bytes;
using testing_support::MessageRow;
using testing_support::ScreenRow;
namespace keys = console::keys;

inline const Bytes kFrameTop = "╔════════════════╦════════════════════════════════════════════╦════════════════╗";
inline const Bytes kFrameBand = "╠════════════════╩════════════════════════════════════════════╩════════════════╣";
inline const Bytes kFrameBottom = "╚══════════════════════════════════════════════════════════════════════════════╝";

// A game: number, date, opponent, our score, their score, innings, at-bats, hits, their earned
// runs; the next game's date and opponent.
struct GameLine {
  Bytes key, date, opponent, ours, theirs, innings, atBats, hits, earnedRuns, nextDate, nextOpponent;
};

inline team::GameRecord GameOf(const GameLine& g) {
  using namespace team;
  return team_test::Game(g.key, {{GameDate, g.date},
                                 {OpponentName, g.opponent},
                                 {OurScore, g.ours},
                                 {TheirScore, g.theirs},
                                 {InningsPlayed, g.innings},
                                 {AtBats, g.atBats},
                                 {Hits, g.hits},
                                 {EarnedRunsOpp, g.earnedRuns},
                                 {NextGameDate, g.nextDate},
                                 {NextOpponent, g.nextOpponent}});
}

// Three games: won 5-3, lost 2-4, tied 3-3; 16 hits in 60 at-bats, 8 earned runs in 27 innings.
inline const std::vector<GameLine> kSmallSeason = {
    {"1", "06-01-26", "Tigers", "5", "3", "9", "20", "6", "2", "06-08-26", "Bears"},
    {"2", "06-08-26", "Bears", "2", "4", "9", "20", "4", "4", "06-15-26", "Owls"},
    {"3", "06-15-26", "Owls", "3", "3", "9", "20", "6", "2", "06-22-26", "Eagles"},
};

// A framed row with the text centred on it, as CenterText places it.
inline Bytes CentredRow(const Bytes& text) {
  return ScreenRow({{static_cast<int>(80 - text.size()) / 2 + 1, text}});
}

// The text centred on a row below the frame.
inline Bytes CentredLine(const Bytes& text) {
  return ScreenRow({{static_cast<int>(80 - text.size()) / 2 + 1, text}}, false);
}

// A short stop's two games, 2 for 4 in each, with the running totals DralPlyr carries.
inline Bytes ShortStopGames() {
  Bytes file;
  player::PlayerRecord latest;
  latest.bytes.assign(latest.bytes.size(), ' ');
  for (const char* game : {"1", "2"}) {
    player::PlayerRecord r = latest;
    r.Set(player::GameNumber, game);
    r.Set(player::PlayerName, "Pat Jones");
    r.Set(player::GameAtBats, "4");
    r.Set(player::HitsInGame, "2");
    EXPECT_TRUE(player::UpdateTotals(r));
    file += r.bytes;
    latest = r;
  }
  return file;
}

// Pitcher 1's one game: 7 innings, 5 hits, 2 earned runs, with its running totals.
inline Bytes PitcherGame() {
  pitcher::PitcherGameRecord r;
  r.bytes.assign(r.bytes.size(), ' ');
  r.Set(pitcher::PitcherName, "Ann Lee");
  r.Set(pitcher::GameNumber, "1");
  r.Set(pitcher::InningsPitched, "7");
  r.Set(pitcher::HitsGivenUp, "5");
  r.Set(pitcher::EarnedRuns, "2");
  EXPECT_TRUE(pitcher::AddGameToTotals(r));
  return r.bytes;
}

class HomeTest : public testing_support::ProgramTest {
 protected:
  HomeTest() { backend.SetTime({2026, 12, 24, 18, 5, 12, 0}); }
  // Starts DralMain; the welcome panel's key is typed first.
  bool Run() { return RunWith(home::RunDralMain); }

  void WriteGames(const std::vector<GameLine>& games) {
    std::vector<team::GameRecord> records;
    for (const GameLine& g : games) records.push_back(GameOf(g));
    data.Write("DralGame.DAT", team_test::GameFile(records));
  }
  // A season of every kind of file, sound: the small season's games and zero totals, a short
  // stop's and a pitcher's records, the pitchers' names.
  void WriteWholeSeason() {
    WriteGames(kSmallSeason);
    data.Write("DralGame.seq", testing_support::Repeat(team_test::kZeroTotalsLine, 18));
    data.Write("ShrtStop.Ran", ShortStopGames());
    data.Write("Pitcher1.Ran", PitcherGame());
    data.Write("DralPtch.seq", "\"Ann Lee\",\"Bo\",\"\",\"\",\"\",\"\"\r\n");
  }
  // The files of the data folder with their bytes, the backups folder aside.
  std::map<std::string, std::string> SeasonFiles() const {
    std::map<std::string, std::string> files = testing_support::FolderFiles(data);
    files.erase("backups");
    return files;
  }
  // The mode of every file of the data folder, the backups folder aside.
  std::map<std::string, unsigned> Modes() const {
    std::map<std::string, unsigned> modes;
    for (const auto& [name, bytes] : SeasonFiles()) {
      struct stat st {};
      stat(data.File(name).c_str(), &st);
      modes[name] = st.st_mode;
    }
    return modes;
  }
  // The names in the backups folder, in byte order.
  std::vector<std::string> Backups() const {
    std::vector<std::string> names;
    if (!data.Exists("backups")) return names;
    for (const auto& entry : std::filesystem::directory_iterator(data.File("backups")))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A program of that name beside DralMain: a script that does nothing.
  void AddProgram(const std::string& name) {
    programs.Write(name, "#!/bin/sh\n");
    chmod(programs.File(name).c_str(), 0755);
  }
};

}  // namespace home_test
