// The real terminal backend reads its keys by the terminfo entry of the terminal it drives.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <string>
#include <thread>

#include "console/terminal_backend.h"

namespace console {
namespace {

Bytes Ext(int scan) { return Bytes{'\0', static_cast<char>(scan)}; }

// A 25 x 80 pseudo-terminal whose output is read and dropped, so that the backend never blocks.
class QuietPty {
 public:
  QuietPty() {
    winsize size{25, 80, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("openpty");
    reader_ = std::thread([this] {
      char buffer[4096];
      while (reading_) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN))
          (void)!read(master_, buffer, sizeof buffer);
      }
    });
  }
  ~QuietPty() {
    reading_ = false;
    reader_.join();
    close(master_);
    close(slave_);
  }
  int Slave() const { return slave_; }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<bool> reading_{true};
  std::thread reader_;
};

struct TerminalKeys {
  const char* termType;
  const char* typed;
  std::vector<Bytes> keys;
};

TEST(TerminalKeys, KeysAreReadByTheEntryOfTheTerminal) {
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  const std::vector<TerminalKeys> cases = {
      // The console's F1, F4 and Ins send what is another key or none on other terminals.
      {"cons25", "\x1b[M\x1b[P\x1b[L\x1b[A\x1bOA", {Ext(59), Ext(62), Ext(82), Ext(72), Ext(72)}},
      {"linux", "\x1b[[A\x1b[[E\x1b[1~\x1b[A\x1bOA", {Ext(59), Ext(63), Ext(71), Ext(72), Ext(72)}},
      {"xterm", "\x1bOP\x1bOH\x1b[H\x1b[F\x1b[24~", {Ext(59), Ext(71), Ext(71), Ext(79), Ext(134)}},
      {"screen", "\x1bOP\x1b[1~\x1b[4~\x1b[D\x1bOD", {Ext(59), Ext(71), Ext(79), Ext(75), Ext(75)}},
  };
  for (const TerminalKeys& c : cases) {
    QuietPty pty;
    TerminalOptions options;
    options.inFd = options.outFd = pty.Slave();
    options.termType = c.termType;
    options.utf8 = true;
    options.escDelayMs = 25;
    TerminalBackend backend(options);
    pty.Type(c.typed);
    std::vector<Bytes> got;
    while (got.size() < c.keys.size()) {
      const auto key = backend.ReadKey(5000);
      if (!key) break;
      got.push_back(*key);
    }
    EXPECT_EQ(got, c.keys) << c.termType;
  }
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace console
