#pragma once
// Game records, game files and totals files made directly, and a fixture that runs DralGame
// over them on the headless console.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/errors.h"
#include "console/headless.h"
#include "support/headless_fixture.h"
#include "team/game_record.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace team_test {

using console::Bytes;

// A record with blank fields, unmarked, reserved bytes zero, and the fields given.
inline team::GameRecord Game(const Bytes& key,
                             std::initializer_list<std::pair<team::GameField, Bytes>> fields = {},
                             char mark = ' ') {
  team::GameRecord r;
  r.ClearFields();
  r.Set(team::KeyName, key);
  for (const auto& [field, text] : fields) r.Set(field, text);
  r.bytes[129] = mark;
  return r;
}

inline Bytes GameFile(const std::vector<team::GameRecord>& records) {
  Bytes file;
  for (const team::GameRecord& r : records) file += r.bytes;
  return file;
}

// The record of a file, from 1.
inline Bytes RecordOf(const Bytes& file, int n) {
  return file.substr(static_cast<std::size_t>(n - 1) * team::kGameRecordLength,
                     team::kGameRecordLength);
}

// One totals line from its 18 values in file order; the date is the second.
inline Bytes TotalsLine(const std::vector<int>& numbers, const Bytes& date) {
  Bytes line = std::to_string(numbers.at(0)) + ",\"" + date + "\"";
  for (std::size_t i = 1; i < numbers.size(); ++i) line += "," + std::to_string(numbers[i]);
  return line + "\r\n";
}

inline Bytes Repeat(const Bytes& text, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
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

// A screen row as the dumps show it: the texts (code page 437 bytes) placed at their columns
// on blanks, framed by the main frame's sides when framed, trailing blanks removed.
inline Bytes ScreenRow(std::initializer_list<std::pair<int, Bytes>> texts, bool framed = true) {
  Bytes row(80, ' ');
  if (framed) row[0] = row[79] = static_cast<char>(186);
  for (const auto& [column, text] : texts)
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  row = console::TrimRight(row);
  Bytes out;
  for (unsigned char b : row) out += console::Cp437ToUtf8(b);
  return out;
}

// Row 22 of the message box showing the text.
inline Bytes MessageRow(const Bytes& text) {
  return ScreenRow({{10, "\xB3"}, {71, "\xB3"}, {static_cast<int>(80 - text.size()) / 2 + 1, text}},
                   false);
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

inline Bytes SingleRecordPrintout(const team::GameRecord& r) {
  return kTopRule + Bytes(6, ' ') + " P R I N T I N G  A  S I N G L E  G A M E  R E C O R D \r\n" +
         kTopRule + PrintedItems(r) +
         // The 75-character rule from TAB 10 does not fit: it goes to the next line.
         Bytes(9, ' ') + "\r\n" + Bytes(75, '=') + "\r\n" + "\r\n\r\n";
}

inline const Bytes kZeroTotalsLine = "0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// A printer whose nth send (from 1) fails with the error, and every later one while it is
// still off (stillOff more sends).
class FailingPrinter : public console::CapturedPrinter {
 public:
  FailingPrinter(int nth, int error, int stillOff = 0) : nth_(nth), error_(error), more_(stillOff) {}
  void Send(const Bytes& b) override {
    ++sends;
    if (sends >= nth_ && sends <= nth_ + more_) console::Raise(error_);
    CapturedPrinter::Send(b);
  }
  int sends = 0;

 private:
  int nth_, error_, more_;
};

class TeamTest : public testing_support::HeadlessTest {
 protected:
  TeamTest() { backend.recordScreens = true; }

  // Starts DralGame over the files; the welcome panel's key is typed first.
  bool Run() {
    backend.Type("x");
    for (const Bytes& k : script) backend.Type(k);
    return RunProgram(team::RunDralGame);
  }
  void Keys(std::initializer_list<Bytes> keys) { script.insert(script.end(), keys); }
  void Text(const std::string& text) {
    for (char c : text) script.push_back(Bytes(1, c));
  }

  void UsePrinter(console::PrinterPort& port) {
    con = std::make_unique<console::Console>(backend, port, data.path(), programs.path());
  }
  // A fresh console over the same folders (a second run of the program).
  void Restart() {
    con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
    backend.screenAtKey.clear();
    script.clear();
  }

  void WriteGames(const std::vector<team::GameRecord>& records) {
    data.Write("DralGame.DAT", GameFile(records));
  }
  void WriteTotals(const Bytes& line) { data.Write("DralGame.seq", Repeat(line, 18)); }

  // Row r of the screen as shown when the program read its nth key (from 0: the welcome key);
  // for the key after the last typed, the screen the program was left waiting on.
  Bytes ShownRow(std::size_t n, int r) const {
    if (n == backend.screenAtKey.size()) return Row(r);
    const Bytes& dump = backend.screenAtKey.at(n);
    std::size_t start = 0;
    for (int row = 1; row < r; ++row) start = dump.find('\n', start) + 1;
    return dump.substr(start, dump.find('\n', start) - start);
  }
  // The first key at which a screen showed the text, or -1.
  int FirstShown(const Bytes& text) const {
    for (std::size_t n = 0; n < backend.screenAtKey.size(); ++n)
      if (backend.screenAtKey[n].find(text) != Bytes::npos) return static_cast<int>(n);
    return -1;
  }
  // The number of keys read so far in the script (the welcome key included).
  std::size_t KeysTyped() const { return 1 + script.size(); }

  std::vector<Bytes> script;
};

}  // namespace team_test
