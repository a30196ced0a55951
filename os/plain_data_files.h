#pragma once
// DataFiles over a FileTable of its own, with no fault handler: every failure is raised as it
// is, and a change under way has nothing to take back. For a tool or a test that writes a
// season's files without a console.
#include <string>
#include <utility>

#include "os/data_files.h"

namespace console {

class PlainDataFiles : public DataFiles {
 public:
  explicit PlainDataFiles(std::string folder) : files_(std::move(folder)) {}

  FileTable& files() override { return files_; }
  void OpenRecordFile(const std::string& name, int channel, int recordLength) override {
    files_.OpenRecordFile(name, channel, recordLength);
  }
  void ReadRecord(int channel, int n, Bytes& buffer) override { files_.ReadRecord(channel, n, buffer); }
  void WriteRecord(int channel, int n, const Bytes& buffer) override { files_.WriteRecord(channel, n, buffer); }
  int32_t FileLength(int channel) override { return files_.FileLength(channel); }
  void SyncFile(int channel) override { files_.Sync(channel); }
  void OpenTextFile(const std::string& name, int channel, TextMode mode) override {
    files_.OpenTextFile(name, channel, mode);
  }
  bool AtEndOfFile(int channel) override { return files_.AtEndOfFile(channel); }
  void CloseChannel(int channel) override { files_.Close(channel); }
  void DeleteFile(const std::string& name) override { files_.Delete(name); }
  bool FileExists(const std::string& name) const override { return files_.Exists(name); }
  void Guard(Operation, const std::function<void()>& op) override { op(); }
  void BeginChange(PendingChange) override {}
  void EndChange() override {}

 private:
  FileTable files_;
};

}  // namespace console
