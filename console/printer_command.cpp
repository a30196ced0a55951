#include "console/printer_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include "console/errors.h"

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
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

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

}  // namespace

CommandPrinter::CommandPrinter(std::string command, std::chrono::milliseconds stall)
    : command_(std::move(command)), stall_(stall) {}

// A job left open is closed so the command can finish it on its own; it is not waited for.
CommandPrinter::~CommandPrinter() { Drop(false); }

void CommandPrinter::Start() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) Raise(kDeviceFault);
  const pid_t pid = Spawn(command_, fds[0]);
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    Raise(kDeviceFault);
  }
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  child_ = pid;
  fd_ = fds[1];
  fed_ = 0;
  idle_ = {};
}

// Feeds bytes to the running command and keeps what it took as part of the job. A command
// that has not read for the stall time is left running: it may only be slow, and the retry
// goes on feeding it. One that failed is gone with what it took; the run that replaces it gets
// the job from its start.
std::size_t CommandPrinter::Feed(std::string_view bytes, bool partOfJob,
                                 std::chrono::milliseconds budget) {
  const WriteResult result = WriteAll(fd_, bytes, stall_, budget, idle_);
  idle_ = result.idle;
  fed_ += result.written;
  if (partOfJob) job_.append(bytes.substr(0, result.written));
  if (result.Ok()) return result.written;
  idle_ = {};
  if (!result.stalled) Drop(true);
  taken_ = partOfJob ? result.written : 0;
  Raise(result.stalled ? kDeviceTimeout : kDeviceFault);
}

// A command started again first gets the job so far.
void CommandPrinter::Ready() {
  if (child_ < 0) Start();
  if (fed_ < job_.size()) Feed(std::string_view(job_).substr(fed_), false);
}

void CommandPrinter::Send(const Bytes& bytes) {
  taken_ = 0;
  Ready();
  Feed(bytes, true);
}

std::size_t CommandPrinter::SendSome(const Bytes& bytes) {
  taken_ = 0;
  Ready();
  return Feed(bytes, true, std::chrono::milliseconds(50));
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
  if (child_ < 0 || fd_ >= 0) {
    Ready();
    close(fd_);
    fd_ = -1;
  }
  for (int look = 0; look < 10; ++look) {
    int status = 0;
    const pid_t done = waitpid(child_, &status, WNOHANG);
    if (done < 0 && errno == EINTR) continue;
    if (done != 0) {
      child_ = -1;
      if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) Raise(kDeviceFault);
      job_.clear();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void CommandPrinter::Drop(bool wait) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    if (wait) {
      Wait(child_);
    } else {
      int status = 0;
      waitpid(child_, &status, WNOHANG);
    }
  }
  child_ = -1;
}

}  // namespace console
