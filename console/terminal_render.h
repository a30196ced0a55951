#pragma once
// Shows the screen model on a curses terminal: only the cells that changed since the last
// frame are handed to curses, glyphs are chosen when a row is sent, the cursor shape goes out
// as the terminal's own sequence. Knows nothing of keys or signals.
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen.h"

struct screen;  // curses' SCREEN

namespace console {

// What one frame shows: the cells and the cursor.
struct ScreenImage {
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> cells{};
  int row = 1, col = 1;
  bool cursorVisible = true;
  CursorShape cursorShape{};
  static ScreenImage Of(const Screen& screen);
  bool operator==(const ScreenImage&) const = default;
};

// The terminal's cursor-shape sequences, empty when it has none.
struct CursorShapeCodes {
  std::string block, underline, reset;
};
// termType: the terminal's name; setShape: its terminfo Ss string (nullptr when absent);
// insideTmux: running in a tmux pane, which knows the sequences whatever its TERM says.
CursorShapeCodes CursorShapeCodesFor(std::string_view termType, const char* setShape,
                                     bool insideTmux);

inline constexpr const char* kEnlargeMessage = "Please enlarge the terminal to 80 x 25";

class CursesRenderer {
 public:
  // out: where the terminal's bytes go; in: the terminal's input (curses sets its modes but
  // never reads it); termType nullptr: $TERM. utf8: glyphs as Unicode, else ASCII stand-ins.
  // Throws std::runtime_error when curses cannot drive the terminal.
  CursesRenderer(FILE* out, FILE* in, const char* termType, bool utf8);
  ~CursesRenderer();
  CursesRenderer(const CursesRenderer&) = delete;
  CursesRenderer& operator=(const CursesRenderer&) = delete;

  void Present(const Screen& screen);
  // The terminal has a new size: the screen again, or the request to enlarge it.
  void Resize(int rows, int cols);
  // Gives the terminal back as it was before (before an exec, a stop, the end).
  void Suspend();
  // Takes the terminal again after Suspend or after the shell had it, and draws everything.
  void Resume();
  bool Suspended() const { return suspended_; }
  bool TooSmall() const { return tooSmall_; }
  bool HasSize(int rows, int cols) const { return rows == rows_ && cols == cols_; }
  // Bytes that give the terminal back, for a signal handler that cannot call curses.
  std::string EmergencyRestore() const;
  // Straight to the terminal, after whatever curses has sent.
  void WriteRaw(std::string_view bytes);
  const std::string& TermName() const { return termName_; }

 private:
  void Setup();
  void PutCells(int row, int first, int last);
  void Redraw();
  void ShowEnlargeMessage();
  void SendCursorShape(bool force);
  short PairFor(short fg, short bg);
  void CellLook(const Cell& cell, unsigned& attributes, short& pair);

  FILE* out_;
  FILE* in_;
  screen* screen_ = nullptr;
  bool utf8_;
  std::string termName_;
  CursorShapeCodes shapeCodes_;
  bool defaultColours_ = false;  // 7 on 0 is curses' default pair
  bool drawn_ = false;  // last_ is on the terminal
  bool suspended_ = false;
  bool tooSmall_ = false;
  int rows_ = 0, cols_ = 0;
  ScreenImage last_;
  int shownVisibility_ = -1;
  int shownShape_ = -1;  // 0 block, 1 underline
  std::map<std::pair<short, short>, short> pairs_;
};

}  // namespace console
