#pragma once
// The data files of one folder, read whole and never opened for writing: the game file, the
// team totals, the twelve position files, the six pitcher files and the pitcher names. Names
// are matched in any letter case, as the programs match them.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "season/season_files.h"
#include "season/positions.h"

namespace stats {

// A file as found in the folder.
struct FoundFile {
  std::string name;   // as the programs name it ("Catcher.Ran")
  std::string shown;  // as the folder spells it, for messages; the programs' name when absent
  std::string path;   // empty when the folder holds no such file
  std::string error;  // why a file that is there could not be read; empty when it was
  bool Present() const { return !path.empty(); }
  bool Readable() const { return Present() && error.empty(); }
};

// The longest a record file can be: the most records a program counts (and a partial one), and
// a text file of the season: far more than any of its lines need. A longer file is refused by
// name, never read.
inline constexpr int kMostRecords = 32767;
inline constexpr std::size_t kMostTextBytes = std::size_t{1} << 20;

// A file of fixed-length records: the whole records, and the bytes of a partial record after
// them (which the programs never count), held while the file is open (Season::Open), with the
// records that are not of the file's kind (check_foreign.h).
struct RecordFile : FoundFile {
  int recordLength = 0;
  console::Bytes records;
  console::Bytes tail;
  std::vector<int> foreign;  // record numbers, in order
  int opened = 0;  // how many opens are outstanding
  int Count() const { return static_cast<int>(records.size() / static_cast<std::size_t>(recordLength)); }
  // Precondition: 1 <= n <= Count().
  std::string_view Record(int n) const {
    return std::string_view(records).substr(static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength),
                                            static_cast<std::size_t>(recordLength));
  }
  // The records of the file's kind: what every figure is summed from.
  int CountOfKind() const { return Count() - static_cast<int>(foreign.size()); }
  // each(n, record) for every record of the file's kind, in record order.
  template <class Each>
  void EachRecord(Each&& each) const {
    auto skip = foreign.begin();
    for (int n = 1; n <= Count(); ++n) {
      if (skip != foreign.end() && *skip == n) {
        ++skip;
        continue;
      }
      each(n, Record(n));
    }
  }
  // The number of the last record of the file's kind; 0 when none.
  int LatestOfKind() const {
    int n = Count();
    for (auto it = foreign.rbegin(); it != foreign.rend() && *it == n; ++it) --n;
    return n;
  }
};

struct TextFile : FoundFile {
  console::Bytes bytes;
};

// The files of a folder. The text files are read whole at once; the record files one at a
// time, each while it is open, so that a season at the files' limits never stands in memory
// whole and each file is gone through while it is fresh.
struct Season {
  std::string folder;
  RecordFile games;
  TextFile totals;
  // Position n is positions[n - 1], pitcher n pitchers[n - 1].
  std::array<RecordFile, player::kPositionCount> positions;
  std::array<RecordFile, pitcher::kPitcherCount> pitchers;
  TextFile names;
  // True when the folder holds any of the data files.
  bool AnyPresent() const;
  // Reads the file's records in (none when it cannot be read: its error says why) and calls
  // onOpen with it; they stay until Close.
  void Open(RecordFile& file);
  void Close(RecordFile& file);
  std::function<void(const RecordFile&)> onOpen;
  // The memory of the file closed last, read into again by the next one.
  console::Bytes spare;
};

// A record file open for as long as this lives.
class OpenFile {
 public:
  OpenFile(Season& season, RecordFile& file) : season_(season), file_(file) { season.Open(file); }
  ~OpenFile() { season_.Close(file_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

 private:
  Season& season_;
  RecordFile& file_;
};

// Finds every data file the folder holds and reads the text files; a file that cannot be read
// is kept with its error.
Season LoadSeason(const std::string& folder);

// True when the folder exists and can be listed.
bool IsFolder(const std::string& folder);

}  // namespace stats
