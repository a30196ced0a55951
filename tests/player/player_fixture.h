#pragma once
// Player game records and position files made directly, and a fixture that runs DralPlyr over
// them on the headless console.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/headless.h"
#include "console/key_codes.h"
#include "season/player_record.h"
#include "player/player_state.h"
#include "season/positions.h"
#include "support/program_fixture.h"

namespace player_test {

using console::Bytes;
using testing_support::FailingPrinter;
using testing_support::MessageRow;
using testing_support::ScreenRow;
namespace keys = console::keys;

// A record with every field blank but those given.
inline player::PlayerRecord Player(const Bytes& game,
                                   std::initializer_list<std::pair<player::PlayerField, Bytes>> fields = {}) {
  player::PlayerRecord r;
  r.Clear(player::GameNumber, player::BattingAverage);
  r.Set(player::GameNumber, game);
  return testing_support::WithFields(r, fields);
}

inline Bytes PositionFile(const std::vector<player::PlayerRecord>& records) { return testing_support::FileOf(records); }

// Record n (from 1) of a file.
inline player::PlayerRecord RecordOf(const Bytes& file, int n) {
  return player::PlayerRecord(testing_support::RecordBytes(file, n, player::kPlayerRecordLength));
}

inline const char* FileOf(int position) { return player::PositionNumbered(position).fileName; }

inline const Bytes kRule = " " + Bytes(78, '=') + "\r\n";

// The thirteen printed lines of a record, as the printer receives them.
inline Bytes PrintedBody(const player::PlayerRecord& r) {
  using namespace player;
  const struct {
    const char* left;
    PlayerField leftField;
    int column;
    const char* right;
    PlayerField rightField;
  } lines[] = {
      {"      Game Number: ", GameNumber, 45, "      Total at Bats: ", TotalAtBats},
      {"           Player: ", PlayerName, 45, "         Total Hits: ", TotalHits},
      {"  Position Played: ", PositionPlayed, 45, "      Total Doubles: ", TotalDoubles},
      {"     Game at Bats: ", GameAtBats, 50, " Total Triples: ", TotalTriples},
      {"     Hits in Game: ", HitsInGame, 48, " Total Home Runs: ", TotalHomeRuns},
      {"          Doubles: ", Doubles, 47, "Total Runs Scored: ", TotalRunsScored},
      {"          Triples: ", Triples, 51, " RBIs to date: ", RbisToDate},
      {"        Home Runs: ", HomeRuns, 50, "   Total Walks: ", TotalWalks},
      {"      Runs Scored: ", RunsScored, 49, "   Total Errors: ", TotalErrors},
      {"   Runs Batted In: ", RunsBattedIn, 45, " Total Passed Balls: ", TotalPassedBalls},
      {"   Walks Received: ", WalksReceived, 52, " Total Bases: ", TotalBases},
      {" Errors Committed: ", ErrorsCommitted, 46, " Slugging Percent : ", SluggingPercent},
      {"     Passed Balls: ", PassedBalls, 49, "Batting Average: ", BattingAverage},
  };
  Bytes out;
  for (const auto& l : lines) {
    Bytes line = l.left + r.Get(l.leftField);
    line.resize(static_cast<std::size_t>(l.column - 1), ' ');
    out += line + l.right + r.Get(l.rightField) + "\r\n";
  }
  return out;
}

// The print-all's header and one record's block, as the printer receives them.
inline const Bytes kAllHeader =
    kRule + Bytes(13, ' ') + "P R I N T I N G  A L L  G A M E  S T A T I S T I C S \r\n" + kRule;
inline Bytes Block(const player::PlayerRecord& r) { return kRule + PrintedBody(r) + kRule + "\r\n"; }

class PlayerTest : public testing_support::ProgramTest {
 protected:
  inline static const Bytes kQuiet = testing_support::kNoKey;

  // Starts DralPlyr over the files; the welcome panel's key is typed first.
  bool Run() { return RunWith(player::RunDralPlyr); }
  // Polls of the keyboard that find no key waiting (Print all looks for Esc between records).
  void Quiet(int polls) { script.insert(script.end(), static_cast<std::size_t>(polls), kQuiet); }
  // The keys the program read, the welcome key included.
  std::size_t KeysRead() const {
    return 1 + static_cast<std::size_t>(std::count_if(script.begin(), script.end(),
                                                      [](const Bytes& k) { return k != kQuiet; }));
  }

  void WritePosition(int position, const std::vector<player::PlayerRecord>& records) {
    data.Write(FileOf(position), PositionFile(records));
  }
  Bytes ReadPosition(int position) const { return data.Read(FileOf(position)); }
  // Main-menu choice 1 with the position typed.
  void Select(int position) {
    Keys({"1"});
    Text(std::to_string(position));
    Keys({keys::kEnter});
  }
  void AddProgram(const std::string& name) {
    programs.Write(name, "#!/bin/sh\n");
    chmod(programs.File(name).c_str(), 0755);
  }
};

}  // namespace player_test
