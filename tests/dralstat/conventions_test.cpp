// The conventions of a command-line tool: a failed write of any output is an error, "-" is
// standard output, devices, FIFOs and links are written through and never replaced, options
// stand before or after the command, short forms, unknown words named.
#include <gtest/gtest.h>

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "run_dralstat.h"
#include "season_folder.h"
#include "dralstat/cli.h"

namespace {

using stats_testing::RunDralstat;
using testing_support::TempFolder;

// The command with its standard output on a file descriptor (closed after). The test's own
// closing of a stream to a reader gone away must not end the test as it ends a process.
stats_testing::Outcome RunOnDescriptor(const std::vector<std::string>& args, int fd) {
  // argv[0] is the program's own name. The other pointers borrow the strings of args, which
  // outlive the call.
  std::vector<const char*> argv{"dralstat"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  // Writing to a pipe with no reader raises SIGPIPE, which by default ends the process. Ignored,
  // the write fails with EPIPE instead, and the command can report it.
  const auto previous = signal(SIGPIPE, SIG_IGN);
  int status;
  std::ostringstream err;
  {
    // The buffer owns fd and closes it at the end of this block, first writing out what it still
    // holds. That late write can hit the dead pipe too, so the block must end before the old
    // signal handling comes back.
    __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::out);
    std::ostream out(&buffer);
    status = stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err);
  }
  signal(SIGPIPE, previous);
  // What the command printed went to the descriptor, so the outcome's output is empty here;
  // callers look at the status and the error text.
  return {status, "", err.str()};
}

class Conventions : public ::testing::Test {
 protected:
  // The season goes into data alone; out begins as an empty folder for whatever a test has written
  // or plants itself.
  Conventions() { stats_testing::WriteSmallSeason(data); }
  TempFolder data, out;
};

TEST_F(Conventions, AClosedPipeIsAFailedWrite) {
  // Four commands that print in different ways, the page among them through "-", must all end in
  // the same message and status.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"report"}, {"check"}, {"export", "games"}, {"html", "-o", "-"}}) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // The read end is closed before the command starts, so even its first write finds no reader.
    // RunOnDescriptor closes the other end.
    close(pipe[0]);
    std::vector<std::string> all{"-d", data.path()};
    all.insert(all.end(), args.begin(), args.end());
    const stats_testing::Outcome result = RunOnDescriptor(all, pipe[1]);
    EXPECT_EQ(result.status, 1) << args[0];
    EXPECT_EQ(result.err, "dralstat: cannot write standard output: Broken pipe\n") << args[0];
  }
}

TEST_F(Conventions, AFullDiskIsAFailedWrite) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // Opening this device succeeds and every write to it fails with ENOSPC, so the error can show no
  // earlier than at a write or flush.
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  const stats_testing::Outcome result = RunOnDescriptor({"-d", data.path(), "report"}, fd);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "dralstat: cannot write standard output: No space left on device\n");
  // The same device reached by name: the message now gives the path, where the run above said
  // "standard output".
  const stats_testing::Outcome named = RunDralstat({"-d", data.path(), "export", "-o", "/dev/full", "games"});
  EXPECT_EQ(named.status, 1);
  EXPECT_EQ(named.err, "dralstat: cannot write /dev/full: No space left on device\n");
}

TEST_F(Conventions, ADashIsStandardOutput) {
  const std::string games = RunDralstat({"-d", data.path(), "export", "games"}).out;
  const stats_testing::Outcome dash = RunDralstat({"-d", data.path(), "export", "-o", "-", "games"});
  EXPECT_EQ(dash.status, 0);
  EXPECT_EQ(dash.out, games);
  // A "-" taken as a file name would have left such a file in the test's working directory.
  EXPECT_FALSE(std::filesystem::exists("-"));
  const stats_testing::Outcome page = RunDralstat({"-d", data.path(), "html", "--output", "-"});
  EXPECT_TRUE(page.out.starts_with("<!DOCTYPE html>")) << page.out.substr(0, 40);
}

