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
#include "pitcher/pitcher_record.h"
#include "player/game_totals.h"
#include "player/player_record.h"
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
  // A season of every kind of file: the small season's games and zero totals, a short stop's
  // two games and a pitcher's one, as the programs write them, the pitchers' names.
  void WriteWholeSeason() {
    WriteGames(kSmallSeason);
    data.Write("DralGame.seq", testing_support::Repeat(team_test::kZeroTotalsLine, 18));
    Bytes shortStop;
    player::PlayerRecord game;
    game.bytes.assign(game.bytes.size(), ' ');
    for (const auto& [number, atBats, hits] : {std::tuple{"1", "4", "2"}, std::tuple{"2", "3", "1"}}) {
      game.Set(player::GameNumber, number);
      game.Set(player::PlayerName, "Sue Stone");
      game.Set(player::PositionPlayed, "ShortStop");
      game.Set(player::GameAtBats, atBats);
      game.Set(player::HitsInGame, hits);
      EXPECT_TRUE(player::UpdateTotals(game));
      shortStop += game.bytes;
    }
    data.Write("ShrtStop.Ran", shortStop);
    pitcher::PitcherGameRecord pitching;
    pitching.bytes.assign(pitching.bytes.size(), ' ');
    pitching.Set(pitcher::PitcherName, "Ann Lee");
    pitching.Set(pitcher::GameNumber, "1");
    pitching.Set(pitcher::InningsPitched, "9");
    pitching.Set(pitcher::EarnedRuns, "2");
    EXPECT_TRUE(pitcher::AddGameToTotals(pitching));
    data.Write("Pitcher1.Ran", pitching.bytes);
    data.Write("DralPtch.seq", "\"Ann Lee\",\"Bo\",\"\",\"\",\"\",\"\"\r\n");
  }
  // The files of the data folder with their bytes, the backups folder aside.
  std::map<std::string, std::string> SeasonFiles() const {
    std::map<std::string, std::string> files = testing_support::FolderFiles(data);
    files.erase("backups");
    return files;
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
