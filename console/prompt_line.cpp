#include "console/prompt_line.h"

#include <cmath>
#include <optional>
#include <vector>

#include "console/numbers.h"

namespace console {

namespace {

// The longest line a prompt takes; a key beyond it is refused with the bell.
constexpr std::size_t kMaxLine = 255;
constexpr unsigned char kEnter = 13, kBackspace = 8, kCtrlBackspace = 127;

struct Place {
  int row, column;
};

Bytes ReadLine(Console& con) {
  Bytes line;
  std::vector<Place> echoed;  // where each character of the line stands on the screen
  for (;;) {
    // No clock is kept while a line is typed: the wait sleeps until a key comes.
    const Bytes key = con.WaitKey(60000);
    if (key.size() != 1) continue;  // no key yet, or an extended key, which a line has no use for
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == kEnter) {
      con.EndLine();
      return line;
    }
    if (c == kBackspace || c == kCtrlBackspace) {
      if (line.empty()) continue;
      const Place last = echoed.back();
      line.pop_back();
      echoed.pop_back();
      con.MoveCursor(last.row, last.column);
      con.WriteText(" ");
      con.MoveCursor(last.row, last.column);
      continue;
    }
    if (c < 32) continue;
    if (line.size() >= kMaxLine) {
      con.Beep();
      continue;
    }
    con.WriteText(key);
    line += key;
    echoed.push_back({con.CursorRow(), con.screen().Column() - 1});
  }
}

std::optional<Bytes> TextValue(std::string_view line, bool quoteRefused) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return Bytes();
  line.remove_prefix(start);
  if (line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos) return Bytes(line.substr(1));
    if (line.find_first_not_of(' ', close + 1) != std::string_view::npos) return std::nullopt;
    return Bytes(line.substr(1, close - 1));
  }
  if (line.find(',') != std::string_view::npos) return std::nullopt;
  if (quoteRefused && line.find('"') != std::string_view::npos) return std::nullopt;
  return TrimRight(line);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t Digits(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && IsDigit(text[at + n])) ++n;
  return n;
}

// A sign, digits with at most one point, and an exponent (E or D) with its own sign and digits.
bool IsOneNumber(std::string_view t) {
  std::size_t at = 0;
  if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
  std::size_t mantissa = Digits(t, at);
  at += mantissa;
  if (at < t.size() && t[at] == '.') {
    ++at;
    const std::size_t fraction = Digits(t, at);
    at += fraction;
    mantissa += fraction;
  }
  if (mantissa == 0) return false;
  if (at < t.size() && (t[at] == 'E' || t[at] == 'e' || t[at] == 'D' || t[at] == 'd')) {
    ++at;
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
    const std::size_t exponent = Digits(t, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == t.size();
}

std::optional<Bytes> NumberText(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return Bytes();
  const std::size_t end = line.find_last_not_of(' ');
  const std::string_view number = line.substr(start, end - start + 1);
  if (!IsOneNumber(number) || !std::isfinite(NumberValue(number))) return std::nullopt;
  return Bytes(number);
}

// An earlier prompt's answer on the row must not show behind this one: the rest of the row is
// blanked first, inside the main frame up to column 79, below it to column 80.
void BlankRestOfRow(Console& con) {
  const int row = con.CursorRow(), column = con.CursorColumn();
  const int last = row <= 20 ? 79 : 80;
  if (column > last) return;
  con.WriteText(Bytes(static_cast<std::size_t>(last - column + 1), ' '));
  con.MoveCursor(row, column);
}

}  // namespace

Bytes PromptLine(Console& con, std::string_view prompt, PromptKind kind) {
  const bool wasVisible = con.screen().cursorVisible;
  con.SetCursor(true);
  for (;;) {
    BlankRestOfRow(con);
    con.WriteText(Bytes(prompt) + "? ");
    const Bytes line = ReadLine(con);
    const std::optional<Bytes> value =
        kind == PromptKind::Number ? NumberText(line) : TextValue(line, kind == PromptKind::Field);
    if (value) {
      con.SetCursor(wasVisible);
      return *value;
    }
    con.WriteText("Redo from start", true);
  }
}

double PromptNumber(Console& con, std::string_view prompt) {
  return NumberValue(PromptLine(con, prompt, PromptKind::Number));
}

}  // namespace console
