// What the terminal receives, and what a frame costs, for the changes a screen makes most:
// one field of a form reversed while it is edited, the header clock, and an unchanged frame
// (every key poll presents one).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <curses.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "console/screen.h"
#include "console/terminal_render.h"

namespace {

using console::CursesRenderer;
using console::Screen;

// A renderer writing into a temporary file whose growth is the byte count.
class CountedTerminal {
 public:
  explicit CountedTerminal(const char* termType) {
    std::setlocale(LC_ALL, "C.UTF-8");
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    renderer_ = std::make_unique<CursesRenderer>(out_, in_, termType, true);
    renderer_->Resize(Screen::kRows, Screen::kCols);
  }
  ~CountedTerminal() {
    renderer_.reset();
    std::fclose(out_);
    std::fclose(in_);
  }
  CursesRenderer& renderer() { return *renderer_; }
  long long Sent() const { return lseek(fileno(out_), 0, SEEK_END); }
  // Starts the count again (keeps the file small over many iterations).
  void Rewind() {
    if (ftruncate(fileno(out_), 0) == 0) lseek(fileno(out_), 0, SEEK_SET);
  }

 private:
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  std::unique_ptr<CursesRenderer> renderer_;
};

// A plain curses program on the same kind of terminal: the anchor the renderer is measured
// against. It draws in the terminal's default colours, a reversed cell as A_REVERSE, and
// leaves the cursor where the last change put it.
class PlainCurses {
 public:
  explicit PlainCurses(const char* termType) {
    std::setlocale(LC_ALL, "C.UTF-8");
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    screen_ = newterm(termType, out_, in_);
    set_term(screen_);
    resize_term(Screen::kRows, Screen::kCols);
    refresh();
  }
  ~PlainCurses() {
    set_term(screen_);
    endwin();
    delscreen(screen_);
    std::fclose(out_);
    std::fclose(in_);
  }
  // Bytes sent for writing text at (row, column), 1-based, reversed or not, then the cursor
  // left at (cursorRow, cursorColumn) or hidden (0).
  long long Change(int row, int column, const char* text, bool reversed, int cursorRow,
                   int cursorColumn) {
    set_term(screen_);
    const long long before = lseek(fileno(out_), 0, SEEK_END);
    attr_set(reversed ? A_REVERSE : A_NORMAL, 0, nullptr);
    mvaddstr(row - 1, column - 1, text);
    attr_set(A_NORMAL, 0, nullptr);
    if (cursorRow > 0) {
      move(cursorRow - 1, cursorColumn - 1);
    } else {
      leaveok(stdscr, TRUE);
      curs_set(0);
    }
    refresh();
    return lseek(fileno(out_), 0, SEEK_END) - before;
  }
  void Rewind() {
    if (ftruncate(fileno(out_), 0) == 0) lseek(fileno(out_), 0, SEEK_SET);
  }

 private:
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
};

// The main frame with a form's labels: what surrounds the edited field.
void DrawForm(Screen& screen) {
  screen.Clear();
  const std::string top = std::string(1, char(201)) + std::string(78, char(205)) + char(187);
  screen.Move(1, 1);
  screen.WriteText(top);
  for (int row = 2; row <= 19; ++row) {
    screen.Move(row, 1);
    screen.WriteText(std::string(1, char(186)));
    screen.Move(row, 80);
    screen.WriteText(std::string(1, char(186)));
  }
  screen.Move(20, 1);
  screen.WriteText(std::string(1, char(200)) + std::string(78, char(205)) + char(188));
  const char* labels[] = {"Opponent", "Date of game", "Our score", "Their score", "Innings"};
  int row = 5;
  for (const char* label : labels) {
    screen.Move(row, 5);
    screen.WriteText(label);
    screen.Move(row, 30);
    screen.WriteText(std::string(20, ' '));
    row += 2;
  }
}

// The field being edited turns to reverse video with the old text, then back to normal with
// the new text: the two frames of one field edit.
void BM_FieldEdit(benchmark::State& state, const char* termType) {
  CountedTerminal terminal(termType);
  Screen screen;
  DrawForm(screen);
  terminal.renderer().Present(screen);
  long long bytes = 0, changes = 0;
  bool reversed = false;
  for (auto _ : state) {
    reversed = !reversed;
    screen.SetColors(reversed ? 0 : 7, reversed ? 7 : 0);
    screen.Move(7, 30);
    screen.WriteText(reversed ? "Riverside Hawks     " : "Lakeview Comets     ");
    screen.SetColors(7, 0);
    screen.Move(7, 30 + (reversed ? 0 : 20));
    const long long before = terminal.Sent();
    terminal.renderer().Present(screen);
    bytes += terminal.Sent() - before;
    ++changes;
    if (changes % 4096 == 0) {
      state.PauseTiming();
      terminal.Rewind();
      state.ResumeTiming();
    }
  }
  state.counters["bytes_per_change"] = benchmark::Counter(static_cast<double>(bytes) / changes);
}
BENCHMARK_CAPTURE(BM_FieldEdit, xterm_256color, "xterm-256color");
BENCHMARK_CAPTURE(BM_FieldEdit, tmux_256color, "tmux-256color");
BENCHMARK_CAPTURE(BM_FieldEdit, linux_console, "linux");

// The header clock moves on by one second while a menu waits (cursor hidden), beside a plain
// curses program changing the same characters.
void BM_ClockTick(benchmark::State& state) {
  CountedTerminal terminal("xterm-256color");
  PlainCurses plain("xterm-256color");
  Screen screen;
  DrawForm(screen);
  screen.cursorVisible = false;
  terminal.renderer().Present(screen);
  long long bytes = 0, plainBytes = 0, ticks = 0;
  for (auto _ : state) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", (ticks / 3600) % 24,
                  (ticks / 60) % 60, ticks % 60);
    screen.Move(2, 68);
    screen.WriteText(clock);
    const long long before = terminal.Sent();
    terminal.renderer().Present(screen);
    bytes += terminal.Sent() - before;
    plainBytes += plain.Change(2, 68, clock, false, 0, 0);
    if (++ticks % 4096 == 0) {
      state.PauseTiming();
      terminal.Rewind();
      plain.Rewind();
      state.ResumeTiming();
    }
  }
  state.counters["bytes_per_tick"] = benchmark::Counter(static_cast<double>(bytes) / ticks);
  state.counters["plain_bytes"] = benchmark::Counter(static_cast<double>(plainBytes) / ticks);
  state.counters["x_plain"] = benchmark::Counter(static_cast<double>(bytes) / plainBytes);
}
BENCHMARK(BM_ClockTick);

