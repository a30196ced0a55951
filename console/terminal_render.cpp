/*
 * Copies each frame into last_, finds per row which columns differ from the previous copy, and
 * hands those to curses as wide characters with attributes and a colour pair. Resize and Resume
 * end in Redraw, which paints last_ from scratch, so a frame given while the terminal is too small
 * is kept and appears once there is room. Curses acts on one current terminal, so screen_ is
 * selected before it is used. Cursor shapes go around curses, straight to the descriptor after its
 * output.
 */
#include "console/terminal_render.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "text/cp437.h"

namespace console {

namespace {

// The text palette's colours 0 to 7 as curses numbers them.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A terminfo string without its padding ("$<5>"): bytes a signal handler can write as they are.
std::string WithoutPadding(const char* cap) {
  std::string out;
  for (const char* p = cap; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        // The loop's own step then passes the '>': "\x1b[H$<5>\x1b[J" becomes "\x1b[H\x1b[J". A
        // "$<" without a closing '>' is copied as it stands.
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// An absent capability and one that is not a string both give "", so results can be joined
// untested. Asks curses' current terminal, which newterm or set_term must have chosen before.
std::string Capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return WithoutPadding(value);
}

}  // namespace

ScreenImage ScreenImage::Of(const Screen& screen) {
  ScreenImage image;
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kCols; ++c) image.cells[r - 1][c - 1] = screen.At(r, c);
  image.row = screen.Row();
  image.col = screen.Col();
  image.cursorVisible = screen.cursorVisible;
  image.cursorShape = screen.cursorShape;
  return image;
}

CursorShapeCodes CursorShapeCodesFor(std::string_view termType, const char* setShape,
                                     bool insideTmux) {
  // DECSCUSR: 2 steady block, 4 steady underline, 0 the user's own default.
  constexpr const char* kReset = "\x1b[0 q";
  if (setShape != nullptr && *setShape != '\0') {
    // tiparm reuses its buffer on the next call, so each result is copied into a string at once.
    // An Ss of "\x1b[%p1%d q" gives "\x1b[2 q" here.
    const std::string block = tiparm(setShape, 2);
    const std::string underline = tiparm(setShape, 4);
    return {block, underline, kReset};
  }
  if (StartsWith(termType, "linux")) return {"\x1b[?6c", "\x1b[?2c", "\x1b[?0c"};
  // These understand DECSCUSR although their terminfo entries do not say so.
  if (StartsWith(termType, "rxvt-unicode") ||
      (insideTmux && (StartsWith(termType, "screen") || StartsWith(termType, "tmux"))))
    return {"\x1b[2 q", "\x1b[4 q", kReset};
  return {};
}

CursesRenderer::CursesRenderer(FILE* out, FILE* in, const char* termType, bool utf8)
    : out_(out), in_(in), utf8_(utf8), last_(ScreenImage::Of(Screen())) {
  const char* name = termType ? termType : std::getenv("TERM");
  termName_ = name ? name : "";
  Setup();
}

CursesRenderer::~CursesRenderer() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  Suspend();
  delscreen(screen_);
}

void CursesRenderer::Setup() {
  screen_ = newterm(termName_.empty() ? nullptr : termName_.c_str(), out_, in_);
  if (screen_ == nullptr)
    throw std::runtime_error("cannot drive a terminal of type \"" + termName_ + "\"");
  set_term(screen_);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Keys are read elsewhere; curses must not hold back output while input is waiting.
  typeahead(-1);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    // Normal text (7 on 0) and the edited field (0 on 7) are drawn in the terminal's own
    // colours and their reverse, so that an update needs no colour changes around them.
    defaultColours_ = use_default_colors() == OK;
  }
  // Only the size is noted here; tooSmall_ is worked out in Resize, which has to be called before
  // the request to enlarge can appear.
  rows_ = LINES;
  cols_ = COLS;

  // Ctrl+S, Ctrl+Q, Ctrl+V, Ctrl+O reach the program as keys; Ctrl+C, Ctrl+Z, Ctrl+\ stay signals.
  const int fd = fileno(out_);
  termios modes;
  if (isatty(fd) && tcgetattr(fd, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    modes.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
    tcsetattr(fd, TCSANOW, &modes);
    // Makes these the modes curses returns to; otherwise reset_prog_mode in Resume would bring
    // back the ones from before the change.
    def_prog_mode();
  }
  const std::string setShape = Capability("Ss");
  shapeCodes_ = CursorShapeCodesFor(termName_, setShape.empty() ? nullptr : setShape.c_str(),
                                    std::getenv("TMUX") != nullptr);
}

