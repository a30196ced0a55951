#pragma once
// Game records, game files and totals files made directly, and a fixture that runs DralGame
// over them on the headless console.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "text/cp437.h"
#include "text/errors.h"
#include "console/headless.h"
#include "support/program_fixture.h"
#include "season/game_record.h"
#include "team/game_state.h"
#include "season/team_totals.h"

namespace team_test {

using console::Bytes;
using testing_support::FailingPrinter;
using testing_support::MessageRow;
using testing_support::Repeat;
using testing_support::ScreenRow;

// A record with blank fields, unmarked, reserved bytes zero, and the fields given.
inline team::GameRecord Game(const Bytes& key,
                             std::initializer_list<std::pair<team::GameField, Bytes>> fields = {},
                             char mark = ' ') {
  team::GameRecord r;
  r.ClearFields();
  r.Set(team::KeyName, key);
  r = testing_support::WithFields(r, fields);
  r.bytes[129] = mark;
  return r;
}

inline Bytes GameFile(const std::vector<team::GameRecord>& records) { return testing_support::FileOf(records); }

// The record of a file, from 1.
inline Bytes RecordOf(const Bytes& file, int n) {
  return testing_support::RecordBytes(file, n, team::kGameRecordLength);
}

// One totals line from its 18 values in file order; the date is the second.
inline Bytes TotalsLine(const std::vector<int>& numbers, const Bytes& date) {
  Bytes line = std::to_string(numbers.at(0)) + ",\"" + date + "\"";
  for (std::size_t i = 1; i < numbers.size(); ++i) line += "," + std::to_string(numbers[i]);
  return line + "\r\n";
}

// The numbers of a totals line, from LastGameNumber to EarnedRunAverage without the date.
inline team::TeamTotals Totals(const std::vector<int>& numbers, const Bytes& date) {
  team::TeamTotals t;
  for (std::size_t i = 0, f = 0; f < team::kTotalFieldCount; ++f) {
    if (f == team::LastGameDate) continue;
    t.numbers[f] = static_cast<int16_t>(numbers.at(i++));
  }
  t.lastGameDate = date;
  return t;
}

// The printed lines of one record's block, labels as the printouts show them.
inline Bytes PrintedItems(const team::GameRecord& r) {
  using namespace team;
  const std::pair<const char*, GameField> items[] = {
      {" (1)             NUMBER OF GAME: ", KeyName},
      {" (2)               DATE OF GAME: ", GameDate},
      {" (3)            OPPONENT'S NAME: ", OpponentName},
      {" (4)                  Our Score: ", OurScore},
      {" (5)                Their Score: ", TheirScore},
      {" (6)             Innings Played: ", InningsPlayed},
      {" (7)               Game At bats: ", AtBats},
      {" (8)                    Doubles: ", Doubles},
      {" (9)                    Triples: ", Triples},
      {" (10)                  HomeRuns: ", HomeRuns},
      {" (11)                Hits by us: ", Hits},
      {" (12)                     Walks: ", Walks},
      {" (13)         Game Errors by us: ", Errors},
      {" (14)             Hits Given Up: ", HitsGivenUp},
      {" (15)      Opponent Earned Runs: ", EarnedRunsOpp},
      {" (16)              Wild Pitches: ", WildPitches},
      {" (17)         Date Of Next Game: ", NextGameDate},
      {" (18)             Next Opponent: ", NextOpponent},
  };
  Bytes out;
  for (const auto& [label, field] : items) out += Bytes(14, ' ') + label + r.Get(field) + "\r\n";
  return out;
}

inline const Bytes kTopRule = " " + Bytes(78, '=') + "\r\n";

// The print-all printout: its header once, then a block per game.
inline const Bytes kPrintAllHeader =
    kTopRule + Bytes(6, ' ') + "P R I N T I N G  A L L  G A M E  S T A T I S T I C S \r\n" + kTopRule;
inline Bytes PrintAllBlock(const team::GameRecord& r) { return PrintedItems(r) + kTopRule + "\r\n\r\n"; }

inline Bytes SingleRecordPrintout(const team::GameRecord& r) {
  return kTopRule + Bytes(6, ' ') + " P R I N T I N G  A  S I N G L E  G A M E  R E C O R D \r\n" +
         kTopRule + PrintedItems(r) +
         // The 75-character rule from TAB 10 does not fit: it goes to the next line.
         Bytes(9, ' ') + "\r\n" + Bytes(75, '=') + "\r\n" + "\r\n\r\n";
}

inline const Bytes kZeroTotalsLine = "0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

class TeamTest : public testing_support::ProgramTest {
 protected:
  // Starts DralGame over the files; the welcome panel's key is typed first.
  bool Run() { return RunWith(team::RunDralGame); }

  void WriteGames(const std::vector<team::GameRecord>& records) {
    data.Write("DralGame.DAT", GameFile(records));
  }
  void WriteTotals(const Bytes& line) { data.Write("DralGame.seq", Repeat(line, 18)); }
};

}  // namespace team_test
