/*
 * Plays a key script to a program against a simulated clock and records what the program shows,
 * prints and starts. Reading keys works through one queue of keys, pauses and actions in order.
 * Time is a single millisecond count that moves through pauses, sleeps and the slow printer's
 * sends, so runs are repeatable.
 */
#include "console/headless.h"

#include <algorithm>

#include "text/errors.h"

namespace console {

namespace {

// Days from 1970-01-01 to the civil date, and back (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  // Years run from March here, so a leap day falls last. 1970-01-01 counts in 1969: era 4, day
  // 135080 of it, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long long kMsPerDay = 86'400'000;

}  // namespace

HeadlessBackend::HeadlessBackend() { SetTime(LocalTime{2026, 7, 4, 10, 30, 0, 0}); }

void HeadlessBackend::TypeText(const std::string& text) {
  for (char c : text) script_.push_back(Bytes(1, c));
}

std::size_t HeadlessBackend::KeysLeft() const {
  std::size_t n = 0;
  for (const auto& item : script_) n += std::holds_alternative<Bytes>(item);
  return n;
}

void HeadlessBackend::SetTime(const LocalTime& t) {
  millis_ = DaysFromCivil(t.year, t.month, t.day) * kMsPerDay +
            ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

LocalTime HeadlessBackend::Now() {
  LocalTime t;
  // Rounds down before 1970 too: -1 ms gives day -1 and a rest of 86399999, the last millisecond
  // of that day.
  const long long days = millis_ >= 0 ? millis_ / kMsPerDay : (millis_ - kMsPerDay + 1) / kMsPerDay;
  long long rest = millis_ - days * kMsPerDay;
  CivilFromDays(days, t.year, t.month, t.day);
  t.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  return t;
}

void HeadlessBackend::Advance(long long ms) { millis_ += ms; }

void HeadlessBackend::Present(const Screen& screen) {
  ++presents;
  shown_ = screen;
  presentedAt_ = millis_;
}

void HeadlessBackend::PresentSoon(const Screen& screen) {
  if (paceLikeATerminal && millis_ - presentedAt_ < 40) return;
  Present(screen);
}

std::optional<Bytes> HeadlessBackend::ReadKey(int timeoutMs) {
  while (!script_.empty() && std::holds_alternative<std::function<void()>>(script_.front())) {
    // Taken off the script before it runs, so the action may itself add to the script.
    const std::function<void()> action = std::move(std::get<std::function<void()>>(script_.front()));
    script_.pop_front();
    action();
  }
  if (script_.empty()) {
    // Only a real wait fails on an empty script; a poll with timeout 0 just finds no key.
    if (timeoutMs > 0) throw ScriptExhausted();
    return std::nullopt;
  }
  auto& front = script_.front();
  if (auto* key = std::get_if<Bytes>(&front)) {
    Bytes k = *key;
    script_.pop_front();
    if (recordScreens) screenAtKey.push_back(shown_.Dump());
    return k;
  }
  int& pause = std::get<int>(front);
  // At least 1 ms passes per call, so a program that only polls still gets through the pause. A
  // pause of 100 read with timeout 30 takes four calls: 30, 30, 30, 10.
  const int step = std::min(pause, std::max(timeoutMs, 1));
  Advance(step);
  pause -= step;
  if (pause <= 0) script_.pop_front();
  return std::nullopt;
}

void HeadlessBackend::Exec(const std::string& path) {
  execs.push_back(path);
  // Thrown in place of replacing the process, so the caller gets control back.
  throw ProgramEnded{0};
}

std::string HeadlessBackend::PassedOn(const std::string& name) {
  const auto it = passedOn.find(name);
  return it == passedOn.end() ? "" : it->second;
}

void CapturedPrinter::Send(const Bytes& b) {
  // A queued fault comes before the bytes are added, so a failed send prints nothing and can be
  // repeated whole.
  if (!faults_.empty()) {
    const int number = faults_.front();
    faults_.pop_front();
    Raise(number);
  }
  bytes += b;
}

void SlowPrinter::Send(const Bytes& b) {
  backend_.SleepMs(static_cast<int>(static_cast<long long>(b.size()) * 1000 / rate_));
  CapturedPrinter::Send(b);
}

std::size_t SlowPrinter::SendSome(const Bytes& b) {
  constexpr int kMoment = 50;
  backend_.SleepMs(kMoment);
  // At 200 bytes a second a moment takes 10 bytes; at 10 the division gives 0, and the minimum of
  // 1 keeps the printout moving.
  const std::size_t n = std::min<std::size_t>(b.size(), std::max(rate_ * kMoment / 1000, 1));
  CapturedPrinter::Send(b.substr(0, n));
  return n;
}

}  // namespace console
