#pragma once
// Files of the data folder: names matched without regard to letter case, record files read and
// written whole-record through descriptors, text files read whole and written atomically.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "os/file_lock.h"
#include "text/output_stream.h"
#include "text/text.h"

namespace console {

enum class TextMode { Input, Output };

// A text file open for input: the whole file in memory, read byte by byte.
struct TextInput {
  Bytes data;
  std::size_t pos = 0;
  bool AtEnd() const { return pos >= data.size() || data[pos] == 26; }
  int Peek() const { return AtEnd() ? -1 : static_cast<unsigned char>(data[pos]); }
  int Get() { return AtEnd() ? -1 : static_cast<unsigned char>(data[pos++]); }
};

class FileTable {
 public:
  explicit FileTable(std::string folder);
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  const std::string& Folder() const { return folder_; }
  // The path of an existing file of the folder whose name matches in any letter case, or
  // the folder joined with the name as given. A name that could leave the folder ("/",
  // ".", "..", empty) resolves to "".
  std::string Resolve(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The length in bytes of the named file (of the one a link there names), found without
  // reading it; nullopt when there is none.
  std::optional<std::uint64_t> FileSize(const std::string& name) const;

  void OpenRecordFile(const std::string& name, int channel, int recordLength);
  // Fills buffer with record n (from 1); bytes past the end of the file read as zero bytes.
  void ReadRecord(int channel, int n, Bytes& buffer);
  void WriteRecord(int channel, int n, const Bytes& buffer);
  // Whole records (a multiple of the record length) written from record n on, in one write.
  void WriteRecords(int channel, int n, std::string_view records);
  int32_t FileLength(int channel);
  int RecordLength(int channel);
  // The whole file in one read (the indexing pass), at most maxBytes of it.
  Bytes ReadAll(int channel, std::size_t maxBytes = SIZE_MAX);
  // A record file that could only be opened for reading (a write-protected file or folder).
  bool IsReadOnly(int channel);
  // Flushes a record file to the disk.
  void Sync(int channel);
  // A record file about to be replaced by other means (a rename over it): write-protected
  // (kPermissionDenied) unless it can be written.
  void EnsureWritable(int channel) { MakeWritable(Channel(channel)); }
  // A record file that has grown past length is cut back to it (a write taken back).
  void CutBackTo(int channel, int32_t length);
  // Replaces the whole record file open on channel with bytes: a new file beside it, flushed,
  // renamed over it and the folder flushed; the channel then reads the new file. After a crash
  // the name holds the old file or the new one, whole.
  void ReplaceRecordFile(int channel, const Bytes& bytes);

  void OpenTextFile(const std::string& name, int channel, TextMode mode);
  TextInput& Input(int channel);
  OutputStream& Output(int channel);
  bool AtEndOfFile(int channel);

  // Closing an output text file puts its bytes in place atomically; on failure the channel
  // stays open so that the close can be tried again.
  void Close(int channel);
  void CloseAll();
  bool IsOpen(int channel) const { return open_.count(channel) != 0; }

  // Holds the named file's lock (raising kFileInUse when another run holds it) until Release,
  // for a screen that reads a file, lets the user change it and writes it back.
  void Hold(const std::string& name);
  void Release(const std::string& name);

  void Delete(const std::string& name);
  // Removes the temporaries a killed run left of the named file, when no other run holds it.
  void RemoveLeftoverTemporaries(const std::string& name);
  void Rename(const std::string& from, const std::string& to);
  // Makes `to` a copy of `from` of its own, put in place atomically and flushed to the disk.
  void Copy(const std::string& from, const std::string& to);
  // Swaps the two files' names in one step; false where the file system cannot (nothing done).
  bool Exchange(const std::string& a, const std::string& b);
  // True when both names are one file (two links to it).
  bool SameFile(const std::string& a, const std::string& b) const;

  struct OpenFile;

 private:
  OpenFile& Channel(int channel);
  void TakeLock(OpenFile& file);
  void MakeWritable(OpenFile& file);
  std::string PathForNew(const std::string& name) const;
  std::string DataPath(const std::string& name) const;
  std::string folder_;
  std::map<int, std::unique_ptr<OpenFile>> open_;
  std::map<std::string, FileLock> held_;  // by the name as the folder spells it
};

// Writes bytes to a new file beside path (".<name>.tmp-XXXXXX"), flushes it to the disk and
// renames it over path; a symbolic link at path has the file it names replaced. Refuses, before
// anything is written, a path that is not a regular file (kNotRegularFile) or one that is
// write-protected (kPermissionDenied).
void ReplaceFileAtomically(const std::string& path, const Bytes& bytes);

// Writes all of bytes to the descriptor, a piece at a time as it takes them; a failure is raised
// as the console's error.
void WriteAllTo(int fd, std::string_view bytes);

// Removes the file and flushes its folder, so that it does not come back after a crash.
void RemoveFileDurably(const std::string& path);

// The first of path, path.2, path.3, ... that names nothing: where a copy kept aside goes
// without ever overwriting a file already there (the user's, or one kept before).
std::string FreeName(const std::string& path);

// Renames from to the first free name of FreeName(to), never over an existing file even when
// one appears meanwhile, and flushes the folder; returns the path used.
std::string RenameToFreeName(const std::string& from, const std::string& to);

// Writes bytes, flushed, to a new file at the first free name of FreeName(path), through a
// temporary of path renamed there; returns the path used.
std::string KeepCopyAtFreeName(const std::string& path, const Bytes& bytes);

}  // namespace console