std::string CursesRenderer::EmergencyRestore() const {
  set_term(screen_);
  std::string out = Capability("sgr0") + Capability("op") + Capability("cnorm") + shapeCodes_.reset;
  const std::string leave = Capability("rmcup");
  if (!leave.empty()) {
    out += leave;
  } else if (const std::string move = Capability("cup"); !move.empty()) {
    // With 25 lines this moves to row 24, column 0, so the shell goes on at the bottom. Bytes made
    // before a resize still name the old last line.
    out += WithoutPadding(tiparm(move.c_str(), LINES - 1, 0));
  }
  return out;
}

// Pairs are made on first use and kept. Numbers start at 1 because pair 0 is the terminal's
// default. With 64 COLOR_PAIRS, 63 combinations get a number; a further one is drawn with pair 0.
short CursesRenderer::PairFor(short fg, short bg) {
  const auto key = std::make_pair(fg, bg);
  if (auto it = pairs_.find(key); it != pairs_.end()) return it->second;
  const int next = static_cast<int>(pairs_.size()) + 1;
  if (next >= COLOR_PAIRS) return 0;
  init_pair(static_cast<short>(next), fg, bg);
  pairs_.emplace(key, static_cast<short>(next));
  return static_cast<short>(next);
}

void CursesRenderer::CellLook(const Cell& cell, unsigned& attributes, short& pair) {
  const bool bright = cell.fg >= 8;
  attributes = A_NORMAL;
  pair = 0;
  if (!has_colors()) {
    if (cell.bg != 0) attributes |= A_REVERSE;
    if (bright) attributes |= A_BOLD;
    return;
  }
  if (defaultColours_ && cell.fg == 7 && cell.bg == 0) return;
  if (defaultColours_ && cell.fg == 0 && cell.bg == 7) {
    attributes |= A_REVERSE;
    return;
  }
  // Foreground 14 on background 1: 14 & 7 is 6, which maps to COLOR_YELLOW (3); with 16 colours it
  // becomes 11, with fewer it stays 3 and turns bold. The background is masked without such a
  // step, so its bright bit is lost.
  short fg = kCursesColour[cell.fg & 7];
  if (bright) {
    if (COLORS >= 16) {
      fg = static_cast<short>(fg + 8);
    } else {
      attributes |= A_BOLD;
    }
  }
  pair = PairFor(fg, kCursesColour[cell.bg & 7]);
}

// Draws from last_, so the new frame must be stored there first. The arguments count from 0, and
// last is included.
void CursesRenderer::PutCells(int row, int first, int last) {
  std::array<cchar_t, Screen::kCols> run{};
  for (int c = first; c <= last; ++c) {
    const Cell& cell = last_.cells[row][c];
    unsigned attributes;
    short pair;
    CellLook(cell, attributes, pair);
    const wchar_t glyph[2] = {utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                                    : static_cast<wchar_t>(Cp437ToAscii(cell.ch)),
                              L'\0'};
    setcchar(&run[c - first], glyph, attributes, pair, nullptr);
  }
  // This call neither wraps nor advances the cursor, so the bottom right cell can be written
  // without a scroll.
  mvwadd_wchnstr(stdscr, row, first, run.data(), last - first + 1);
}

void CursesRenderer::SendCursorShape(bool force) {
  if (shapeCodes_.block.empty()) return;
  const int want = last_.cursorShape.IsUnderline() ? 1 : 0;
  // shownShape_ is -1 at the start and after Suspend; that matches neither shape, so the next call
  // sends one.
  if (!force && want == shownShape_) return;
  WriteRaw(want ? shapeCodes_.underline : shapeCodes_.block);
  shownShape_ = want;
}

