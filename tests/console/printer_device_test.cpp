#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "text/errors.h"
#include "console/printer_command.h"
#include "console/printer_device.h"
#include "console/printer_path.h"

namespace console {
namespace {

using namespace std::chrono_literals;

struct TempDir {
  std::string path;
  TempDir() {
    char name[] = "/tmp/dral-printer-XXXXXX";
    const char* made = mkdtemp(name);
    if (made != nullptr) path = made;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

Bytes EveryByte() {
  Bytes all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  return all;
}

// Runs one printout; the number of the first error raised, 0 when none.
int PrintJob(PrinterPort& printer, const Bytes& bytes) {
  try {
    printer.Send(bytes);
    printer.EndJob();
  } catch (const BasicError& e) {
    return e.number;
  }
  return 0;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(PrinterDefault, AppendsEachJobToPrinterTxtInTheDataFolder) {
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(setting == nullptr ? "unset" : "empty");
    TempDir dir;
    auto printer = MakePrinter(setting, dir.path);
    printer->Send("GAME 1\r\n");
    printer->Send(EveryByte());
    printer->EndJob();
    printer->Send("GAME 2\r\n");
    printer->EndJob();
    EXPECT_EQ(ReadFile(dir / "PRINTER.TXT"), "GAME 1\r\n" + EveryByte() + "GAME 2\r\n");
  }
}

TEST(PrinterDefault, AppendsToAnExistingFileSpelledInOtherLetterCase) {
  TempDir dir;
  WriteFile(dir / "printer.txt", "EARLIER\r\n");
  auto printer = MakePrinter(nullptr, dir.path);
  printer->Send("FIRST\r\n");
  printer->EndJob();
  printer->Send("SECOND\r\n");
  printer->EndJob();
  EXPECT_EQ(ReadFile(dir / "printer.txt"), "EARLIER\r\nFIRST\r\nSECOND\r\n");
  EXPECT_EQ(Names(dir.path), std::vector<std::string>{"printer.txt"});
}

TEST(PrinterPath, AppendsToTheFileNamedAndLeavesTheDataFolderAlone) {
  TempDir data, elsewhere;
  const std::string target = elsewhere / "Office.prn";
  auto printer = MakePrinter(target.c_str(), data.path);
  ASSERT_EQ(PrintJob(*printer, "ONE\r\n"), 0);
  ASSERT_EQ(PrintJob(*printer, "TWO\r\n"), 0);
  EXPECT_EQ(ReadFile(target), "ONE\r\nTWO\r\n");
  EXPECT_TRUE(Names(data.path).empty());
}

TEST(PrinterPath, AFailedSendSaysWhatItTookSoTheRestIsSentOnce) {
  TempDir dir;
  const std::string target = dir / "out.prn";
  PathPrinter printer([&] { return target; });
  printer.Send("HEAD12345\n");  // 10 bytes

  // A file size limit of 16 lets 6 of the next 20 bytes in, then refuses the rest.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &tight);
  int raised = 0;
  try {
    printer.Send("ABCDEFGHIJKLMNOPQRST");
  } catch (const BasicError& e) {
    raised = e.number;
  }
  const std::string afterFailure = ReadFile(target);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(raised, kDiskFull);
  EXPECT_EQ(afterFailure, "HEAD12345\nABCDEF");
  EXPECT_EQ(printer.TakenBeforeFault(), 6u);
  printer.Send("GHIJKLMNOPQRST");
  printer.EndJob();
  EXPECT_EQ(ReadFile(target), "HEAD12345\nABCDEFGHIJKLMNOPQRST");
}

TEST(PrinterPath, DevicesByWhatTheyAnswer) {
  TempDir dir;
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {"/dev/null", 0},
      {"/dev/full", kOutOfPaper},  // refuses with ENOSPC, as a printer out of paper does
      {"/dev/lp_missing", kDeviceFault},
      {"/dev/usb/lp_missing", kDeviceFault},
      {dir.path, kDeviceFault},  // a folder is no printer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto printer = MakePrinter(c.path.c_str(), dir.path);
    EXPECT_EQ(PrintJob(*printer, "LINE\r\n"), c.error);
    EXPECT_EQ(PrintJob(*printer, "LINE\r\n"), c.error) << "the second attempt";
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/lp_missing"));
}

class PrinterFifo : public testing::Test {
 protected:
  void SetUp() override {
    fifo = dir / "printer.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  }
  void TearDown() override {
    if (reader >= 0) close(reader);
  }
  // Attaches a reader without waiting for a writer.
  void Attach() {
    reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
  }
  // Reads the fifo, waiting for bytes, until the writer closes it: on a thread of its own, so
  // that the writer may block on a full pipe.
  std::thread Drain(std::string& received) {
    fcntl(reader, F_SETFL, 0);
    return std::thread([this, &received] {
      char buf[4096];
      ssize_t n;
      while ((n = read(reader, buf, sizeof buf)) > 0) received.append(buf, static_cast<size_t>(n));
    });
  }
  TempDir dir;
  std::string fifo;
  int reader = -1;
};

TEST_F(PrinterFifo, WithoutAReaderIsDeviceFaultUntilOneAttaches) {
  auto printer = MakePrinter(fifo.c_str(), dir.path);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      printer->Send("HELLO\r\n");
      FAIL() << "sent with nobody reading";
    } catch (const BasicError& e) {
      EXPECT_EQ(e.number, kDeviceFault);
    }
  }

  Attach();
  printer->Send("HELLO\r\n");
  std::string received;
  std::thread drain = Drain(received);
  // Far more than the pipe holds: the writer must wait for the reader, not fail.
  std::string bulk;
  for (int i = 0; i < 4096; ++i) bulk += EveryByte();
  printer->Send(bulk);
  printer->EndJob();
  drain.join();
  EXPECT_TRUE(received == "HELLO\r\n" + bulk) << "received " << received.size() << " bytes";
}

// The pipe holds no more than a page ahead of its reader: a stop leaves little to come out.
TEST_F(PrinterFifo, ThePipeHoldsOnePageAheadOfItsReader) {
  Attach();
  PathPrinter printer([&] { return fifo; }, 200ms);
  std::string bulk;
  for (int i = 0; i < 256; ++i) bulk += EveryByte();
  EXPECT_EQ(printer.SendSome(bulk), 4096u);
  EXPECT_EQ(fcntl(reader, F_GETPIPE_SZ), 4096);
}

// A print server that pauses: the send is answered as not answering, and once it reads again
// the rest goes to the same connection, every byte once.
TEST_F(PrinterFifo, AReaderThatPausesGetsTheRestOnceItReadsAgain) {
  Attach();
  PathPrinter printer([&] { return fifo; }, 200ms);
  std::string bulk;
  for (int i = 0; i < 4096; ++i) bulk += EveryByte();
  std::size_t taken = 0;
  try {
    printer.Send(bulk);
    FAIL() << "a megabyte went into a pipe nobody reads";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number, kDeviceTimeout);
    taken = printer.TakenBeforeFault();
  }
  EXPECT_GT(taken, 0u);
  EXPECT_LT(taken, bulk.size());
  std::string received;
  std::thread drain = Drain(received);
  printer.Send(bulk.substr(taken));
  printer.EndJob();
  drain.join();
  EXPECT_TRUE(received == bulk) << "received " << received.size() << " bytes";
}

// A printer that takes its time holds the program up only a moment per send.
TEST_F(PrinterFifo, SendSomeTakesWhatAPausingReaderHasRoomFor) {
  Attach();
  PathPrinter printer([&] { return fifo; }, 2000ms);
  const std::string bulk(1 << 20, 'x');
  const auto start = std::chrono::steady_clock::now();
  const std::size_t taken = printer.SendSome(bulk);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
  EXPECT_GT(taken, 0u);
  EXPECT_LT(taken, bulk.size());
}

// A full pipe takes nothing: SendSome says so within a moment, so that the program can keep its
// screen going; a reader that stays away is not answering once the stall time has passed, added
// up over the calls.
TEST_F(PrinterFifo, SendSomeTakesNothingFromAFullPipeAndTheStallAddsUpOverCalls) {
  Attach();
  PathPrinter printer([&] { return fifo; }, 300ms);
  const std::string bulk(1 << 20, 'x');
  EXPECT_GT(printer.SendSome(bulk), 0u);  // the pipe's room
  EXPECT_FALSE(printer.TakesAnyAmount());
  int nothing = 0;
  for (int call = 0;; ++call) {
    ASSERT_LT(call, 100) << "never reported as not answering";
    try {
      if (printer.SendSome(bulk) == 0) ++nothing;
    } catch (const BasicError& e) {
      EXPECT_EQ(e.number, kDeviceTimeout);
      EXPECT_EQ(printer.TakenBeforeFault(), 0u);
      break;
    }
  }
  EXPECT_GT(nothing, 0);
}

TEST(PrinterPath, AFileTakesAnyAmountOnceOpen) {
  TempDir dir;
  PathPrinter printer([&] { return dir / "out.prn"; });
  printer.Send("LINE\r\n");
  EXPECT_TRUE(printer.TakesAnyAmount());
  printer.EndJob();
}

TEST(PrinterPath, AFileInAFolderThatIsNotThereIsAPrinterNotOn) {
  TempDir dir;
  const std::string setting = dir / "no_folder/out.prn";
  auto printer = MakePrinter(setting.c_str(), dir.path);
  EXPECT_EQ(PrintJob(*printer, "LINE\r\n"), kDeviceFault);
}

TEST(PrinterCommand, EachPrintoutIsOneRunOfTheCommand) {
  TempDir dir;
  const std::string setting = "|cat > " + (dir / "job");
  auto printer = MakePrinter(setting.c_str(), dir.path);
  printer->Send("FIRST\r\n");
  printer->Send(EveryByte());
  printer->EndJob();
  EXPECT_EQ(ReadFile(dir / "job"), "FIRST\r\n" + EveryByte());
  // The second run replaces the file, so it saw the second printout alone.
  printer->Send("SECOND\r\n");
  printer->EndJob();
  EXPECT_EQ(ReadFile(dir / "job"), "SECOND\r\n");
}

TEST(PrinterCommand, ACommandThatFailsIsDeviceFault) {
  TempDir dir;
  const struct {
    std::string command;
    std::size_t size;
  } cases[] = {
      {"exit 3", 10},
      {"exit 3", 1 << 20},  // the pipe breaks under the writer: no SIGPIPE may end the program
      {"cat > /dev/null; exit 1", 10},
      {"dral_no_such_command", 10},
      {"cat > " + (dir / "no_folder/job"), 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + " fed " + std::to_string(c.size));
    CommandPrinter printer(c.command);
    EXPECT_EQ(PrintJob(printer, std::string(c.size, 'x')), kDeviceFault);
  }
}

// A spooler slow to start reading: not answering, then the rest of the job to the same run.
TEST(PrinterCommand, ACommandThatPausesIsFedTheRestWhenItReads) {
  TempDir dir;
  CommandPrinter printer("sleep 1; cat > " + (dir / "job"), 200ms);
  std::string bulk;
  for (int i = 0; i < 4096; ++i) bulk += EveryByte();
  std::size_t sent = 0;
  int stalls = 0;
  for (;;) {
    try {
      printer.Send(bulk.substr(sent));
      break;
    } catch (const BasicError& e) {
      ASSERT_EQ(e.number, kDeviceTimeout);
      ASSERT_LT(++stalls, 20);
      sent += printer.TakenBeforeFault();
    }
  }
  printer.EndJob();
  EXPECT_GT(stalls, 0);
  EXPECT_TRUE(ReadFile(dir / "job") == bulk);
}

// A command that goes on with the job after its input is closed is waited for a moment at a
// time, so that the program can keep its screen going meanwhile.
TEST(PrinterCommand, TheEndOfAJobIsWaitedForAMomentAtATime) {
  TempDir dir;
  CommandPrinter printer("cat > " + (dir / "job") + "; sleep 0.3");
  printer.Send("LINE\r\n");
  int calls = 1;
  while (!printer.EndJobSoon()) ASSERT_LT(++calls, 1000);
  EXPECT_GT(calls, 1);
  EXPECT_EQ(ReadFile(dir / "job"), "LINE\r\n");
  EXPECT_TRUE(printer.EndJobSoon());  // nothing left to end
}

TEST(PrinterCommand, AfterAFailureTheRetriedJobComesOutWholeAndOnce) {
  TempDir dir;
  const std::string ready = dir / "ready";
  CommandPrinter printer("test -e " + ready + " && cat >> " + (dir / "job"));
  int faults = 0;
  // As the error trap does: on a fault, put it right and do the same operation again.
  auto trapped = [&](const std::function<void()>& operation) {
    for (;;) {
      try {
        operation();
        return;
      } catch (const BasicError& e) {
        ASSERT_EQ(e.number, kDeviceFault);
        ASSERT_EQ(++faults, 1) << "still failing after it was put right";
        WriteFile(ready, "");
      }
    }
  };
  trapped([&] { printer.Send("LINE 1\r\n"); });
  trapped([&] { printer.Send("LINE 2\r\n"); });
  trapped([&] { printer.EndJob(); });
  EXPECT_EQ(faults, 1);
  EXPECT_EQ(ReadFile(dir / "job"), "LINE 1\r\nLINE 2\r\n");
}

}  // namespace
}  // namespace console
