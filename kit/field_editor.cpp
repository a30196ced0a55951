#include "kit/field_editor.h"

#include <algorithm>
#include <array>
#include <optional>

#include "console/key_codes.h"
#include "kit/screen_helpers.h"

namespace kit {

using console::Bytes;
using console::Console;

namespace {

// Control codes the editor acts on; the extended keys are turned into them first.
enum Code : int {
  // Stands in for extended keys not in kScanTable; Act answers it with a beep.
  kRefused = 1,
  kRight = 4,
  kDelete = 7,
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kLeft = 19,
  kInsert = 22,
  kEscape = 27,
  kQuote = 34,
  kCtrlBackspace = 127,
};

// What a key does before its character code is looked at.
enum class Action { Code, Home, End, Leave };

struct Key {
  Action action;
  int value;  // the character code for Code, the exit code for Leave
};

struct ScanRow {
  int scan;
  Key key;
};

// Left, Right, Ins and Del become control codes, so Act treats them like the same codes typed
// directly: the bytes 0, 75 and the single byte 19 both move left. The other rows bypass Act.
constexpr std::array<ScanRow, 10> kScanTable = {{
    {75, {Action::Code, kLeft}},
    {77, {Action::Code, kRight}},
    {82, {Action::Code, kInsert}},
    {83, {Action::Code, kDelete}},
    {71, {Action::Home, 0}},
    {79, {Action::End, 0}},
    {81, {Action::Leave, kExitPgDn}},
    {73, {Action::Leave, kExitPgUp}},
    {72, {Action::Leave, kExitUp}},
    {80, {Action::Leave, kExitDown}},
}};

// The key must not be empty. A first byte of zero marks an extended key, whose scan code is the
// second byte.
Key Classify(const Bytes& key) {
  const int first = static_cast<unsigned char>(key[0]);
  if (first != 0) return {Action::Code, first};
  if (key.size() >= 2)
    for (const ScanRow& row : kScanTable)
      if (row.scan == static_cast<unsigned char>(key[1])) return row.key;
  return {Action::Code, kRefused};
}

struct Field {
  int row;
  int column;
  int maxLength;
  Bytes text;
  // From 0 to text.size(); at text.size() a typed character is appended.
  std::size_t position;
  bool firstKey = true;
};

int Length(const Field& f) { return static_cast<int>(f.text.size()); }

void ShowShape(Console& con, bool insert) {
  if (insert) {
    con.SetCursor(true, 11, 13);
  } else {
    con.SetCursor(true, 0, 13);
  }
}

void WriteWhole(Console& con, const Field& f) {
  // The padding wipes characters left over from a longer text: 3 characters in a field of 8 get 5
  // blanks. The max stops a negative count from turning into a huge size.
  con.WriteText(f.text + Bytes(static_cast<std::size_t>(std::max(f.maxLength - Length(f), 0)), ' '));
}

// A field ending in column 80 puts the end-of-text cursor one past the row; it stays on it.
void CursorAt(Console& con, const Field& f, std::size_t position) {
  con.MoveCursor(f.row, std::min(f.column + static_cast<int>(position), console::Screen::kCols));
}

void Redraw(Console& con, Field& f) {
  con.SetColors(0, 7);
  con.SetCursor(false);
  con.MoveCursor(f.row, f.column);
  WriteWhole(con, f);
  CursorAt(con, f, f.position);
  con.SetCursor(true);
  // Any key handled without leaving ends the first-key state, even one that only beeped.
  f.firstKey = false;
}

void Leave(Console& con, const Field& f) {
  con.SetColors(7, 0);
  con.SetCursor(false);
  con.MoveCursor(f.row, f.column);
  WriteWhole(con, f);
  con.MoveCursor(f.row, f.column);
}

void Type(Ui& ui, Field& f, char c) {
  Console& con = ui.con;
  // A character typed as the first key replaces the whole old text instead of being added to it.
  if (f.firstKey) {
    con.MoveCursor(f.row, f.column);
    con.SetColors(7, 0);
    con.WriteText(Bytes(f.text.size(), ' '));
    con.MoveCursor(f.row, f.column);
    f.text.clear();
    f.position = 0;
  }
  const bool room = Length(f) < f.maxLength;
  // Inserting and appending lengthen the text and need room; overwriting does not. With "ABC" in a
  // field of 3 and the position at 1, X beeps in insert mode and otherwise gives "AXC".
  if (ui.InsertMode || f.position == f.text.size()) {
    if (!room) {
      con.Beep();
      return;
    }
    f.text.insert(f.position, 1, c);
  } else {
    f.text[f.position] = c;
  }
  ++f.position;
}

// Acts on one character code; returns the exit code when the key leaves the field.
std::optional<int> Act(Ui& ui, Field& f, int code, const Bytes& original) {
  Console& con = ui.con;
  switch (code) {
    case kEnter:
      return kExitEnter;
    case kEscape:
      // Esc undoes the edits but reports the same code as Enter, so a form moves on to its next
      // field.
      f.text = original;
      return kExitEnter;
    case kQuote:
      con.Beep();
      return std::nullopt;
    default:
      break;
  }
  // Code 127 lies above 32 yet is an editing key, so it is excluded here; codes from 128 up are
  // typed as characters.
  if (code >= 32 && code != kCtrlBackspace) {
    Type(ui, f, static_cast<char>(code));
    return std::nullopt;
  }
  // The editing keys all start from the field's beginning when they come first.
  const bool editing = code == kTab || code == kLeft || code == kRight || code == kDelete ||
                       code == kBackspace || code == kCtrlBackspace || code == kInsert;
  if (editing && f.firstKey) f.position = 0;
  switch (code) {
    case kLeft:
      if (f.position > 0) {
        --f.position;
      } else {
        con.Beep();
      }
      break;
    case kRight:
      if (f.position < f.text.size()) {
        ++f.position;
      } else {
        con.Beep();
      }
      break;
    case kDelete:
      if (f.position < f.text.size()) {
        f.text.erase(f.position, 1);
      } else {
        con.Beep();
      }
      break;
    case kBackspace:
    case kCtrlBackspace:
      if (f.position > 0) f.text.erase(--f.position, 1);
      break;
    case kInsert:
      ui.InsertMode = !ui.InsertMode;
      ShowShape(con, ui.InsertMode);
      break;
    default:  // Tab, other control codes and unknown extended keys
      con.Beep();
      break;
  }
  return std::nullopt;
}

// No clock is kept while a field is edited: the wait sleeps until a key comes.
Bytes NextKey(Console& con) {
  for (;;) {
    Bytes key = con.WaitKey(60000);
    // An empty result means no key came, and Classify could not read its first byte.
    if (!key.empty()) return key;
  }
}

}  // namespace

int EditField(Ui& ui, Bytes& text, int maxLength) {
  Console& con = ui.con;
  Field f{con.CursorRow(), con.CursorColumn(), maxLength, text, text.size()};
  ShowShape(con, ui.InsertMode);
  con.SetColors(0, 7);
  WriteWhole(con, f);
  con.MoveCursor(f.row, f.column);

  for (;;) {
    const Bytes typed = NextKey(con);
    // A character the files cannot hold is refused with the bell, as the double quote is, and
    // before it counts as a key at all: the field stays exactly as it was, an old text still
    // replaced by the first character typed that the files can hold.
    if (typed == console::keys::kUnheldCharacter) {
      con.Beep();
      continue;
    }
    const Key key = Classify(typed);
    std::optional<int> exit;
    switch (key.action) {
      case Action::Leave:
        exit = key.value;
        break;
      case Action::Home:
        f.position = 0;
        break;
      case Action::End:
        f.position = f.text.size();
        break;
      case Action::Code:
        exit = Act(ui, f, key.value, text);
        break;
    }
    if (exit) {
      Leave(con, f);
      text = f.text;
      return *exit;
    }
    Redraw(con, f);
  }
}

namespace {

// In the PC character set the codes 18, 19, 1B and 1A (hex) are the up, down, left and right
// arrows.
const Bytes kHelpRow21 = Bytes("<") + '\x18' + "> Previous      <" + '\x19' +
                         "> or <Enter> Next      <Home> Left end      <End> Right end";
const Bytes kHelpRow22 = Bytes("<PgUp> Top     <PgDn> Bot     <Ins>, <Del>, <") + '\x1b' + ">, <" +
                         '\x1a' + ">, and <" + '\x11' + "-> function normally";

}  // namespace

void ShowEditorHelp(Console& con) {
  ClearRows(con, kMessageTop, kMessageBottom, 1, 79);
  WriteAt(con, 21, 1, kHelpRow21);
  WriteAt(con, 22, 1, kHelpRow22);
}

}  // namespace kit
