/*
 * Packs the data files of a season folder into one ZIP archive and reads such an archive back.
 * Writing opens and measures the files first, puts a list of their names and sizes in as the first
 * entry, then streams the files through the caller's write function. Reading looks for the ZIP
 * signature and end record, parses the list and holds it against the season's names and size
 * limits, and only then unpacks entries into the staging folder, comparing each with the list. A
 * summary stops after the list, so it says nothing about the state of the entries behind it.
 */
#include "season/season_archive.h"

#include <fmt/format.h>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "text/errors.h"
#include "os/file_set_staging.h"
#include "os/files.h"
#include "season/leftovers.h"
#include "season/season_archive_limits.h"
#include "season/game_record.h"
#include "season/season_files.h"

namespace stats {

namespace {

constexpr std::string_view kListMagic = "DRAL SEASON BACKUP 1\r\n";
constexpr std::string_view kListEnd = "END\r\n";
constexpr std::size_t kChunk = 1 << 20;
// The list is gathered in memory, so reading it stops once the text passes this many bytes.
constexpr std::size_t kLongestList = 1 << 16;

using ArchivePtr = std::unique_ptr<struct archive, int (*)(struct archive*)>;
using EntryPtr = std::unique_ptr<struct archive_entry, void (*)(struct archive_entry*)>;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // toupper is undefined for a negative char, so bytes above 127 go through unsigned char
           // first.
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The programs' spelling of a season file's name, or "" for a name that is none.
std::string SeasonName(std::string_view name) {
  // The match ignores case but the programs' spelling is returned. Callers compare that with the
  // name they gave, so a name in another case is still refused there.
  for (const std::string& season : BackedUpFileNames())
    if (SameName(season, name)) return season;
  return "";
}

struct ListedFile {
  std::string name;
  int64_t size;
};

// The line naming the folder a backup was made of, after the first ("FOLDER /home/ann/dral-data").
constexpr std::string_view kFolderLine = "FOLDER ";

struct List {
  std::string folder;  // empty when the list does not say (a backup of an earlier version)
  std::vector<ListedFile> files;
};

// For one file of 1200 bytes the text is the magic line, the FOLDER line, "Catcher.Ran,1200" and
// END, each ended by CR LF. ParseList reads exactly this form, so the two must change together.
std::string ListText(const std::vector<ListedFile>& files, const std::string& folder) {
  std::string text(kListMagic);
  // A folder name that would break the line is left out rather than written wrong.
  if (!folder.empty() && folder.find_first_of("\r\n") == std::string::npos) text += std::string(kFolderLine) + folder + "\r\n";
  for (const ListedFile& f : files) text += f.name + "," + std::to_string(f.size) + "\r\n";
  return text + std::string(kListEnd);
}

std::optional<List> ParseList(std::string_view text) {
  if (text.substr(0, kListMagic.size()) != kListMagic) return std::nullopt;
  List list;
  std::size_t at = kListMagic.size();
  // Ends only when END is the whole rest of the text. Anything after it makes "END" an ordinary
  // line, which has no comma and is refused; a text cut short runs out of line ends and is refused
  // too.
  while (text.substr(at) != kListEnd) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(at, end - at);
    // The folder line counts only directly after the magic line; further down it is read as a file
    // line.
    const bool first = at == kListMagic.size();
    at = end + 2;
    if (first && line.starts_with(kFolderLine)) {
      list.folder = line.substr(kFolderLine.size());
      continue;
    }
    // The last comma divides the line, so a name may itself contain commas.
    const std::size_t comma = line.rfind(',');
    if (comma == std::string_view::npos) return std::nullopt;
    int64_t size = -1;
    const std::string_view digits = line.substr(comma + 1);
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The number must take up the rest of the line: "12x", an empty size and "-5" all refuse the
    // whole list.
    if (error != std::errc() || stop != digits.data() + digits.size() || size < 0) return std::nullopt;
    list.files.push_back({std::string(line.substr(0, comma)), size});
  }
  return list;
}

// A data file open for the archive.
struct SourceFile {
  std::string name;  // the programs' name
  int fd = -1;
  struct stat st {};
  ~SourceFile() {
    if (fd >= 0) close(fd);
  }
};

// Carries the caller's write function through libarchive's untyped data pointer, and brings back
// the errno of a failed write.
struct Client {
  const std::function<bool(std::string_view)>* write;
  int error = 0;
};

la_ssize_t WriteToClient(struct archive*, void* data, const void* buffer, size_t length) {
  Client& client = *static_cast<Client*>(data);
  if (!(*client.write)(std::string_view(static_cast<const char*>(buffer), length))) {
    // Failed takes 0 to mean that the write function did not fail, so a failure that left no errno
    // is recorded as EIO.
    client.error = errno != 0 ? errno : EIO;
    return -1;
  }
  return static_cast<la_ssize_t>(length);
}

ArchiveFailure FromErrno(int err) {
  const int number = console::ErrorFromErrno(err);
  return {number, console::ErrorText(number)};
}

ArchiveFailure Failed(struct archive* a, const Client& client) {
  // The write function's own error is the cause, so it goes before libarchive's text. Number 0 in
  // the result marks a failure described by text alone.
  if (client.error != 0) return FromErrno(client.error);
  const char* text = archive_error_string(a);
  return {0, text ? text : "the archive could not be written"};
}

bool AddEntry(struct archive* a, const std::string& name, const struct stat& st) {
  const EntryPtr entry(archive_entry_new(), archive_entry_free);
  archive_entry_set_pathname(entry.get(), name.c_str());
  archive_entry_set_filetype(entry.get(), AE_IFREG);
  archive_entry_set_perm(entry.get(), 0644);
  // The size is declared before the data, so the caller must then write exactly st_size bytes. Of
  // st only size and modification time are used; the permissions are the same for each entry.
  archive_entry_set_size(entry.get(), st.st_size);
  archive_entry_set_mtime(entry.get(), st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  return archive_write_header(a, entry.get()) == ARCHIVE_OK;
}

bool WriteData(struct archive* a, std::string_view bytes) {
  while (!bytes.empty()) {
    const la_ssize_t n = archive_write_data(a, bytes.data(), bytes.size());
    // libarchive may take fewer bytes than offered, hence the loop. Taking none counts as a
    // failure, as the loop would otherwise never end.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// An archive open for reading: a regular file (never waited on, as a FIFO would be), or the
// reason it cannot be read.
class ArchiveFile {
 public:
  explicit ArchiveFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) {
      problem_ = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
      problem_ = "it is not a regular file";
    } else {
      // Non-blocking mode was needed only for the open; once the file is known to be a regular
      // one, it is read in the ordinary way.
      fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
      size_ = st.st_size;
    }
  }
  ~ArchiveFile() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor a second time.
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;
  int Fd() const { return fd_; }
  off_t Size() const { return size_; }
  const std::string& Problem() const { return problem_; }

 private:
  int fd_;
  off_t size_ = 0;
  std::string problem_;
};

// Reads an archive entry by entry.
class Reader {
 public:
  // Borrows the descriptor without owning it, so the ArchiveFile must outlive the Reader.
  explicit Reader(const ArchiveFile& file) : a_(archive_read_new(), archive_read_free) {
    archive_read_support_format_zip(a_.get());
    opened_ = archive_read_open_fd(a_.get(), file.Fd(), 1 << 16) == ARCHIVE_OK;
  }
  bool Opened() const { return opened_; }
  // ARCHIVE_OK, ARCHIVE_EOF, or a failure.
  int Next(struct archive_entry*& entry) { return archive_read_next_header(a_.get(), &entry); }
  // Reads the entry's data in pieces; false on a failure.
  bool Data(const std::function<bool(std::string_view)>& take) {
    for (;;) {
      const la_ssize_t n = archive_read_data(a_.get(), buffer_.data(), buffer_.size());
      if (n < 0) return false;
      if (n == 0) return true;
      // A refusal by take looks the same to the caller as a read failure; callers tell them apart
      // by the size they counted themselves.
      if (!take(std::string_view(buffer_.data(), static_cast<std::size_t>(n)))) return false;
    }
  }
  std::string Error() const {
    const char* text = archive_error_string(a_.get());
    return text ? text : "it cannot be read";
  }

 private:
  ArchivePtr a_;
  bool opened_ = false;
  std::string buffer_ = std::string(kChunk, '\0');
};

// The reason a file is no whole ZIP archive: its first bytes are not those of one, or the
// directory that ends one is missing (a file cut short).
std::string NotZip(const ArchiveFile& file) {
  char magic[4] = {};
  // A ZIP begins with an entry's header (PK 3 4) or, when it has no entries, with the end record
  // itself (PK 5 6). pread leaves the file offset alone, so a Reader opened afterwards still
  // starts at the first byte.
  const bool zip = pread(file.Fd(), magic, sizeof magic, 0) == 4 && magic[0] == 'P' && magic[1] == 'K' &&
                   ((magic[2] == 3 && magic[3] == 4) || (magic[2] == 5 && magic[3] == 6));
  if (!zip) return "it is not a ZIP archive";
  // The end record stands in the last 22 bytes, or further back by a comment of up to 64 KiB.
  const off_t length = std::min<off_t>(file.Size(), 22 + 65535);
  std::string tail(static_cast<std::size_t>(length), '\0');
  // A short read empties the tail and so is reported as a missing end.
  if (pread(file.Fd(), tail.data(), tail.size(), file.Size() - length) != static_cast<ssize_t>(tail.size())) tail.clear();
  // The search starts 22 bytes before the end, the last place where a whole end record fits, and
  // goes backwards. In a tail of 1000 bytes it starts at 978.
  const std::size_t end = tail.size() >= 22 ? tail.rfind(std::string("PK\x05\x06", 4), tail.size() - 22) : std::string::npos;
  if (end == std::string::npos) return "it is damaged: the end of the archive is missing";
  return "";
}

constexpr const char* kNoList = "it is not a backup of a season (it has no dral-backup.txt)";

// Opens the archive and reads its list: the reason it cannot be used, or "".
std::string ReadList(Reader& reader, std::vector<ListedFile>& files, std::string* folder = nullptr) {
  if (!reader.Opened()) return reader.Error();
  struct archive_entry* entry = nullptr;
  const int first = reader.Next(entry);
  if (first == ARCHIVE_EOF) return kNoList;
  if (first != ARCHIVE_OK) return "it is damaged: " + reader.Error();
  // The list must be the first entry, because its sizes are needed before any other entry is
  // unpacked.
  if (archive_entry_pathname(entry) == nullptr || archive_entry_pathname(entry) != std::string_view(kArchiveList))
    return kNoList;
  std::string text;
  if (!reader.Data([&](std::string_view piece) {
        text.append(piece);
        return text.size() <= kLongestList;
      }))
    return text.size() > kLongestList ? "its dral-backup.txt is not a list of season files"
                                      : "it is damaged: " + reader.Error();
  const std::optional<List> parsed = ParseList(text);
  if (!parsed) return "its dral-backup.txt is not a list of season files";
  const std::vector<ListedFile>* list = &parsed->files;
  // Set before the files are checked, so a caller can get the folder together with a problem,
  // while files is filled only when the whole list passes.
  if (folder != nullptr) *folder = parsed->folder;
  for (const ListedFile& f : *list) {
    if (SeasonName(f.name) != f.name) return "it holds " + f.name + ", which is no file of a season";
    // Unpacking keys the sizes by name, so of two lines for one name only the later size would
    // count.
    if (std::count_if(list->begin(), list->end(), [&](const ListedFile& g) { return g.name == f.name; }) > 1)
      return "its dral-backup.txt names " + f.name + " twice";
    // Nothing longer than its kind can be is unpacked, not even in part.
    if (const int64_t longest = LongestSeasonFile(f.name); f.size > longest)
      return "its dral-backup.txt gives " + f.name + " " + std::to_string(f.size) +
             " bytes, more than such a file can hold (" + std::to_string(longest) + ")";
  }
  files = *list;
  return "";
}

}  // namespace

std::vector<std::string> BackedUpFileNames() {
  std::vector<std::string> names = SeasonFileNames();
  // The work file is left out of backups, and since SeasonName searches this list, an archive that
  // names it is refused as well.
  names.erase(std::remove(names.begin(), names.end(), std::string(team::kWorkFileName)), names.end());
  return names;
}

ArchiveFailure WriteSeasonArchive(const std::string& folder, const std::function<bool(std::string_view)>& write,
                                  int& files) {
  // Counts the files fully handed to the archive, so after a failure it can be anything from 0 up.
  // A folder without season files still gives an archive, holding the list alone.
  files = 0;
  const console::FileTable table(folder);
  // Held by pointer because a SourceFile closes its descriptor when destroyed: a copy made as the
  // vector grows would close it while still in use. Opening and measuring them all here means an
  // unreadable file is reported before write is first called.
  std::vector<std::unique_ptr<SourceFile>> sources;
  for (const std::string& name : BackedUpFileNames()) {
    if (!table.Exists(name)) continue;
    auto source = std::make_unique<SourceFile>();
    source->name = name;
    source->fd = open(table.Resolve(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (source->fd < 0) return FromErrno(errno);
    if (fstat(source->fd, &source->st) != 0) return FromErrno(errno);
    if (!S_ISREG(source->st.st_mode)) return {console::kNotRegularFile, name + " is not a regular file"};
    // A file longer than its kind can be is no season's file to keep, and is never read.
    if (const int64_t longest = LongestSeasonFile(name); static_cast<int64_t>(source->st.st_size) > longest)
      return {0, fmt::format("{} is {} bytes, more than such a file can hold ({})", name, source->st.st_size, longest)};
    sources.push_back(std::move(source));
  }

  const ArchivePtr a(archive_write_new(), archive_write_free);
  Client client{&write};
  archive_write_set_format_zip(a.get());
  archive_write_zip_set_compression_deflate(a.get());
  archive_write_set_bytes_per_block(a.get(), 1 << 16);
  // Lets the last block end at its true length instead of being padded to 64 KiB.
  archive_write_set_bytes_in_last_block(a.get(), 1);
  if (archive_write_open2(a.get(), &client, nullptr, WriteToClient, nullptr, nullptr) != ARCHIVE_OK)
    return Failed(a.get(), client);

  // The list first, dated as the newest of its files, so that an archive of the same files is
  // the same archive.
  std::vector<ListedFile> listed;
  struct stat listStat {};
  for (const auto& s : sources) {
    listed.push_back({s->name, static_cast<int64_t>(s->st.st_size)});
    // Compares whole seconds only, so of two files from the same second the earlier in the list
    // gives the date. With no files the date stays at zero, the start of 1970.
    if (s->st.st_mtim.tv_sec > listStat.st_mtim.tv_sec) listStat.st_mtim = s->st.st_mtim;
  }
  char* real = realpath(folder.c_str(), nullptr);
  // When realpath fails, the empty name makes ListText leave the folder line out; the backup is
  // still made.
  const std::string list = ListText(listed, real != nullptr ? real : "");
  free(real);
  listStat.st_size = static_cast<off_t>(list.size());
  if (!AddEntry(a.get(), kArchiveList, listStat) || !WriteData(a.get(), list)) return Failed(a.get(), client);

  std::string buffer(kChunk, '\0');
  for (const auto& s : sources) {
    if (!AddEntry(a.get(), s->name, s->st)) return Failed(a.get(), client);
    // Reads just the size measured at the start, which the list and the entry already state. A
    // file grown from 1000 to 1100 bytes is stored as its first 1000; one that shrank ends the
    // backup.
    off_t left = s->st.st_size;
    while (left > 0) {
      const ssize_t n = read(s->fd, buffer.data(), std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(left)));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return FromErrno(errno);
      if (n == 0) return {0, s->name + " changed while it was read"};
      if (!WriteData(a.get(), std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return Failed(a.get(), client);
      left -= n;
    }
    ++files;
  }
  // Closing writes the ZIP's directory and end record, without which NotZip refuses the file, so a
  // failure here fails the backup even though files has its full count.
  if (archive_write_close(a.get()) != ARCHIVE_OK) return Failed(a.get(), client);
  return {};
}

ArchiveSummary SummaryOf(const std::string& path) {
  ArchiveSummary summary;
  const ArchiveFile file(path);
  summary.problem = file.Problem().empty() ? NotZip(file) : file.Problem();
  if (!summary.problem.empty()) return summary;
  Reader reader(file);
  std::vector<ListedFile> files;
  summary.problem = ReadList(reader, files, &summary.folder);
  // After a problem files is still empty, so no names are given.
  for (const ListedFile& f : files) {
    summary.names.push_back(f.name);
    // Whole records only: a file of three records and part of a fourth counts as 3 games.
    if (f.name == team::kGameFileName) summary.games = static_cast<int>(f.size / team::kGameRecordLength);
  }
  return summary;
}

std::string UnpackSeasonArchive(const std::string& path, console::StagingFolder& staging,
                                std::vector<std::string>& names) {
  // Files are staged as they are read, so after a failure staging and names may hold the ones that
  // came before it. Only an empty return means that the set is whole.
  const ArchiveFile file(path);
  if (!file.Problem().empty()) return file.Problem();
  if (std::string why = NotZip(file); !why.empty()) return why;
  Reader reader(file);
  std::vector<ListedFile> files;
  if (std::string why = ReadList(reader, files); !why.empty()) return why;
  // The files still to come. Each is erased once unpacked, so a second entry of that name is no
  // longer found, and whatever remains at the end is missing.
  std::map<std::string, int64_t> expected;
  for (const ListedFile& f : files) expected[f.name] = f.size;
  for (;;) {
    struct archive_entry* entry = nullptr;
    const int next = reader.Next(entry);
    if (next == ARCHIVE_EOF) break;
    if (next != ARCHIVE_OK) return "it is damaged: " + reader.Error();
    const char* pathname = archive_entry_pathname(entry);
    const std::string name = pathname ? pathname : "";
    const auto listed = expected.find(name);
    // Looked up before staging hears of the name, so no file is begun under a name the checked
    // list does not have.
    if (listed == expected.end())
      return "it holds " + name + ", which " +
             (SeasonName(name) == name ? "is twice in it or not in its list" : "is no file of a season");
    if (archive_entry_filetype(entry) != AE_IFREG) return "it holds " + name + " as no plain file";
    staging.Begin(name);
    int64_t size = 0;
    if (!reader.Data([&](std::string_view piece) {
          size += static_cast<int64_t>(piece.size());
          // Checked before the piece is appended, so staging never receives more bytes than the
          // list gives. With 100 listed, a piece that brings the count to 101 is dropped whole.
          if (size > listed->second) return false;
          staging.Append(piece);
          return true;
        }))
      return size > listed->second ? "it is damaged: " + name + " is longer than its list says"
                                   : "it is damaged: " + reader.Error();
    if (size != listed->second) return "it is damaged: " + name + " is shorter than its list says";
    // The file gets back the modification time it had when it was backed up.
    if (archive_entry_mtime_is_set(entry))
      staging.SetModified({archive_entry_mtime(entry), archive_entry_mtime_nsec(entry)});
    staging.End();
    expected.erase(listed);
    names.push_back(name);
  }
  // Names only the first missing file in sorted order, even when several are.
  if (!expected.empty()) return "it is damaged: " + expected.begin()->first + " is missing";
  return "";
}

}  // namespace stats