void CursesRenderer::Present(const Screen& screen) {
  if (suspended_) return;
  set_term(screen_);
  ScreenImage image = ScreenImage::Of(screen);
  if (tooSmall_) {
    last_ = image;
    return;
  }
  if (drawn_ && image == last_) return;
  // The differences must be found before last_ is overwritten, since PutCells then reads the new
  // cells from it. Changes in columns 3 and 10 give one run from 3 to 10; an unchanged row gets
  // {-1, -1} and is skipped.
  std::array<std::pair<int, int>, Screen::kRows> changed;
  for (int r = 0; r < Screen::kRows; ++r) {
    int first = -1, last = -1;
    for (int c = 0; c < Screen::kCols; ++c) {
      if (drawn_ && image.cells[r][c] == last_.cells[r][c]) continue;
      if (first < 0) first = c;
      last = c;
    }
    changed[r] = {first, last};
  }
  last_ = image;
  for (int r = 0; r < Screen::kRows; ++r)
    if (changed[r].first >= 0) PutCells(r, changed[r].first, changed[r].second);
  const int visibility = last_.cursorVisible ? 1 : 0;
  const bool visibilityChanged = visibility != shownVisibility_;
  if (visibilityChanged) {
    curs_set(visibility);
    shownVisibility_ = visibility;
  }
  // A hidden cursor is left wherever the update ended: moving it would only cost bytes.
  leaveok(stdscr, last_.cursorVisible ? FALSE : TRUE);
  if (last_.cursorVisible) wmove(stdscr, last_.row - 1, last_.col - 1);
  wnoutrefresh(stdscr);
  doupdate();
  drawn_ = true;
  // Some terminals reset the shape when the cursor is shown again.
  SendCursorShape(visibilityChanged);
}

void CursesRenderer::Redraw() {
  werase(stdscr);
  if (tooSmall_) {
    ShowEnlargeMessage();
    return;
  }
  for (int r = 0; r < Screen::kRows; ++r) PutCells(r, 0, Screen::kCols - 1);
  shownVisibility_ = last_.cursorVisible ? 1 : 0;
  curs_set(shownVisibility_);
  wmove(stdscr, last_.row - 1, last_.col - 1);
  // Forces a full repaint: the terminal may no longer show what curses remembers, and cells
  // believed unchanged would be left out.
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  drawn_ = true;
  SendCursorShape(true);
}

void CursesRenderer::ShowEnlargeMessage() {
  const int length = static_cast<int>(std::strlen(kEnlargeMessage));
  const short pair = has_colors() && !defaultColours_ ? PairFor(COLOR_WHITE, COLOR_BLACK) : 0;
  wattr_set(stdscr, A_NORMAL, pair, nullptr);
  if (COLS >= length) {
    mvwaddstr(stdscr, LINES / 2, (COLS - length) / 2, kEnlargeMessage);
  } else {
    mvwaddstr(stdscr, 0, 0, kEnlargeMessage);  // wraps onto the rows below
  }
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
  curs_set(0);
  shownVisibility_ = 0;
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  drawn_ = false;
}

void CursesRenderer::Resize(int rows, int cols) {
  // The new size is not noted either, so HasSize still compares with the old one and shows that it
  // is yet to be applied.
  if (suspended_) return;
  set_term(screen_);
  resize_term(rows, cols);
  rows_ = rows;
  cols_ = cols;
  tooSmall_ = rows < Screen::kRows || cols < Screen::kCols;
  Redraw();
}

void CursesRenderer::Suspend() {
  if (suspended_) return;
  set_term(screen_);
  endwin();
  // endwin goes first, so that the shape reset follows the last of curses' own output.
  WriteRaw(shapeCodes_.reset);
  suspended_ = true;
  shownShape_ = -1;
  shownVisibility_ = -1;
}

void CursesRenderer::Resume() {
  set_term(screen_);
  // The shell may have had the terminal in between: its modes and contents are not ours.
  reset_prog_mode();
  suspended_ = false;
  Redraw();
}

void CursesRenderer::WriteRaw(std::string_view bytes) {
  const int fd = fileno(out_);
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the rest goes round again.
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a terminal that is gone takes nothing more
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace console
