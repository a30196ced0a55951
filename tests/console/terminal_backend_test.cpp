/*
 * Runs the terminal backend against a real pseudo-terminal: the tests type bytes into the master
 * end and search what the backend wrote for text and escape sequences. A position marked in the
 * output beforehand keeps earlier output from satisfying a later check. Tests within the process
 * collect the output in a background thread. Those in which the process crashes, stops or is
 * replaced fork a child for the backend, while the parent reads the master itself. Setup,
 * restoring and repainting are recognised by the sequences that enter and leave the alternate
 * screen, ESC[?1049h and ESC[?1049l.
 */
#include "console/terminal_backend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "text/errors.h"
#include "console/key_codes.h"
#include "console/screen.h"
#include "console/terminal_render.h"

namespace console {
namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 5s;  // bound of every wait; the tests never need nearly that long

// An extended key is two bytes, a zero and then its scan code.
Bytes Ext(int scan) { return Bytes{'\0', static_cast<char>(scan)}; }

// A pseudo-terminal of 25 x 80: the backend gets the slave, the test types into the master
// and collects what the backend showed.
class Pty {
 public:
  Pty() {
    winsize size{25, 80, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("openpty");
  }
  ~Pty() {
    // The thread must be joined before the master is closed, since it polls that descriptor;
    // destroying a thread still joinable would also end the test program.
    StopRecording();
    if (master_ >= 0) close(master_);
    close(slave_);
  }
  int Slave() const { return slave_; }
  int Master() const { return master_; }

  // Returns nothing because ASSERT macros can only be used in functions returning void.
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void SetSize(int rows, int cols) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    // This changes only the size the terminal reports; the tests raise SIGWINCH themselves.
    ioctl(master_, TIOCSWINSZ, &size);
  }
  void CloseMaster() {
    StopRecording();
    close(master_);
    // The destructor sees -1 and does not close the descriptor a second time.
    master_ = -1;
  }

  // Reads the master in the background, so that the backend never blocks writing.
  void StartRecording() {
    // Set before the thread starts, or its loop could find false and end at once.
    recording_ = true;
    reader_ = std::thread([this] {
      while (recording_) DrainOnce(20);
    });
  }
  void StopRecording() {
    recording_ = false;
    if (reader_.joinable()) reader_.join();
  }
  // Reads what is there, waiting at most ms for the first byte.
  void DrainOnce(int ms) {
    pollfd p{master_, POLLIN, 0};
    // The wait is bounded so that the recording loop soon sees its flag cleared. A hang-up without
    // data is not read.
    if (poll(&p, 1, ms) <= 0 || !(p.revents & POLLIN)) return;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) {
      // Held only while appending, so that a wait for input never holds up a test reading the
      // output.
      std::lock_guard lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  std::string Output() {
    std::lock_guard lock(mutex_);
    return output_;
  }
  std::size_t Mark() { return Output().size(); }
  // Whether needle shows in the output after position from, within the patience.
  bool Shows(std::string_view needle, std::size_t from = 0) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    do {
      // Without the thread nobody else empties the master, so the search reads it here; with the
      // thread it only looks at what was collected.
      if (!recording_) DrainOnce(20);
      const std::string out = Output();
      if (out.size() > from && out.find(needle, from) != std::string::npos) return true;
      if (recording_) std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }

 private:
  int master_ = -1, slave_ = -1;
  std::thread reader_;
  std::atomic<bool> recording_{false};
  std::mutex mutex_;
  std::string output_;
};

TerminalOptions OnPty(const Pty& pty) {
  TerminalOptions options;
  options.inFd = options.outFd = pty.Slave();
  options.termType = "xterm-256color";
  options.utf8 = true;
  options.escDelayMs = 25;
  return options;
}

class TerminalBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    // Recording starts before the backend is made, so that its first output already has a reader.
    pty_.StartRecording();
    backend_ = std::make_unique<TerminalBackend>(OnPty(pty_));
  }
  void TearDown() override {
    // The backend goes first, while the terminal is still open and read, so that it can write its
    // last sequences.
    backend_.reset();
    std::setlocale(LC_ALL, "C");
  }
  Bytes NextKey() {
    // A key that never comes shows as a failed comparison with "(none)" after five seconds, not as
    // a hang.
    return backend_->ReadKey(static_cast<int>(kPatience / 1ms)).value_or("(none)");
  }

