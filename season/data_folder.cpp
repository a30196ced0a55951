/*
 * Finds the files of a season in a folder and reads them within fixed size limits. LoadSeason
 * reads the two text files at once but only locates the record files, whose contents are loaded by
 * Season::Open and dropped by Season::Close. Trouble with a file is kept as text in its error
 * member and does not stop the loading of the others. Opens are counted, and one spare buffer
 * passes from file to file to save allocations.
 */
#include "season/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "os/files.h"
#include "season/key_index.h"
#include "season/check_foreign.h"
#include "season/game_record.h"
#include "season/season_files.h"
#include "season/player_record.h"
#include "season/pitcher_record.h"

namespace stats {

namespace {

static_assert(kMostRecords == kit::kMaxRecords);

// The most bytes a file of the kind can hold.
std::size_t MostBytes(int recordLength) {
  if (recordLength == 0) return kMostTextBytes;
  const auto length = static_cast<std::size_t>(recordLength);
  // Room for the greatest number of whole records and a partial one that is a byte short of whole.
  // Were the limit 10 records of 100 bytes, 1099 bytes would pass and 1100 would not.
  return (static_cast<std::size_t>(kMostRecords) + 1) * length - 1;
}

std::string TooLong(uintmax_t size, int recordLength) {
  if (recordLength == 0) return fmt::format("{} bytes, over {} bytes", size, kMostTextBytes);
  return fmt::format("{} bytes, over {} records", size, kMostRecords);
}

// The folder's spelling of the name, or "" when it holds no such file; a file longer than its
// kind can be is refused.
void Find(const console::FileTable& folder, FoundFile& file, int recordLength) {
  // Set first, so that findings about an absent file still have a name to show.
  file.shown = file.name;
  const std::string path = folder.Resolve(file.name);
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) return;
  file.path = path;
  file.shown = path.substr(path.rfind('/') + 1);
  if (!S_ISREG(st.st_mode)) {
    file.error = "is not a plain file";
  } else if (static_cast<uintmax_t>(st.st_size) > MostBytes(recordLength)) {
    file.error = TooLong(static_cast<uintmax_t>(st.st_size), recordLength);
  }
}

// The whole file into bytes (whose memory is used again), or the reason it could not be read
// in file.error; never more than a file of its kind can hold.
void ReadWhole(FoundFile& file, console::Bytes& bytes, int recordLength) {
  bytes.clear();
  if (!file.Readable()) return;
  const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.error = std::strerror(errno);
    return;
  }
  const std::size_t most = MostBytes(recordLength);
  struct stat st;
  const std::size_t expected = fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  bytes.resize(std::min(expected, most) + 1);  // a byte more, to see the end without another call
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      // The buffer may reach most + 1 bytes; filling that last byte proves the file is too long.
      // The size seen by Find cannot be relied on, as the file may have grown since.
      if (got > most) {  // grown since it was looked at
        file.error = TooLong(got, recordLength);
        // On failure the count goes back to zero, so the resize at the end leaves bytes empty and
        // no half-read file is taken for a whole one.
        got = 0;
        break;
      }
      bytes.resize(std::min(bytes.size() + (1 << 16), most + 1));
    }
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    // A read interrupted by a signal has taken nothing and is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.error = std::strerror(errno);
      got = 0;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes.resize(got);
}

RecordFile FindRecordFile(const console::FileTable& folder, const char* name, int recordLength) {
  RecordFile file;
  file.name = name;
  file.recordLength = recordLength;
  Find(folder, file, recordLength);
  return file;
}

TextFile LoadTextFile(const console::FileTable& folder, const char* name) {
  TextFile file;
  file.name = name;
  Find(folder, file, 0);
  ReadWhole(file, file.bytes, 0);
  return file;
}

}  // namespace

Season LoadSeason(const std::string& folder) {
  const console::FileTable files(folder);
  Season season;
  season.folder = folder;
  season.games = FindRecordFile(files, team::kGameFileName, team::kGameRecordLength);
  season.totals = LoadTextFile(files, team::kTotalsFileName);
  for (int n = 1; n <= player::kPositionCount; ++n)
    season.positions[static_cast<std::size_t>(n - 1)] =
        FindRecordFile(files, player::PositionNumbered(n).fileName, player::kPlayerRecordLength);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p)
    season.pitchers[static_cast<std::size_t>(p - 1)] =
        FindRecordFile(files, pitcher::PitcherFileName(p), pitcher::kPitcherRecordLength);
  season.names = LoadTextFile(files, pitcher::kNamesFileName);
  return season;
}

void Season::Open(RecordFile& file) {
  // A file already open is not read again, so nested users share the same contents. Each Open
  // needs its own Close.
  if (file.opened++ > 0) return;
  // Takes over the memory kept from a file closed earlier; ReadWhole clears the old contents but
  // can use the space.
  file.records.swap(spare);
  ReadWhole(file, file.records, file.recordLength);
  // Rounds down to whole records: 1050 bytes with a length of 100 give 1000 bytes of records and a
  // tail of 50. The tail must be copied before the resize cuts it off.
  const std::size_t whole = file.records.size() - file.records.size() % static_cast<std::size_t>(file.recordLength);
  file.tail = file.records.substr(whole);
  file.records.resize(whole);
  // Runs after the tail is split off, so that it sees whole records only. The onOpen call comes
  // last and finds records, tail and foreign all filled.
  file.foreign = ForeignRecords(file);
  if (onOpen) onOpen(file);
}

void Season::Close(RecordFile& file) {
  if (--file.opened > 0) return;
  // Keeps the larger of the two buffers for the next Open. After a swap file.records holds the
  // smaller one, which the assignment below lets go.
  if (file.records.capacity() > spare.capacity()) spare.swap(file.records);
  file.records = console::Bytes();
  file.tail = console::Bytes();
  file.foreign = {};
}

bool Season::AnyPresent() const {
  if (games.Present() || totals.Present() || names.Present()) return true;
  for (const RecordFile& file : positions)
    if (file.Present()) return true;
  for (const RecordFile& file : pitchers)
    if (file.Present()) return true;
  return false;
}

bool IsFolder(const std::string& folder) {
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace stats
