/*
 * Runs small programs through RunOnTerminal in a forked child on a pseudo-terminal and judges them
 * by the child's exit status and the bytes it wrote. Its standard output and standard error share
 * that one terminal, so the order of bytes in the captured text is the order of events. The tests
 * use this to check that a report follows the sequence that leaves the alternate screen.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "text/errors.h"
#include "console/program_host.h"

namespace console {
namespace {

struct Outcome {
  int status = -1;      // the value RunOnTerminal returned, or -1
  std::string output;   // all the child wrote to its terminal and standard error
};

// Runs RunOnTerminal in a child process whose standard streams are a pseudo-terminal (or,
// without one, /dev/null for input), collecting everything written.
Outcome RunInChild(const std::function<void(Console&)>& program, bool withTerminal = true) {
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
  const pid_t pid = fork();
  if (pid == 0) {
    close(master);
    setsid();
    const int in = withTerminal ? slave : open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    setenv("TERM", "xterm-256color", 1);
    setenv("DRAL_PRINTER", "/dev/null", 1);
    // _exit skips the exit handlers and static destructors that the fork copied from the test
    // runner, which must run in the parent alone.
    _exit(RunOnTerminal("TestProg", program));
  }
  // Once the parent's copy is closed, the slave side is open in the child alone, so the child's
  // end shows on master as a hangup and a failing read.
  close(slave);
  Outcome outcome;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  bool ended = false;
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) > 0) {
      char buffer[4096];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) outcome.output.append(buffer, static_cast<std::size_t>(n));
      // A failed read ends the loop only after the child has been reaped; until then the loop goes
      // on to waitpid. Output still buffered when the child ends is read first, as each successful
      // read leads to another round.
      if (n <= 0 && ended) break;
    } else if (ended) {
      break;
    }
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  close(master);
  // A child killed by a signal, or by the deadline above, leaves the status at -1, which no test
  // expects.
  if (ended && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

TEST(ProgramHost, AnUntrappedErrorIsReportedAfterTheTerminalIsGivenBack) {
  const Outcome outcome = RunInChild([](Console& con) {
    con.WriteText("RUNNING");
    con.Flush();
    Raise(kBadFileNumber);
  });
  EXPECT_EQ(outcome.status, 1);
  // The last leaving of the alternate screen is set against the first report, so a report written
  // any earlier fails the comparison.
  const std::size_t left = outcome.output.rfind("\x1b[?1049l");
  const std::size_t report = outcome.output.find("TestProg: error 52: Bad file name or number");
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(report, std::string::npos) << outcome.output;
  EXPECT_LT(left, report);
  EXPECT_NE(outcome.output.find("RUNNING"), std::string::npos);
}

TEST(ProgramHost, OtherFailuresAreReportedToo) {
  const Outcome outcome = RunInChild([](Console&) { throw std::runtime_error("something broke"); });
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("TestProg: something broke"), std::string::npos) << outcome.output;
}

TEST(ProgramHost, TheProgramsEndGivesItsStatus) {
  EXPECT_EQ(RunInChild([](Console& con) { con.EndProgram(); }).status, 0);
  EXPECT_EQ(RunInChild([](Console&) { throw ProgramEnded{3}; }).status, 3);
}

// A program that ends because it cannot go on says why once the terminal is given back.
TEST(ProgramHost, AnEndWithAReportWritesItAfterTheTerminalIsGivenBack) {
  const Outcome outcome = RunInChild([](Console&) { throw ProgramEnded{1, "DralGame.DAT is not a regular file"}; });
  EXPECT_EQ(outcome.status, 1);
  const std::size_t left = outcome.output.rfind("\x1b[?1049l");
  const std::size_t report = outcome.output.find("TestProg: DralGame.DAT is not a regular file");
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(report, std::string::npos) << outcome.output;
  EXPECT_LT(left, report);
}

TEST(ProgramHost, RefusesToRunWithoutATerminal) {
  // Status 9 would show that the program had been run; the expected 1 must come from RunOnTerminal
  // itself.
  const Outcome outcome = RunInChild([](Console&) { std::_Exit(9); }, /*withTerminal=*/false);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("TestProg: needs a terminal"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("\x1b[?1049h"), std::string::npos);
}

}  // namespace
}  // namespace console