  Pty pty_;
  std::unique_ptr<TerminalBackend> backend_;
  Screen screen_;
};

TEST_F(TerminalBackendTest, TypedKeysArriveDecodedAndInOrder) {
  // Five keys in one write: Page Down and Up as escape sequences, é as two UTF-8 bytes that become
  // the single byte 0x82, and two plain ones.
  pty_.Type("\x1b[6~x\xc3\xa9\x1bOA\r");
  EXPECT_EQ(NextKey(), Ext(81));
  EXPECT_EQ(NextKey(), "x");
  EXPECT_EQ(NextKey(), "\x82");
  EXPECT_EQ(NextKey(), Ext(72));
  EXPECT_EQ(NextKey(), "\r");
  EXPECT_EQ(backend_->ReadKey(0), std::nullopt);
}

TEST_F(TerminalBackendTest, NoTypedAheadKeyIsLost) {
  std::string typed;
  for (int i = 0; i < 600; ++i) typed += static_cast<char>('a' + i % 26);
  // All 600 bytes are waiting before the first key is read. The repeating alphabet shows a lost or
  // swapped key.
  pty_.Type(typed);
  std::string got;
  for (std::size_t i = 0; i < typed.size(); ++i) got += NextKey();
  EXPECT_EQ(got, typed);
}

TEST_F(TerminalBackendTest, EscAloneArrivesOnceTheDelayHasPassed) {
  pty_.Type("\x1b");
  EXPECT_EQ(backend_->ReadKey(0), std::nullopt);  // it could still begin a sequence
  EXPECT_EQ(NextKey(), "\x1b");
}

// A character without a code page byte reaches the program as one key of its own, for the
// field or prompt it is typed into to refuse with its bell; the backend rings none itself.
TEST_F(TerminalBackendTest, ACharacterWithoutACodePageByteIsOneKeyOfItsOwn) {
  const std::size_t mark = pty_.Mark();
  // Two characters of three bytes each must give two keys, not six, and must not swallow the x
  // after them.
  pty_.Type("\xe2\x82\xac\xe5\xb1\xb1x");
  EXPECT_EQ(NextKey(), keys::kUnheldCharacter);
  EXPECT_EQ(NextKey(), keys::kUnheldCharacter);
  EXPECT_EQ(NextKey(), "x");
  EXPECT_EQ(backend_->ReadKey(0), std::nullopt);
  // The terminal shows bytes in the order written: after this bell, any the backend rang.
  backend_->Bell();
  ASSERT_TRUE(pty_.Shows("\a", mark));
  const std::string out = pty_.Output().substr(mark);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), 1);
}

TEST_F(TerminalBackendTest, PresentShowsTheScreen) {
  screen_.Move(1, 1);
  // These code page bytes are box-drawing characters, which a UTF-8 terminal must get as UTF-8.
  screen_.WriteText(std::string{char(201), char(205), char(187)});
  screen_.WriteText(" MAIN MENU");
  backend_->Present(screen_);
  EXPECT_TRUE(pty_.Shows("╔"));
  EXPECT_TRUE(pty_.Shows("MAIN MENU"));
}

TEST_F(TerminalBackendTest, AResizeAsksForRoomThenShowsTheScreenAgain) {
  screen_.Move(4, 10);
  screen_.WriteText("MENU CHOICES");
  backend_->Present(screen_);
  ASSERT_TRUE(pty_.Shows("MENU CHOICES"));
  std::size_t mark = pty_.Mark();
  // The new size is set before the signal, so that it is in force when the backend looks;
  // ReadKey(0) then gives the backend its turn without waiting for a key.
  pty_.SetSize(20, 60);
  raise(SIGWINCH);
  backend_->ReadKey(0);
  EXPECT_TRUE(pty_.Shows(kEnlargeMessage, mark));
  // A new mark, so that the menu shown before the resize does not count. Nothing is presented
  // again: the backend must repaint from what it was last given.
  mark = pty_.Mark();
  pty_.SetSize(25, 80);
  raise(SIGWINCH);
  backend_->ReadKey(0);
  EXPECT_TRUE(pty_.Shows("MENU CHOICES", mark));
}