TEST_F(Conventions, OptionsStandBeforeOrAfterTheCommandInLongOrShortForm) {
  const std::string expected = RunDralstat({"--dir", data.path(), "export", "--format", "json", "games"}).out;
  // Stops here unless the reference is a JSON array; otherwise the forms below could agree with an
  // empty or wrong text.
  ASSERT_TRUE(expected.starts_with("[")) << expected;
  const std::vector<std::vector<std::string>> forms = {
      {"export", "--dir", data.path(), "--format", "json", "games"},
      {"export", "games", "-f", "json", "-d", data.path()},
      {"-d", data.path(), "-f", "json", "export", "games"},
      {"--dir=" + data.path(), "export", "--format=json", "games"},
  };
  // The forms mix the places of options and command, long and short names, and a value after a
  // blank or "=". Each must give the reference byte for byte.
  for (const std::vector<std::string>& args : forms) {
    const stats_testing::Outcome result = RunDralstat(args);
    EXPECT_EQ(result.status, 0) << args[0] << result.err;
    EXPECT_EQ(result.out, expected) << args[0];
  }
  EXPECT_EQ(RunDralstat({"check", "-d", data.path()}).out, "The data files are sound.\n");
  ASSERT_EQ(RunDralstat({"html", "-o", out.File("page.html"), "-d", data.path()}).status, 0);
  EXPECT_TRUE(out.Exists("page.html"));
}

TEST_F(Conventions, AnUnknownCommandOrOptionIsNamedWithTheCommands) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  // In the second case "x" is the value of -d, so the word named must be exprt, the first one
  // standing as a command. An unknown option is named together with the command it was given to.
  const Case cases[] = {
      {{"exprt"}, "dralstat: unknown command 'exprt'; commands: export, report, html, check, repair, import, schedule, backup, restore\n"},
      {{"-d", "x", "exprt", "games"},
       "dralstat: unknown command 'exprt'; commands: export, report, html, check, repair, import, schedule, backup, restore\n"},
      {{"export", "--frmat", "json", "games"},
       "dralstat: unknown option '--frmat' of export; commands: export, report, html, check, repair, import, schedule, backup, restore\n"},
      {{"check", "-x"}, "dralstat: unknown option '-x' of check; commands: export, report, html, check, repair, import, schedule, backup, restore\n"},
  };
  for (const Case& c : cases) {
    const stats_testing::Outcome result = RunDralstat(c.args);
    // Status 2 marks a command line that cannot be carried out; the failed writes above end with
    // 1.
    EXPECT_EQ(result.status, 2) << c.err;
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(Conventions, HelpShowsExamples) {
  const stats_testing::Outcome help = RunDralstat({"--help"});
  EXPECT_EQ(help.status, 0);
  // The heading and the first example are matched together, line break included, so the example
  // must follow its heading directly.
  EXPECT_NE(help.out.find("EXAMPLES:\n  dralstat -d ~/dral-data report"), std::string::npos) << help.out;
}

TEST_F(Conventions, AFifoIsWrittenIntoAndStaysAFifo) {
  const std::string fifo = out.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string read;
  // Opening a FIFO to write waits until someone opens it to read, so the reader needs a thread of
  // its own while the command runs in this one.
  std::thread reader([&] { read = out.Read("fifo"); });
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "export", "-o", fifo, "games"});
  // The join comes before any look at read, which the other thread fills until the writer closes
  // the FIFO.
  reader.join();
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(read, RunDralstat({"-d", data.path(), "export", "games"}).out);
  struct stat st;
  // lstat looks at what stands under the name itself. A finished file renamed over the FIFO would
  // show here as a regular file.
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(Conventions, ALinkIsWrittenThroughAndStaysALink) {
  out.Write("target.csv", "old");
  // The link holds a relative target, which is resolved from the link's own folder and not from
  // the working directory.
  std::filesystem::create_symlink("target.csv", out.File("link.csv"));
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "export", "-o", out.File("link.csv"), "games"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_symlink(out.File("link.csv")));
  EXPECT_EQ(out.Read("target.csv"), RunDralstat({"-d", data.path(), "export", "games"}).out);
  // A link to a data file is a data file.
  std::filesystem::create_symlink(data.File("Catcher.Ran"), out.File("sneaky.csv"));
  // The name sneaky.csv is harmless in itself; the refusal must come from where the link leads,
  // the Catcher.Ran of the season.
  const stats_testing::Outcome refused = RunDralstat({"-d", data.path(), "export", "-o", out.File("sneaky.csv"), "games"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("is a data file of a season"), std::string::npos) << refused.err;
}

