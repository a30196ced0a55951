#include "console/printer_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include "text/errors.h"
#include "console/printer_cause.h"

extern char** environ;

namespace console {

namespace {

// The command's own output would land on the full-screen display, so it goes nowhere.
pid_t Spawn(const std::string& command, int input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  // The command starts with SIGPIPE as a shell expects it, whatever this program does with it.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // A group of its own, so that all it runs can be ended together when the printout is given up.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string shell = "sh", flag = "-c", text = command;
  std::vector<char*> argv{shell.data(), flag.data(), text.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// The command's status once it has ended within the time, or -1 while it runs on.
int WaitUpTo(pid_t pid, std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0 && errno != EINTR) return 0;  // not ours to wait for any more
    if (std::chrono::steady_clock::now() >= until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// A slow printer keeps the program no longer than this at a time.
constexpr std::chrono::milliseconds kMoment{50};
// The pipe to the command holds one page, so that what the command has not read yet, which no
// stop can take back, is little.
constexpr int kPipeSize = 4096;

}  // namespace

CommandPrinter::CommandPrinter(std::string command, std::chrono::milliseconds stall)
    : command_(std::move(command)), name_(CommandName(command_)), stall_(stall) {}

// A job left open is closed so the command can finish on its own; it is not waited for.
CommandPrinter::~CommandPrinter() {
  CloseInput();
  if (child_ > 0) {
    int status = 0;
    waitpid(child_, &status, WNOHANG);
  }
}

void CommandPrinter::Start() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) Raise(kDeviceFault);
  const pid_t pid = Spawn(command_, fds[0]);
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    RaiseBecause(kDeviceFault, CommandNotStartedCause(name_));
  }
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  fcntl(fds[1], F_SETPIPE_SZ, kPipeSize);
  child_ = pid;
  fd_ = fds[1];
  fed_ = 0;
  pace_ = Pace{};
}

void CommandPrinter::CloseInput() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

int CommandPrinter::EndChild(std::chrono::milliseconds grace) {
  CloseInput();
  int status = WaitUpTo(child_, grace);
  if (status < 0) {
    kill(-child_, SIGTERM);
    kill(-child_, SIGCONT);  // one stopped (reading the terminal) takes the signal too
    status = WaitUpTo(child_, std::chrono::milliseconds(500));
  }
  if (status < 0) {
    kill(-child_, SIGKILL);
    status = Wait(child_);
  }
  child_ = -1;
  return status;
}

// A command that no longer reads its input has ended or is about to: what it printed is gone
// with it, and the retry runs it again with the job from its start.
void CommandPrinter::RaiseGone(bool readAll) {
  const int status = EndChild(std::chrono::milliseconds(200));
  RaiseBecause(kDeviceFault, CommandEndCause(name_, status, readAll));
}

// Feeds bytes to the running command and keeps what it took as part of the job. A command
// that has taken nothing for the stall time is left running: it may only be slow, and the
// retry goes on feeding it.
std::size_t CommandPrinter::Feed(std::string_view bytes, bool partOfJob, std::chrono::milliseconds budget) {
  const WriteResult result = WriteAll(fd_, bytes, stall_, pace_, budget);
  fed_ += result.written;
  if (partOfJob) job_.append(bytes.substr(0, result.written));
  if (result.Ok()) return result.written;
  taken_ = partOfJob ? result.written : 0;
  if (result.stalled) {
    pace_.Restart();
    Raise(kDeviceTimeout);
  }
  RaiseGone(false);
}

bool CommandPrinter::Replay(std::chrono::milliseconds budget) {
  if (child_ < 0) Start();
  if (fed_ < job_.size()) Feed(std::string_view(job_).substr(fed_), false, budget);
  return fed_ == job_.size();
}

void CommandPrinter::Send(const Bytes& bytes) {
  taken_ = 0;
  Replay(std::chrono::milliseconds::max());
  Feed(bytes, true, std::chrono::milliseconds::max());
}

std::size_t CommandPrinter::SendSome(const Bytes& bytes) {
  taken_ = 0;
  if (!Replay(kMoment)) return 0;
  return Feed(bytes, true, kMoment);
}

std::size_t CommandPrinter::Unread() const {
  if (child_ < 0) return job_.size();
  const std::size_t inPipe = fd_ >= 0 ? UnreadInPipe(fd_).value_or(0) : 0;
  return job_.size() - fed_ + inPipe;
}

bool CommandPrinter::AwaitRead() {
  taken_ = 0;
  if (child_ < 0 && job_.empty()) return true;
  if (!Replay(kMoment)) return false;
  if (fd_ < 0) return true;
  const WriteResult result = AwaitReader(fd_, stall_, pace_, kMoment);
  if (result.stalled) {
    pace_.Restart();
    Raise(kDeviceTimeout);
  }
  if (result.error != 0) RaiseGone(false);
  return result.unread == 0;
}

void CommandPrinter::EndJob() {
  while (!EndJobSoon()) {
  }
}

// The command has all of the job once its input is closed; a run that failed is gone with what
// it took, and the retry runs the command again with the whole job.
bool CommandPrinter::EndJobSoon() {
  taken_ = 0;
  if (child_ < 0 && job_.empty()) return true;
  if (!Replay(kMoment)) return false;
  CloseInput();
  const int status = WaitUpTo(child_, kMoment);
  if (status < 0) return false;
  child_ = -1;
  if (!Succeeded(status)) RaiseBecause(kDeviceFault, CommandEndCause(name_, status, true));
  job_.clear();
  return true;
}

void CommandPrinter::AbandonJob() {
  if (child_ > 0) EndChild(std::chrono::milliseconds(0));
  CloseInput();
  job_.clear();
  fed_ = 0;
  taken_ = 0;
}

}  // namespace console
