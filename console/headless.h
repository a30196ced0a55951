#pragma once
// The backend tests drive programs with: keys from a script, a clock that moves only when the
// program waits, the printer captured as bytes, transfers recorded instead of made.
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "console/backend.h"
#include "console/key_codes.h"
#include "console/printer_port.h"

namespace console {

// Raised when a program waits for a key after the script has run out: the test fails
// instead of hanging.
struct ScriptExhausted : std::logic_error {
  ScriptExhausted() : std::logic_error("the key script ran out while the program waited for a key") {}
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  // Script: each key is one PollKey result.
  void Type(const Bytes& key) { script_.push_back(key); }
  // Each character of the text as one key.
  void TypeText(const std::string& text);
  // Lets the clock run while the program waits, before the next scripted key.
  void Pause(int ms) { script_.push_back(ms); }
  // Runs the action when the program next waits for a key at this point of the script (a test
  // changing the world under the running program, as a user would between two keys).
  void Do(std::function<void()> action) { script_.push_back(std::move(action)); }
  std::size_t KeysLeft() const;

  void SetTime(const LocalTime& time);
  LocalTime Now() override;

  void Present(const Screen& screen) override;
  // With paceLikeATerminal, at most one frame every 40 ms of the clock, as the terminal shows
  // a printout's progress; otherwise every frame.
  void PresentSoon(const Screen& screen) override;
  std::optional<Bytes> ReadKey(int timeoutMs) override;
  void Bell() override { ++bells; }
  void Tone(int hertz, int ticks) override { tones.push_back({hertz, ticks}); }
  void SleepMs(int ms) override { Advance(ms); }
  [[noreturn]] void Exec(const std::string& path) override;
  std::string PassedOn(const std::string& name) override;
  void PassOn(const std::string& name, const std::string& value) override { passedOn[name] = value; }

  int bells = 0;
  // What is passed on to the next program, as a started program finds it.
  std::map<std::string, std::string> passedOn;
  std::vector<std::pair<int, int>> tones;
  std::vector<std::string> execs;  // paths the program asked to be replaced by
  int presents = 0;
  // The screen as last presented, i.e. as the user saw it while the program waited.
  const Screen& Shown() const { return shown_; }
  // With recordScreens, the dump of the shown screen at every key the program reads.
  bool recordScreens = false;
  bool paceLikeATerminal = false;
  std::vector<std::string> screenAtKey;

 private:
  void Advance(long long ms);
  std::deque<std::variant<Bytes, int, std::function<void()>>> script_;
  Screen shown_;
  long long presentedAt_ = -1000;
  long long millis_ = 0;  // since 0001-01-01 00:00, proleptic Gregorian, local time
};

// Captures printouts; faults queued with Fail are raised by the next sends, one each.
class CapturedPrinter : public PrinterPort {
 public:
  void Send(const Bytes& bytes) override;
  void EndJob() override { ++jobs; }
  // What the printer took of a job given up stays printed.
  void AbandonJob() override { ++abandoned; }
  void Fail(int errorNumber) { faults_.push_back(errorNumber); }
  Bytes bytes;
  int jobs = 0;
  int abandoned = 0;

 private:
  std::deque<int> faults_;
};

// A slow printer: it takes bytesPerSecond by the backend's clock. Each SendSome lets the clock
// run a twentieth of a second and takes what the printer took meanwhile; Send lets the clock run
// until the printer has taken it all. Faults queued with Fail come as ever.
class SlowPrinter : public CapturedPrinter {
 public:
  SlowPrinter(HeadlessBackend& backend, int bytesPerSecond) : backend_(backend), rate_(bytesPerSecond) {}
  void Send(const Bytes& bytes) override;
  std::size_t SendSome(const Bytes& bytes) override;
  bool TakesAnyAmount() const override { return false; }

 private:
  HeadlessBackend& backend_;
  int rate_;
};

}  // namespace console
