#pragma once
// A printer reached by a path: a file the printouts are appended to, a printer device, or a
// named pipe a print server reads. What the path is gets decided afresh at every job, so a
// printer plugged in or a server started later is found.
#include <chrono>
#include <functional>
#include <string>

#include "console/printer_port.h"
#include "console/printer_write.h"

namespace console {

class PathPrinter : public PrinterPort {
 public:
  // locate gives the path at the start of each job.
  explicit PathPrinter(std::function<std::string()> locate,
                       std::chrono::milliseconds stall = kPrinterStall);
  ~PathPrinter() override;
  PathPrinter(const PathPrinter&) = delete;
  PathPrinter& operator=(const PathPrinter&) = delete;

  void Send(const Bytes& bytes) override;
  std::size_t SendSome(const Bytes& bytes) override;
  // A file takes any amount at once; a device or a named pipe may be slow.
  bool TakesAnyAmount() const override { return fd_ >= 0 && kind_ == Kind::File; }
  // What waits in a named pipe for the print server.
  std::size_t Unread() const override;
  bool AwaitRead() override;
  void EndJob() override;
  void AbandonJob() override { Close(); }
  std::size_t TakenBeforeFault() const override { return taken_; }

  enum class Kind { File, Device, Fifo };

 private:
  void Open();
  void CheckDeviceStatus() const;
  std::size_t Write(const Bytes& bytes, std::chrono::milliseconds budget);
  void Close();

  std::function<std::string()> locate_;
  std::chrono::milliseconds stall_;
  int fd_ = -1;
  Kind kind_ = Kind::File;
  bool reportsStatus_ = false;
  std::size_t taken_ = 0;
  Pace pace_;  // how the printer has been taking the job's bytes
};

}  // namespace console
