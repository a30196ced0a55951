#pragma once
// The files of a data folder as the season's records and text files are read and written
// through: record and text files on numbered channels of a FileTable, each operation one of a
// kind. The programs' console implements it, offering every failure to its fault handler, which
// may retry the operation from its start, and injecting faults for the tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "os/files.h"
#include "text/text.h"

namespace console {

// The kinds of operation a fault can be injected into (tests) and a handler retries.
enum class Operation { Open, ReadRecord, WriteRecord, FileLength, Close, Delete, Rename, Print, ReadField, Transfer };

// A change of several files under way (a post of a record and its totals). When one of its
// operations fails and the fault is to be reported, undo first puts the files back as they
// were before the change began, so that a program ended at the report leaves nothing half
// done and nothing to complete; once the user has put the fault right, redo begins the change
// again before the failed operation is retried. Both work on the FileTable directly.
struct PendingChange {
  std::function<void()> undo;
  std::function<void()> redo;
};

class DataFiles {
 public:
  virtual ~DataFiles() = default;

  virtual FileTable& files() = 0;
  virtual void OpenRecordFile(const std::string& name, int channel, int recordLength) = 0;
  virtual void ReadRecord(int channel, int n, Bytes& buffer) = 0;
  virtual void WriteRecord(int channel, int n, const Bytes& buffer) = 0;
  virtual int32_t FileLength(int channel) = 0;
  virtual void SyncFile(int channel) = 0;
  virtual void OpenTextFile(const std::string& name, int channel, TextMode mode) = 0;
  virtual bool AtEndOfFile(int channel) = 0;
  virtual void CloseChannel(int channel) = 0;
  virtual void DeleteFile(const std::string& name) = 0;
  virtual bool FileExists(const std::string& name) const = 0;

  // Runs op as an operation of that kind: a failure is offered to the fault handler, and op run
  // again from its start when the handler says so.
  virtual void Guard(Operation kind, const std::function<void()>& op) = 0;
  // Guard for an operation that gives a value.
  template <class Op>
  auto Guarded(Operation kind, Op&& op) -> decltype(op()) {
    using Result = decltype(op());
    if constexpr (std::is_void_v<Result>) {
      Guard(kind, op);
    } else {
      std::optional<Result> result;
      Guard(kind, [&] { result.emplace(op()); });
      return std::move(*result);
    }
  }

  // The change under way from BeginChange to EndChange.
  virtual void BeginChange(PendingChange change) = 0;
  virtual void EndChange() = 0;
};

}  // namespace console