TEST_F(TerminalBackendTest, AFailedExecSetsTheTerminalUpAgain) {
  screen_.Move(2, 2);
  screen_.WriteText("BEFORE THE TRANSFER");
  backend_->Present(screen_);
  ASSERT_TRUE(pty_.Shows("BEFORE THE TRANSFER"));
  const std::size_t mark = pty_.Mark();
  try {
    backend_->Exec("/nonexistent/folder/dralplyr");
    FAIL() << "Exec returned";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.number, kFileNotFound);
  }
  // The terminal is given back before the program is tried, so a failure has to enter the
  // alternate screen again and repaint it.
  EXPECT_TRUE(pty_.Shows("\x1b[?1049l", mark));
  EXPECT_TRUE(pty_.Shows("\x1b[?1049h", mark));
  EXPECT_TRUE(pty_.Shows("BEFORE THE TRANSFER", mark));
}

TEST_F(TerminalBackendTest, ALostTerminalEndsTheProgram) {
  pty_.CloseMaster();
  try {
    backend_->ReadKey(static_cast<int>(kPatience / 1ms));
    FAIL() << "no end";
  } catch (const ProgramEnded& end) {
    // Closing the master is a hang-up, and it ends with the status a shell reports for SIGHUP: 128
    // + 1 = 129.
    EXPECT_EQ(end.status, 128 + SIGHUP);
  }
}

TEST(TerminalBackendSignals, AnEndingSignalGivesTheTerminalBackAndEnds) {
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    Pty pty;
    pty.StartRecording();
    TerminalBackend backend(OnPty(pty));
    // Waiting for the setup puts the mark after it. SIGINT, for example, must then end with 128 +
    // 2 = 130.
    ASSERT_TRUE(pty.Shows("\x1b[?1049h"));
    const std::size_t mark = pty.Mark();
    raise(sig);
    try {
      backend.ReadKey(static_cast<int>(kPatience / 1ms));
      ADD_FAILURE() << "no end after signal " << sig;
    } catch (const ProgramEnded& end) {
      EXPECT_EQ(end.status, 128 + sig);
    }
    // The backend is still alive here, so the terminal was given back by the ending itself and not
    // by its destructor.
    EXPECT_TRUE(pty.Shows("\x1b[?1049l", mark)) << sig;
  }
  std::setlocale(LC_ALL, "C");
}

// Runs child in a process of its own; the parent reads the pty meanwhile.
pid_t Spawn(const std::function<void()>& child) {
  // Only the calling thread lives on in the child, so the tests that fork do not start the
  // recording thread first.
  const pid_t pid = fork();
  if (pid == 0) {
    try {
      setpgid(0, 0);  // a group of its own, so that a stop signal does stop it
      std::setlocale(LC_ALL, "C.UTF-8");
      child();
    } catch (...) {
    }
    // Leaves without running the test program's exit handlers in the child. Status 99 tells of a
    // child that threw or returned without ending itself.
    _exit(99);
  }
  return pid;
}

// Waits for the child to stop or end, reading the pty meanwhile.
bool WaitChild(Pty& pty, pid_t pid, int& status, int options = 0) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < until) {
    // Reading goes on during the wait, because a child blocked on a full terminal would never end.
    pty.DrainOnce(10);
    if (waitpid(pid, &status, WNOHANG | options) == pid) {
      // The child may have written just before it stopped or ended; a few more reads fetch that.
      for (int i = 0; i < 5; ++i) pty.DrainOnce(10);
      return true;
    }
  }
  // A child that outlasts the patience is killed and reaped, so that none is left behind.
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return false;
}