// One character typed into a field being edited (reversed, cursor after it), beside a plain
// curses program making the same cell change.
void BM_TypedCharacter(benchmark::State& state) {
  CountedTerminal terminal("xterm-256color");
  PlainCurses plain("xterm-256color");
  Screen screen;
  DrawForm(screen);
  screen.SetColors(0, 7);
  screen.Move(7, 30);
  screen.WriteText(std::string(20, ' '));
  screen.Move(7, 30);
  terminal.renderer().Present(screen);
  plain.Change(7, 30, "                    ", true, 7, 30);
  long long bytes = 0, plainBytes = 0, typed = 0;
  for (auto _ : state) {
    const int at = static_cast<int>(typed % 20);
    const char text[2] = {static_cast<char>('a' + (typed / 20) % 26), '\0'};
    screen.Move(7, 30 + at);
    screen.WriteText(text);
    const long long before = terminal.Sent();
    terminal.renderer().Present(screen);
    bytes += terminal.Sent() - before;
    plainBytes += plain.Change(7, 30 + at, text, true, 7, 31 + at);
    if (++typed % 4096 == 0) {
      state.PauseTiming();
      terminal.Rewind();
      plain.Rewind();
      state.ResumeTiming();
    }
  }
  state.counters["bytes_per_key"] = benchmark::Counter(static_cast<double>(bytes) / typed);
  state.counters["plain_bytes"] = benchmark::Counter(static_cast<double>(plainBytes) / typed);
  state.counters["x_plain"] = benchmark::Counter(static_cast<double>(bytes) / plainBytes);
}
BENCHMARK(BM_TypedCharacter);

// A key poll with nothing new on the screen: must cost next to nothing and send nothing.
void BM_UnchangedFrame(benchmark::State& state) {
  CountedTerminal terminal("xterm-256color");
  Screen screen;
  DrawForm(screen);
  terminal.renderer().Present(screen);
  const long long before = terminal.Sent();
  for (auto _ : state) terminal.renderer().Present(screen);
  state.counters["bytes_sent"] = benchmark::Counter(static_cast<double>(terminal.Sent() - before));
}
BENCHMARK(BM_UnchangedFrame);

// Everything again, as after a resize or a return from the shell.
void BM_FullRedraw(benchmark::State& state) {
  CountedTerminal terminal("xterm-256color");
  Screen screen;
  DrawForm(screen);
  terminal.renderer().Present(screen);
  long long bytes = 0, redraws = 0;
  for (auto _ : state) {
    const long long before = terminal.Sent();
    terminal.renderer().Resize(Screen::kRows, Screen::kCols);
    bytes += terminal.Sent() - before;
    if (++redraws % 1024 == 0) {
      state.PauseTiming();
      terminal.Rewind();
      state.ResumeTiming();
    }
  }
  state.counters["bytes_per_redraw"] = benchmark::Counter(static_cast<double>(bytes) / redraws);
}
BENCHMARK(BM_FullRedraw);

}  // namespace

BENCHMARK_MAIN();
