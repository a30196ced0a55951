#pragma once
// The real terminal: the screen through curses, keys read and decoded here, signals answered
// between keys, the terminal given back on every way out.
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <termios.h>

#include "console/backend.h"
#include "console/key_decoder.h"

namespace console {

class CursesRenderer;
class TerminalSignals;

struct TerminalOptions {
  int inFd = 0;
  int outFd = 1;
  const char* termType = nullptr;  // nullptr: $TERM
  std::optional<bool> utf8;        // unset: from the locale's character set
  int escDelayMs = 0;              // 0: $ESCDELAY, else 25
};

class TerminalBackend : public Backend {
 public:
  explicit TerminalBackend(const TerminalOptions& options = {});
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void Present(const Screen& screen) override;
  // At most one frame every 40 ms; a later Present or PresentSoon shows what was put off.
  void PresentSoon(const Screen& screen) override;
  std::optional<Bytes> ReadKey(int timeoutMs) override;
  void Bell() override;
  void Tone(int hertz, int ticks) override;
  LocalTime Now() override;
  void SleepMs(int ms) override;
  [[noreturn]] void Exec(const std::string& path) override;
  std::string PassedOn(const std::string& name) override;
  void PassOn(const std::string& name, const std::string& value) override;

  // Gives the terminal back to the shell for good (the destructor does it too); the backend
  // shows nothing more afterwards.
  void Restore();

 private:
  using Clock = std::chrono::steady_clock;
  void HandleSignals();
  // The terminal's size to curses; unless always, only when it has changed.
  void ApplySize(bool always);
  void ReadInput();
  void Take(const DecodedKeys& decoded);
  void ExpireIfDue();
  [[noreturn]] void EndBySignal(int status);

  TerminalOptions options_;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  termios shellModes_{};
  bool haveShellModes_ = false;
  std::unique_ptr<CursesRenderer> renderer_;
  std::unique_ptr<TerminalSignals> signals_;
  KeyDecoder decoder_;
  std::deque<Bytes> keys_;
  Clock::time_point lastByteAt_{};
  Clock::time_point lastPresentAt_{};
  bool restored_ = false;
  int endStatus_ = 0;
};

// true when the locale's character set (after setlocale) is UTF-8.
bool LocaleIsUtf8();

}  // namespace console