TEST(TerminalBackendProcess, ACrashGivesTheTerminalBackFirst) {
  Pty pty;
  const pid_t pid = Spawn([&] {
    rlimit none{0, 0};
    // Keeps the intended abort from leaving a core file.
    setrlimit(RLIMIT_CORE, &none);
    TerminalBackend backend(OnPty(pty));
    Screen screen;
    backend.Present(screen);
    abort();
  });
  int status = 0;
  ASSERT_TRUE(WaitChild(pty, pid, status));
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  // The crash must still end the process by its own signal, so giving the terminal back may not
  // turn it into a normal exit.
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  const std::string out = pty.Output();
  // Both sequences are looked for after the entry, so that output from before it cannot pass for
  // the restoring. ESC[0 q sets the cursor's shape back to the default.
  const std::size_t entered = out.find("\x1b[?1049h");
  ASSERT_NE(entered, std::string::npos);
  EXPECT_NE(out.find("\x1b[?1049l", entered), std::string::npos);
  EXPECT_NE(out.find("\x1b[0 q", entered), std::string::npos);
}

TEST(TerminalBackendProcess, StopAndContinueGiveBackAndRetakeTheTerminal) {
  Pty pty;
  const pid_t pid = Spawn([&] {
    TerminalBackend backend(OnPty(pty));
    Screen screen;
    screen.WriteText("STOPPED AND BACK");
    backend.Present(screen);
    // The child gives up after ten seconds with status 2, so that it does not run on if the q
    // never arrives.
    const auto until = std::chrono::steady_clock::now() + 2 * kPatience;
    while (std::chrono::steady_clock::now() < until)
      if (backend.ReadKey(100) == Bytes("q")) _exit(0);
    _exit(2);
  });
  ASSERT_TRUE(pty.Shows("STOPPED AND BACK"));
  std::size_t mark = pty.Mark();
  kill(pid, SIGTSTP);
  int status = 0;
  // WUNTRACED makes waitpid report a child that has stopped; without it only its end would count.
  ASSERT_TRUE(WaitChild(pty, pid, status, WUNTRACED));
  ASSERT_TRUE(WIFSTOPPED(status)) << status;
  EXPECT_TRUE(pty.Shows("\x1b[?1049l", mark));
  mark = pty.Mark();
  kill(pid, SIGCONT);
  EXPECT_TRUE(pty.Shows("\x1b[?1049h", mark));
  EXPECT_TRUE(pty.Shows("STOPPED AND BACK", mark));
  // No Enter follows, so the q gets through only if the terminal again passes on keys one by one.
  pty.Type("q");
  ASSERT_TRUE(WaitChild(pty, pid, status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalBackendProcess, ExecGivesTheTerminalBackAndNamesTheProgramByItsBaseName) {
  Pty pty;
  const pid_t pid = Spawn([&] {
    // The new program knows only descriptors 0 to 2, so these must be the terminal before Exec.
    for (int fd = 0; fd <= 2; ++fd) dup2(pty.Slave(), fd);
    TerminalBackend backend(OnPty(pty));
    Screen screen;
    backend.Present(screen);
    backend.Exec("/bin/sh");
  });
  ASSERT_TRUE(pty.Shows("\x1b[?1049l"));
  ASSERT_TRUE(pty.Shows("\x1b[0 q"));
  // The shell reads its commands from the terminal it was handed.
  pty.Type("echo \"name=[$0]\"; exit 7\n");
  // The terminal may echo the typed command, but that holds $0 literally; only the shell's own
  // output contains "name=[sh]".
  ASSERT_TRUE(pty.Shows("name=[sh]")) << ::testing::PrintToString(pty.Output());
  int status = 0;
  ASSERT_TRUE(WaitChild(pty, pid, status));
  // Status 7 comes from the shell's exit under the same process id, which shows that it replaced
  // the child; a failed Exec would give 99.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
}

}  // namespace
}  // namespace console
