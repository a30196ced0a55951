#pragma once
// Pitcher records and files made directly, and a fixture that runs DralPtch over them on the
// headless console.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/headless.h"
#include "console/key_codes.h"
#include "season/pitcher_record.h"
#include "pitcher/pitcher_state.h"
#include "support/program_fixture.h"

namespace pitcher_test {

using console::Bytes;
using testing_support::FailingPrinter;
using testing_support::MessageRow;
using testing_support::Repeat;
using testing_support::ScreenRow;
namespace keys = console::keys;

// A record with blank fields, the reserved byte zero, and the fields given.
inline pitcher::PitcherGameRecord Pitching(
    const Bytes& game, std::initializer_list<std::pair<pitcher::PitcherField, Bytes>> fields = {}) {
  pitcher::PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  r.Set(pitcher::GameNumber, game);
  return testing_support::WithFields(r, fields);
}

inline Bytes PitcherFile(const std::vector<pitcher::PitcherGameRecord>& records) { return testing_support::FileOf(records); }

// Record n (from 1) of a file's bytes.
inline pitcher::PitcherGameRecord RecordOf(const Bytes& file, int n) {
  return pitcher::PitcherGameRecord(testing_support::RecordBytes(file, n, pitcher::kPitcherRecordLength));
}

inline const Bytes kRule = " " + Bytes(78, '=') + "\r\n";

// In a script: no key waiting at that poll (print-all polls once per record).
inline const Bytes kPause = testing_support::kNoKey;

// The printed lines of a record's figures, each total at column 67 (lines 2 to 8 of the sheet).
inline Bytes FigureLines(const pitcher::PitcherGameRecord& r) {
  using namespace pitcher;
  const struct {
    const char* left;
    PitcherField figure;
    const char* right;
    PitcherField total;
  } lines[] = {
      {"  Innings Pitched: ", InningsPitched, "          Total Innings: ", TotalInnings},
      {"     HitsGiven Up: ", HitsGivenUp, "           Total Hits : ", TotalHits},
      {"  Extra Base Hits: ", ExtraBaseHits, "            Total Walks : ", TotalWalks},
      {"            Walks: ", Walks, " Total Extra Base Hits : ", TotalExtraBaseHits},
      {"      Earned Runs: ", EarnedRuns, "      Total Wild Pitches : ", TotalWildPitches},
      {"     Wild Pitches: ", WildPitches, "       Total Earned Runs : ", TotalEarnedRuns},
  };
  Bytes out = "  Game Appearance: " + r.Get(GameAppearance) + "\r\n";
  for (const auto& l : lines) {
    Bytes line = l.left + r.Get(l.figure);
    const Bytes right = l.right;
    line += Bytes(66 - right.size() - line.size(), ' ') + right + r.Get(l.total);
    out += line + "\r\n";
  }
  return out;
}

inline Bytes NameLine(const pitcher::PitcherGameRecord& r) {
  return "   Pitcher's name: " + r.Get(pitcher::PitcherName) + "\r\n";
}

// The print-all's header and one record's block, as the printer receives them.
inline const Bytes kAllHeader = kRule + Bytes(6, ' ') +
                                "P R I N T I N G   A L L   P I T C H I N G   S T A T I S T I C S \r\n" + kRule;
inline Bytes Block(const pitcher::PitcherGameRecord& r) {
  return kRule + NameLine(r) + "      Game Number: " + r.Get(pitcher::GameNumber) + "\r\n" + FigureLines(r) +
         kRule + "\r\n";
}

class PitcherTest : public testing_support::ProgramTest {
 protected:
  // Starts DralPtch; the welcome panel's key is typed first, then the script.
  bool Run() { return RunWith(pitcher::RunDralPtch); }

  void WritePitcher(int p, const std::vector<pitcher::PitcherGameRecord>& records) {
    data.Write(pitcher::PitcherFileName(p), PitcherFile(records));
  }
  Bytes ReadPitcher(int p) const { return data.Read(pitcher::PitcherFileName(p)); }

  // Main-menu item 2 and the number typed at its prompt.
  void Select(const std::string& answer) {
    Keys({"2"});
    Text(answer);
    Keys({keys::kEnter});
  }
  // Item 1, key 1 (the names typed in), then the six answers each ended by Enter.
  void EnterNames(std::initializer_list<std::string> answers) {
    Keys({"1", "1"});
    for (const std::string& a : answers) {
      Text(a);
      Keys({keys::kEnter});
    }
  }
  // Main-menu item 3 with the nine fields typed and Y at the confirmation.
  void AddGame(std::initializer_list<Bytes> nine) {
    Keys({"3"});
    Fields(nine);
    Keys({"Y"});
  }
};

}  // namespace pitcher_test
