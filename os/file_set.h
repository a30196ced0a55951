#pragma once
// A change of several files of the data folder made whole or not at all. Each new file is
// written beside its name as a temporary (".<name>.tmp-XXXXXX", os/temporary_names.h) and
// flushed to the disk; then a journal naming every rename and removal is put in place; then the
// renames and removals are made and the journal removed. Until the journal is in place the
// names keep their old files and the temporaries are leftovers, removed by the next run that
// holds their file; once it is, a crash leaves a change that CompletePendingFileSet finishes.
// Every program calls it before it touches a data file, so that none ever sees a mix.
//
// The journal, "DralSeason.JNL": "DRAL FILE SET 1" CR LF, then per file
//   P,<temporary>,<name> CR LF   (the temporary renamed to the name)
//   D,<name> CR LF               (the name removed)
// and "END" CR LF. Every name is one of the folder itself (no "/"); a temporary is one of its
// name's. It is put in place atomically, so one that is there is whole; anything else under its
// name, or one longer than a journal of the files it may name can be, is never acted on but kept
// aside under the first free name of "DralSeason.JNL.damaged", ".damaged.2", ... (never over a
// file already there), and the user told.
//
// A file the user has write-protected (no write permission) is never replaced or removed by a
// change: it is refused, by name, before anything is changed.
#include <sys/types.h>
#include <time.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

inline constexpr const char* kFileSetJournalName = "DralSeason.JNL";

// The caller holds the lock of the journal and of every file it changes (FileLock).
class FileSetChange {
 public:
  explicit FileSetChange(std::string folder);
  // Not committed: every temporary written is removed, and nothing has changed.
  ~FileSetChange();
  FileSetChange(const FileSetChange&) = delete;
  FileSetChange& operator=(const FileSetChange&) = delete;

  // Begins the new version of the named file (in any letter case: the folder's spelling is
  // kept, and a symbolic link has the file it names replaced); Append writes to it. A file that
  // is there and write-protected raises kPermissionDenied about it (BasicError::file).
  void Begin(const std::string& name);
  // The file at path, written whole in a StagingFolder of this folder, becomes the new version
  // of the named file, as Begin and Append would have made it: it is moved beside the name.
  void Adopt(const std::string& name, const std::string& path);
  void Append(std::string_view bytes);
  // The modification time the new file is given.
  void SetModified(const timespec& when);
  // The named file goes (nothing when the folder holds no such file); a write-protected one
  // raises kPermissionDenied about it.
  void Remove(const std::string& name);
  // Puts every new file in place and removes the files named, each file's write permission
  // looked at again first. Raises BasicError; when it does, nothing has changed unless the
  // journal was in place (Committed), in which case the next CompletePendingFileSet finishes
  // the change.
  void Commit();
  // True once the journal is in place: the change is made, now or by the next start.
  bool Committed() const { return committed_; }

 private:
  void EndCurrent();
  std::string Target(const std::string& name) const;
  void RefuseWriteProtected(const std::string& target) const;
  struct Staged {
    std::string temporary, name;  // names in the folder
  };
  std::string folder_;
  std::vector<Staged> staged_;
  std::vector<std::string> removed_;
  int fd_ = -1;
  std::optional<timespec> modified_;
  bool committed_ = false;
};

enum class FileSetOutcome { None, Completed, KeptAside, Busy };

// Finishes a change a crash cut short, holding the locks of the journal and of every file it
// names: Busy (nothing done) while another run holds one of them, as one making or finishing
// the change does. A journal that names any file but those given (in any letter case) is
// never acted on but kept aside (KeptAside), as is one that is not whole or longer than a journal
// of those files can be (it is not read); notice, when given, is then set to what to tell the
// user ("DralSeason.JNL could not be used and is kept as DralSeason.JNL.damaged.2"). Also
// removes the leftover temporaries of the journal itself.
FileSetOutcome CompletePendingFileSet(const std::string& folder, std::span<const char* const> names,
                                      std::string* notice = nullptr);

}  // namespace console
