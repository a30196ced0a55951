#pragma once
// A printer reached through a command (a spooler such as "lp -d office"): each printout is
// one run of the command, fed on its standard input.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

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
  std::size_t SendSome(const Bytes& bytes) override;
  // A command reads at its own pace.
  bool TakesAnyAmount() const override { return false; }
  void EndJob() override;
  // Closes the command's input, then waits a moment at a time for it to finish.
  bool EndJobSoon() override;
  std::size_t TakenBeforeFault() const override { return taken_; }

 private:
  void Start();
  void Ready();
  std::size_t Feed(std::string_view bytes, bool partOfJob,
                   std::chrono::milliseconds budget = std::chrono::milliseconds::max());
  void Drop(bool wait);

  std::string command_;
  std::chrono::milliseconds stall_;
  pid_t child_ = -1;
  int fd_ = -1;
  // Everything the job has taken so far: a command that failed is run again with the whole
  // printout, so that the retried job comes out complete.
  Bytes job_;
  std::size_t fed_ = 0;  // bytes of job_ the running command has taken
  std::size_t taken_ = 0;
  // How long the running command has read nothing, over the sends since it last read.
  std::chrono::steady_clock::duration idle_{};
};

}  // namespace console
