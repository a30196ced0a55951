#pragma once
// A folder of the data folder's own, ".dral-staging-XXXXXX", where the new files of a change of
// several files are written and looked over before any of them goes near its name: only once
// they are found sound does FileSetChange::Adopt move them beside the names they take. The
// folder is held (an advisory lock on the folder itself) for as long as it lives and removed with
// everything in it when it goes, whatever happened meanwhile; one a killed run left is removed by
// RemoveLeftoverStagingFolders, never one a run still holds.
#include <sys/types.h>
#include <time.h>

#include <optional>
#include <string>
#include <string_view>

namespace console {

inline constexpr std::string_view kStagingPrefix = ".dral-staging-";

class StagingFolder {
 public:
  // Raises BasicError: kPermissionDenied (about the folder) when the data folder cannot be
  // written, kDiskFull, ...
  explicit StagingFolder(const std::string& folder);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

  // Begins a new file of the staging folder (a plain name it does not hold yet); Append writes
  // to it. Raises BasicError.
  void Begin(const std::string& name);
  void Append(std::string_view bytes);
  // The modification time the file being written is given.
  void SetModified(const timespec& when);
  // Flushes the file being written to the disk and closes it.
  void End();

 private:
  std::string path_;
  int held_ = -1;  // the folder, open and locked
  int fd_ = -1;    // the file being written
  std::optional<timespec> modified_;
};

// Removes every staging folder of the data folder that no run holds, with what it holds.
void RemoveLeftoverStagingFolders(const std::string& folder);

}  // namespace console
