#pragma once
// What a console needs from the outside world: somewhere to show the screen model, keys,
// sound, the clock, and the means to replace the process. The terminal and the headless
// backends implement it.
#include <optional>
#include <string>

#include "console/screen.h"
#include "os/local_time.h"
#include "text/text.h"

namespace console {

class Backend {
 public:
  virtual ~Backend() = default;
  // Show the model; only what changed since the last call need be sent.
  virtual void Present(const Screen& screen) = 0;
  // A present that may be put off a little (a long printout shows its progress at a pace the
  // terminal can take); a backend that cannot lag behind simply presents.
  virtual void PresentSoon(const Screen& screen) { Present(screen); }
  // One key in PollKey form (one character, or code 0 and a scan code), waiting at most
  // timeoutMs (0: do not wait); nullopt when none arrived.
  virtual std::optional<Bytes> ReadKey(int timeoutMs) = 0;
  virtual void Bell() = 0;
  // frequency in hertz, duration in ticks of 1/18.2 second.
  virtual void Tone(int hertz, int ticks) = 0;
  virtual LocalTime Now() = 0;
  virtual void SleepMs(int ms) = 0;
  // Replace the running process by the program at path. Returns only by throwing: a
  // BasicError when the program cannot be started, or ProgramEnded on the headless backend.
  [[noreturn]] virtual void Exec(const std::string& path) = 0;
  // What the program that started this one passed on under name (an environment variable);
  // empty when nothing was.
  virtual std::string PassedOn(const std::string& name) = 0;
  // Passes value on under name to the programs this one starts (and they to theirs).
  virtual void PassOn(const std::string& name, const std::string& value) = 0;
};

}  // namespace console
