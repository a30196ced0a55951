#pragma once
// A printer reached through a command (a spooler such as "lp -d office"): each printout is
// one run of the command, fed on its standard input.
#include <sys/types.h>

#include <chrono>
#include <string>

#include "console/printer_port.h"
#include "console/printer_write.h"

namespace console {

class CommandPrinter : public PrinterPort {
 public:
  // command is run by /bin/sh as it stands.
  explicit CommandPrinter(std::string command, std::chrono::milliseconds stall = kPrinterStall);
  ~CommandPrinter() override;
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  void Send(const Bytes& bytes) override;
  void EndJob() override;

 private:
  void Start();
  void Feed(const Bytes& bytes);
  void Drop(bool wait);

  std::string command_;
  std::chrono::milliseconds stall_;
  pid_t child_ = -1;
  int fd_ = -1;
  // Everything the job has taken so far: a command that failed is run again with the whole
  // printout, so that the retried job comes out complete.
  Bytes job_;
};

}  // namespace console
