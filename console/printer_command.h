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
  // What waits in the command's pipe, and of a job to be run again, all of it.
  std::size_t Unread() const override;
  bool AwaitRead() override;
  void EndJob() override;
  // Closes the command's input, then waits a moment at a time for it to finish.
  bool EndJobSoon() override;
  // Ends the command and everything it started, and reaps it.
  void AbandonJob() override;
  std::size_t TakenBeforeFault() const override { return taken_; }

 private:
  void Start();
  // Gives a command run again the job so far, within the budget; true once it has all of it.
  bool Replay(std::chrono::milliseconds budget);
  std::size_t Feed(std::string_view bytes, bool partOfJob, std::chrono::milliseconds budget);
  // The command, whose input is no longer read, ended and reaped; raises 25 with its cause.
  [[noreturn]] void RaiseGone(bool readAll);
  // Waits up to grace for the command to end, then ends it; its waitpid status.
  int EndChild(std::chrono::milliseconds grace);
  void CloseInput();

  std::string command_;
  std::string name_;  // the command's first word, for the messages
  std::chrono::milliseconds stall_;
  pid_t child_ = -1;  // also the process group of all it runs
  int fd_ = -1;
  // Everything the job has taken so far: a command that failed is run again with the whole
  // printout, so that the retried job comes out complete.
  Bytes job_;
  std::size_t fed_ = 0;  // bytes of job_ the running command has been given
  std::size_t taken_ = 0;
  Pace pace_;  // how the running command has been taking its input
};

}  // namespace console
