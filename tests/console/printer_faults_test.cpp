// A printer that cannot print says why, a printout given up ends its printer command with all
// it runs, and a printer that reads a little at a time through a pipe of one page is answering
// while it reads: through a real pipe to a child process and through a named pipe.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "text/errors.h"
#include "console/printer_command.h"
#include "console/printer_device.h"
#include "console/printer_path.h"
#include "support/headless_fixture.h"
#include "support/slow_printer.h"

namespace console {
namespace {

using namespace std::chrono_literals;
using testing_support::TempFolder;

// The cause of the first fault a printout through the printer raises; "" when it printed. What
// the printer took before the fault is added to taken, as the console counts it.
std::string CauseOfPrinting(PrinterPort& printer, const Bytes& bytes, std::size_t* taken = nullptr) {
  try {
    printer.Send(bytes);
    printer.EndJob();
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number, kDeviceFault);
    if (taken != nullptr) *taken += printer.TakenBeforeFault();
    return e.cause.empty() ? "(no cause)" : e.cause;
  }
  return "";
}

TEST(PrinterCommand, AFailureSaysWhichCommandAndHowItEnded) {
  const std::string longName = "dral_" + std::string(60, 'x');
  const struct {
    std::string command;
    std::size_t size;
    std::string cause;
  } cases[] = {
      {"false", 10, "Printer command false failed (exit status 1)"},
      {"cat > /dev/null; exit 3", 1 << 16, "Printer command cat failed (exit status 3)"},
      {"dral_no_such_cmd", 10, "Printer command dral_no_such_cmd not found (exit status 127)"},
      {"kill -9 $$", 10, "Printer command kill ended by signal 9"},
      // It reads a little and leaves the rest: the printout never came out whole.
      {"head -c 1 > /dev/null", 1 << 20, "Printer command head stopped reading (exit status 0)"},
      // The name is cut so that the words fit the message box's line.
      {longName, 10, "Printer command " + longName.substr(0, 13) + "... not found (exit status 127)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    CommandPrinter printer(c.command);
    const std::string printout(c.size, 'x');
    std::size_t taken = 0;
    const std::string cause = CauseOfPrinting(printer, printout, &taken);
    EXPECT_EQ(cause, c.cause);
    EXPECT_LE(cause.size(), kCauseWidth);
    // A key at the message runs it again with the printout, and it says the same.
    EXPECT_EQ(CauseOfPrinting(printer, printout.substr(taken)), c.cause);
  }
}

TEST(PrinterPath, AFileInAFolderThatIsNotThereNamesTheFolder) {
  TempFolder dir;
  const std::string deep = dir.File(std::string(40, 'd') + "/" + std::string(40, 'e'));
  const struct {
    std::string setting;
    std::string cause;
  } cases[] = {
      {dir.File("no_folder/out.prn"), "Printer folder " + dir.File("no_folder") + " not found"},
      // A long path keeps its end.
      {deep + "/out.prn", "Printer folder ..." + deep.substr(deep.size() - 32) + " not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    auto printer = MakePrinter(c.setting.c_str(), dir.path());
    EXPECT_EQ(CauseOfPrinting(*printer, "LINE\r\n"), c.cause);
  }
}

// The state of a process by its id: running, ended (gone, or a zombie its parent has not
// reaped), or reaped (gone).
bool Gone(pid_t pid) { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && line.compare(close + 2, 1, "Z") == 0;
}
// Waits, a little at a time and for at most five seconds, until the test holds.
bool Eventually(const std::function<bool()>& test) {
  for (int i = 0; i < 500; ++i) {
    if (test()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return test();
}
pid_t PidIn(const TempFolder& dir, const std::string& name) {
  pid_t pid = 0;
  std::ifstream(dir.File(name)) >> pid;
  return pid;
}

// As a spooler does, the command keeps the job aside until its input ends, then hands it on:
// a job given up must never be handed on, and nothing the command started may live on.
TEST(PrinterCommand, AJobGivenUpEndsTheCommandAndAllItRunsSoNothingIsHandedOn) {
  TempFolder dir;
  const std::string part = dir.File("part"), job = dir.File("job");
  CommandPrinter printer("echo $$ > " + dir.File("outer") + "; sh -c 'echo $$ > " + dir.File("inner") +
                         "; exec cat' > " + part + " && mv " + part + " " + job);
  printer.Send("LINE 1\r\n");
  ASSERT_TRUE(Eventually([&] { return PidIn(dir, "inner") > 0 && PidIn(dir, "outer") > 0; }));
  const pid_t outer = PidIn(dir, "outer"), inner = PidIn(dir, "inner");
  printer.AbandonJob();
  EXPECT_TRUE(Gone(outer)) << "the command was not reaped";
  EXPECT_TRUE(Eventually([&] { return Ended(inner); })) << "what the command ran lives on";
  EXPECT_FALSE(dir.Exists("job"));
  EXPECT_EQ(printer.Unread(), 0u);

  // The next printout is a run of its own, with nothing of the one given up.
  printer.Send("LINE 2\r\n");
  printer.EndJob();
  EXPECT_EQ(dir.Read("job"), "LINE 2\r\n");
}

// What the command has not read is what no stop can take back: a page at most.
TEST(PrinterCommand, ThePipeHoldsOnePageAheadOfTheCommand) {
  CommandPrinter printer("sleep 30");  // reads nothing
  EXPECT_EQ(printer.SendSome(std::string(1 << 20, 'x')), 4096u);
  EXPECT_EQ(printer.Unread(), 4096u);
  EXPECT_FALSE(printer.AwaitRead());
  printer.AbandonJob();
}

// A printer reading 4,000 bytes a second, 80 at a time, frees a page of its pipe only once a
// second, longer than the 300 ms the printer may take nothing: it is answering all the same, and
// gets every byte once.
class ReaderAPieceAtATime : public testing::Test {
 protected:
  const std::string bulk = [] {
    std::string b;
    for (int i = 0; i < 8192; ++i) b += static_cast<char>('A' + i % 26);
    return b;
  }();
  TempFolder dir;
};

TEST_F(ReaderAPieceAtATime, ThroughAPipeToACommand) {
  CommandPrinter printer(testing_support::SlowPrinterCommand(4000, dir.File("out")), 300ms);
  try {
    printer.Send(bulk);
    printer.EndJob();
  } catch (const BasicError& e) {
    ADD_FAILURE() << "raised " << e.number << " while the printer read";
    printer.AbandonJob();
  }
  EXPECT_TRUE(dir.Read("out") == bulk) << dir.Read("out").size() << " bytes printed";
}

TEST_F(ReaderAPieceAtATime, ThroughANamedPipe) {
  const std::string fifo = dir.File("printer.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FILE* reader = popen(testing_support::SlowPrinterReading(fifo, 4000, dir.File("out")).c_str(), "r");
  ASSERT_NE(reader, nullptr);
  PathPrinter printer([&] { return fifo; }, 300ms);
  // The print server opens the pipe when it is ready: until then the printer is not on.
  ASSERT_TRUE(Eventually([&] {
    try {
      printer.Send(bulk.substr(0, 1));
      return true;
    } catch (const BasicError& e) {
      return e.number != kDeviceFault;
    }
  }));
  try {
    printer.Send(bulk.substr(1));
    printer.EndJob();
  } catch (const BasicError& e) {
    ADD_FAILURE() << "raised " << e.number << " while the printer read";
    printer.AbandonJob();
  }
  pclose(reader);
  EXPECT_TRUE(dir.Read("out") == bulk) << dir.Read("out").size() << " bytes printed";
}

// What waits in the pipe is waited on a moment at a time until the printer has read it.
TEST_F(ReaderAPieceAtATime, WhatThePipeHoldsIsWaitedOnAMomentAtATime) {
  CommandPrinter printer(testing_support::SlowPrinterCommand(4000, dir.File("out")), 300ms);
  const std::size_t sent = printer.SendSome(bulk.substr(0, 2000));
  ASSERT_EQ(sent, 2000u);
  int moments = 1;
  while (!printer.AwaitRead()) ASSERT_LT(++moments, 200);
  EXPECT_GT(moments, 2);  // half a second of reading
  EXPECT_EQ(printer.Unread(), 0u);
  printer.EndJob();
  EXPECT_EQ(dir.Read("out"), bulk.substr(0, 2000));
}

}  // namespace
}  // namespace console
