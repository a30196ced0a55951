#include "console/prompt_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "console/key_codes.h"
#include "text/numbers.h"

namespace console {

namespace {

// The longest line a prompt takes; a key beyond it is refused with the bell.
constexpr std::size_t kMaxLine = 255;
constexpr unsigned char kEnter = 13, kEsc = 27, kBackspace = 8, kCtrlBackspace = 127;
// The programs write on rows 1 to 23 only: rows 24 and 25 stay blank, and a line ended on row
// 24 would scroll the screen.
constexpr int kLastRow = 23;
constexpr std::string_view kRedo = "Redo from start";

struct Place {
  int row, column;
};

// A cell the prompt has written over, and the character that stood in it.
struct Covered {
  Place place;
  char under;
};

char CharAt(Console& con, Place p) { return static_cast<char>(con.screen().At(p.row, p.column).ch); }

void PutBack(Console& con, const Covered& cell) {
  con.MoveCursor(cell.place.row, cell.place.column);
  con.WriteText(Bytes(1, cell.under));
}

// Where the next character written goes: at the cursor, or in column 1 of the next row when the
// cursor waits past the end of its row (of the last row itself, which has none below it).
Place NextCell(Console& con) {
  if (con.screen().Column() > Screen::kCols) return {std::min(con.CursorRow() + 1, Screen::kRows), 1};
  return {con.CursorRow(), con.screen().Column()};
}

struct TypedLine {
  Bytes text;
  std::vector<Covered> echoed;  // each character's cell, in the order typed
  bool escaped = false;         // ended by Esc, where Esc leaves the prompt
};

// The line typed until Enter (or Esc, where it leaves), echoed from the cursor on; the echo may
// run on across rows up to the end of lastRow, and a key that would go further is refused with
// the bell.
TypedLine ReadLine(Console& con, int lastRow, bool escLeaves) {
  TypedLine line;
  for (;;) {
    // No clock is kept while a line is typed: the wait sleeps until a key comes.
    const Bytes key = con.WaitKey(60000);
    // A character the files cannot hold is refused out loud, and the line stays as it was.
    if (key == keys::kUnheldCharacter) {
      con.Beep();
      continue;
    }
    if (key.size() != 1) continue;  // no key yet, or an extended key, which a line has no use for
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == kEnter) return line;
    if (c == kEsc && escLeaves) {
      line.escaped = true;
      return line;
    }
    if (c == kBackspace || c == kCtrlBackspace) {
      if (line.text.empty()) continue;
      const Covered last = line.echoed.back();
      line.text.pop_back();
      line.echoed.pop_back();
      PutBack(con, last);
      con.MoveCursor(last.place.row, last.place.column);
      continue;
    }
    if (c < 32) continue;
    const Place at = NextCell(con);
    if (line.text.size() >= kMaxLine || at.row > lastRow) {
      con.Beep();
      continue;
    }
    line.echoed.push_back({at, CharAt(con, at)});
    con.WriteText(key);
    line.text += key;
  }
}

// "Redo from start" while it is shown, with what it covers.
class RedoMessage {
 public:
  void Show(Console& con, Place at) {
    Hide(con, {});
    for (int i = 0; i < static_cast<int>(kRedo.size()); ++i) {
      const Place cell{at.row, at.column + i};
      covered_.push_back({cell, CharAt(con, cell)});
    }
    con.MoveCursor(at.row, at.column);
    con.WriteText(kRedo);
  }
  // Puts back what the message covered, except in the cells an answer's echo now holds.
  void Hide(Console& con, const std::vector<Covered>& echo) {
    for (const Covered& cell : covered_) {
      const bool echoed = std::any_of(echo.begin(), echo.end(), [&](const Covered& e) {
        return e.place.row == cell.place.row && e.place.column == cell.place.column;
      });
      if (!echoed) PutBack(con, cell);
    }
    covered_.clear();
  }

 private:
  std::vector<Covered> covered_;
};

// The row of "Redo from start" when the caller names none: the row below the answer's, or the
// row above it when the row below is not one the programs write.
int MessageRowFor(int answerRow) {
  return answerRow < kLastRow ? answerRow + 1 : std::min(answerRow - 1, kLastRow);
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

// The prompt and its answer; nullopt when Esc leaves it (only where escLeaves).
std::optional<Bytes> Ask(Console& con, std::string_view prompt, PromptKind kind, int messageRow,
                         bool escLeaves) {
  const bool wasVisible = con.screen().cursorVisible;
  con.SetCursor(true);
  const Place start = NextCell(con);
  const int messageColumn = std::min(start.column, Screen::kCols - static_cast<int>(kRedo.size()) + 1);
  RedoMessage redo;
  for (bool again = false;; again = true) {
    if (again) con.MoveCursor(start.row, start.column);
    BlankRestOfRow(con);
    con.WriteText(Bytes(prompt) + "? ");
    const int answerRow = NextCell(con).row;
    const TypedLine line = ReadLine(con, std::max(kLastRow, answerRow), escLeaves);
    if (line.escaped) {
      // What the line and the message covered comes back.
      for (auto cell = line.echoed.rbegin(); cell != line.echoed.rend(); ++cell) PutBack(con, *cell);
      redo.Hide(con, {});
      con.SetCursor(wasVisible);
      return std::nullopt;
    }
    const std::optional<Bytes> value = kind == PromptKind::Number
                                           ? NumberText(line.text)
                                           : TextValue(line.text, kind == PromptKind::Field);
    if (value) {
      const int endRow = con.CursorRow();
      redo.Hide(con, line.echoed);
      con.MoveCursor(std::min(endRow + 1, Screen::kRows), 1);
      con.SetCursor(wasVisible);
      return *value;
    }
    // The refused answer goes, and whatever its echo covered comes back.
    for (auto cell = line.echoed.rbegin(); cell != line.echoed.rend(); ++cell) PutBack(con, *cell);
    redo.Show(con, {messageRow != kRowBelowPrompt ? messageRow : MessageRowFor(answerRow), messageColumn});
  }
}

}  // namespace

Bytes PromptLine(Console& con, std::string_view prompt, PromptKind kind, int messageRow) {
  return *Ask(con, prompt, kind, messageRow, false);
}

std::optional<Bytes> PromptLineOrEsc(Console& con, std::string_view prompt, PromptKind kind,
                                     int messageRow) {
  return Ask(con, prompt, kind, messageRow, true);
}

double PromptNumber(Console& con, std::string_view prompt, int messageRow) {
  return NumberValue(PromptLine(con, prompt, PromptKind::Number, messageRow));
}

}  // namespace console
