#pragma once
// What the whole-program tests of every program share: records and files made directly, screen
// rows as the dumps show them, the message box row, a failing printer, and a fixture that runs a
// program over a key script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "text/cp437.h"
#include "text/errors.h"
#include "console/headless.h"
#include "console/key_codes.h"
#include "support/folder_files.h"
#include "support/headless_fixture.h"
#include "support/read_only_file.h"

namespace testing_support {

using console::Bytes;

// The fields given set on a record whose other fields are as the caller cleared them.
template <class Record, class Field>
Record WithFields(Record r, std::initializer_list<std::pair<Field, Bytes>> fields) {
  for (const auto& [field, text] : fields) r.Set(field, text);
  return r;
}

// The records one after another, as a program's file holds them.
template <class Record>
Bytes FileOf(const std::vector<Record>& records) {
  Bytes file;
  for (const Record& r : records) file += r.bytes;
  return file;
}

// The bytes of record n (from 1) of a file of records of that length.
inline Bytes RecordBytes(const Bytes& file, int n, std::size_t length) {
  return file.substr(static_cast<std::size_t>(n - 1) * length, length);
}

// In a script: no key waiting at that poll (print-all polls between records for Esc).
inline constexpr char kNoKey[] = "(no key)";

// Keys typed into a record's key field that it refuses, and the message that says why; every
// program's key field refuses these.
struct RefusedKey {
  std::vector<Bytes> typed;
  const char* message;
};
inline const std::vector<RefusedKey> kRefusedKeys = {
    {{console::keys::kEnter}, "You MUST enter a Key Name"},
    {{" ", console::keys::kEnter}, "A space is not allowed as the first character"},
    {{" ", "5", console::keys::kEnter}, "A space is not allowed as the first character"},
};

inline Bytes Repeat(const Bytes& text, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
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

// The record and record count a print-all's progress row names, {0, 0} when it names none.
inline std::pair<int, int> PrintingProgress(const Bytes& row) {
  int record = 0, count = 0;
  const std::size_t at = row.find("Printing Record number");
  if (at == Bytes::npos || std::sscanf(row.c_str() + at, "Printing Record number %d of %d", &record, &count) != 2)
    return {0, 0};
  return {record, count};
}

// The record row 23 of a print-all names as the one sent to the printer ("Printing Record
// number 3"), 0 when it names none.
inline int PrintingRecord(const Bytes& row) {
  int record = 0;
  const std::size_t at = row.find("Printing Record number");
  if (at == Bytes::npos || std::sscanf(row.c_str() + at, "Printing Record number %d", &record) != 1) return 0;
  return record;
}

// A printer that fails with the error when it comes to its nth line (from 1): it takes the
// lines before it, then refuses; it stays off for stillOff more sends.
class FailingPrinter : public console::CapturedPrinter {
 public:
  FailingPrinter(int nth, int error, int stillOff = 0) : nth_(nth), error_(error), more_(stillOff) {}
  void Send(const Bytes& b) override {
    taken_ = 0;
    if (failed_ && more_ > 0) {
      --more_;
      console::Raise(error_);
    }
    if (!failed_) {
      // Where line nth begins in b, if it does.
      std::size_t at = 0;
      int line = LinesTaken() + 1;
      while (line < nth_ && at < b.size()) {
        const std::size_t end = b.find('\n', at);
        if (end == Bytes::npos) break;
        at = end + 1;
        ++line;
      }
      if (line == nth_ && at < b.size()) {
        failed_ = true;
        taken_ = at;
        CapturedPrinter::Send(b.substr(0, at));
        console::Raise(error_);
      }
    }
    CapturedPrinter::Send(b);
  }
  std::size_t TakenBeforeFault() const override { return taken_; }

 private:
  int LinesTaken() const { return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')); }
  int nth_, error_, more_;
  bool failed_ = false;
  std::size_t taken_ = 0;
};

// A program run on the headless console over a fresh data folder: a key script in, the screens
// shown at every key, the files and the printer bytes out.
class ProgramTest : public HeadlessTest {
 protected:
  ProgramTest() { backend.recordScreens = true; }

  // Starts the program; the welcome panel's key is typed first, then the script. The screens
  // are recorded at keys only, so a poll that finds no key counts in no ShownRow.
  bool RunWith(const std::function<void(console::Console&)>& program) {
    backend.Type("x");
    for (std::size_t n = 0; n < script.size(); ++n) {
      const Bytes& k = script[n];
      for (auto [at, end] = actions.equal_range(n); at != end; ++at) backend.Do(at->second);
      if (k == kNoKey) {
        backend.Pause(1);
      } else {
        backend.Type(k);
      }
    }
    for (auto [at, end] = actions.equal_range(script.size()); at != end; ++at) backend.Do(at->second);
    return RunProgram(program);
  }
  // Runs the action when the program waits for the next key of the script as laid out so far
  // (the user changing something between two keys).
  void Then(std::function<void()> action) { actions.emplace(script.size(), std::move(action)); }
  void Keys(std::initializer_list<Bytes> keys) { script.insert(script.end(), keys); }
  void Text(const std::string& text) {
    for (char c : text) script.push_back(Bytes(1, c));
  }

  // Types each text into its field and leaves it with Enter.
  void Fields(std::initializer_list<Bytes> texts) {
    for (const Bytes& t : texts) {
      Text(t);
      Keys({console::keys::kEnter});
    }
  }
  // Leaves this many fields as they start.
  void Skip(int fields) {
    for (int i = 0; i < fields; ++i) Keys({console::keys::kEnter});
  }

  void UsePrinter(console::PrinterPort& port) {
    con = std::make_unique<console::Console>(backend, port, data.path(), programs.path());
  }
  // A fresh console over the same folders (a second run of the program).
  void Restart() {
    con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
    backend.screenAtKey.clear();
    script.clear();
    actions.clear();
  }

  // Row r of the screen as shown when the program read its nth key (from 0: the welcome key);
  // for the key after the last typed, the screen the program was left waiting on.
  Bytes ShownRow(std::size_t n, int r) const {
    if (n == backend.screenAtKey.size()) return Row(r);
    const Bytes& dump = backend.screenAtKey.at(n);
    std::size_t start = 0;
    for (int row = 1; row < r; ++row) start = dump.find('\n', start) + 1;
    return dump.substr(start, dump.find('\n', start) - start);
  }
  // The 25 rows of the screen as the program left it.
  std::vector<Bytes> AllRows() const {
    std::vector<Bytes> rows;
    for (int r = 1; r <= 25; ++r) rows.push_back(Row(r));
    return rows;
  }
  // The first key at which a screen showed the text, or -1.
  int FirstShown(const Bytes& text) const {
    for (std::size_t n = 0; n < backend.screenAtKey.size(); ++n)
      if (backend.screenAtKey[n].find(text) != Bytes::npos) return static_cast<int>(n);
    return -1;
  }
  // The number of keys read so far in the script (the welcome key included).
  std::size_t KeysTyped() const { return 1 + script.size(); }

  // Runs the write twice over the files season makes: as it goes when nothing is protected, then
  // with its file made read-only just before the key that writes and writable again while the
  // program waits at its answer. The write is answered as write-protected with the files as they
  // were, the file itself the same one with its mode 444; the retry after the fix leaves what the
  // unprotected write left. Keys after the write dismiss what follows it.
  void ExpectRefusedUntilWritable(const std::function<void(console::Console&)>& program,
                                  const std::function<void()>& season, const ReadOnlyWrite& w) {
    const auto type = [&] {
      script.insert(script.end(), w.reach.begin(), w.reach.end());
    };
    season();
    type();
    Keys({w.write, "z", "z"});
    EXPECT_FALSE(RunWith(program));
    const auto written = FolderFiles(data);

    Restart();
    season();
    const auto before = FolderFiles(data);
    EXPECT_NE(written, before) << "the keys never wrote";
    FileIdentity madeReadOnly, atAnswer;
    std::map<std::string, std::string> filesAtAnswer;
    type();
    Then([&] {
      ASSERT_TRUE(MakeReadOnly(data, w.file, true));
      madeReadOnly = IdentityOf(data, w.file);
    });
    Keys({w.write});
    const std::size_t answerKey = KeysTyped();
    Then([&] {
      atAnswer = IdentityOf(data, w.file);
      filesAtAnswer = FolderFiles(data);
      MakeReadOnly(data, w.file, false);
    });
    Keys({"z", "z", "z"});
    EXPECT_FALSE(RunWith(program));
    EXPECT_EQ(ShownRow(answerKey, 22), MessageRow("Disk is write-protected - change disk and"));
    EXPECT_EQ(madeReadOnly.mode, 0444u);
    EXPECT_EQ(atAnswer, madeReadOnly);
    EXPECT_EQ(filesAtAnswer, before);
    EXPECT_EQ(FolderFiles(data), written);
  }

  std::vector<Bytes> script;
  std::multimap<std::size_t, std::function<void()>> actions;
};

}  // namespace testing_support