// No output lands on a season's file or one the programs keep beside it, in the data folder or
// any other, in any letter case; nor on a backup already made. Everything stays as it was.
TEST_F(Conventions, NoOutputReplacesASeasonsFileOrABackup) {
  std::filesystem::create_directory(data.File("backups"));
  data.Write("backups/backup-2026-06-01-120000.zip", "a backup");
  for (const char* name : {".dral-locks", "DralGame.JNL", "DralGame.BAK", "DraFILT.DAT", "DralSeason.JNL",
                           "dralgame.jnl.damaged", "DralSeason.JNL.damaged.2", "Catcher.Ran.before-repair.3",
                           ".DralGame.DAT.tmp-Ab12Cd", "Catcher.Ran.lock"})
    data.Write(name, std::string("kept ") + name);
  // This folder is not the one given with -d, yet its DralGame.DAT must be kept just as well.
  out.Write("DralGame.DAT", "another season");
  // DRALGAME.BAK differs in case from the DralGame.BAK planted above, and Pitcher6.Ran does not
  // exist in out at all: a season's file name is refused even where nothing would be overwritten.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {data.File(".dral-locks"), {"report"}},
      {data.File("DralGame.JNL"), {"export", "games"}},
      {data.File("DRALGAME.BAK"), {"report", "--all"}},
      {data.File("DraFILT.DAT"), {"report"}},
      {data.File("DralSeason.JNL"), {"html"}},
      {data.File("dralgame.jnl.damaged"), {"report"}},
      {data.File("DralSeason.JNL.damaged.2"), {"report"}},
      {data.File("Catcher.Ran.before-repair.3"), {"report"}},
      {data.File(".DralGame.DAT.tmp-Ab12Cd"), {"report"}},
      {data.File("Catcher.Ran.lock"), {"report"}},
      {out.File("DralGame.DAT"), {"schedule"}},
      {out.File("Pitcher6.Ran"), {"export", "pitchers"}},
      {data.File("backups/backup-2026-06-01-120000.zip"), {"backup"}},
  };
  // Both snapshots are taken after the last file is planted and compared after the whole loop, so
  // a change made by any one case would show.
  const auto before = stats_testing::Snapshot(data);
  const auto otherBefore = stats_testing::Snapshot(out);
  for (const auto& [path, command] : cases) {
    std::vector<std::string> args{"-d", data.path()};
    args.insert(args.end(), command.begin(), command.end());
    args.insert(args.end(), {"-o", path});
    const stats_testing::Outcome result = RunDralstat(args);
    EXPECT_EQ(result.status, 2) << path;
    // The reason between " is " and ", which no output replaces" differs by kind of file, so just
    // the two ends are matched, with the path as it was given.
    EXPECT_NE(result.err.find("--output: " + path + " is "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(", which no output replaces"), std::string::npos) << result.err;
  }
  EXPECT_EQ(stats_testing::Snapshot(data), before);
  EXPECT_EQ(stats_testing::Snapshot(out), otherBefore);
  // A name of the user's that only begins like a season's file is an output like any other.
  const stats_testing::Outcome own = RunDralstat({"-d", data.path(), "export", "games", "-o", out.File("DralGame.DAT.csv")});
  EXPECT_EQ(own.status, 0) << own.err;
}

}  // namespace
