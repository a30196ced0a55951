// What the terminal receives, and what a frame costs, for the changes a screen makes most:
// one field of a form reversed while it is edited, the header clock, and an unchanged frame
// (every key poll presents one).
#include <benchmark/benchmark.h>
#include <unistd.h>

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

// The header clock moves on by one second.
void BM_ClockTick(benchmark::State& state) {
  CountedTerminal terminal("xterm-256color");
  Screen screen;
  DrawForm(screen);
  terminal.renderer().Present(screen);
  long long bytes = 0, ticks = 0;
  for (auto _ : state) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", (ticks / 3600) % 24,
                  (ticks / 60) % 60, ticks % 60);
    screen.Move(2, 68);
    screen.WriteText(clock);
    const long long before = terminal.Sent();
    terminal.renderer().Present(screen);
    bytes += terminal.Sent() - before;
    if (++ticks % 4096 == 0) {
      state.PauseTiming();
      terminal.Rewind();
      state.ResumeTiming();
    }
  }
  state.counters["bytes_per_change"] = benchmark::Counter(static_cast<double>(bytes) / ticks);
}
BENCHMARK(BM_ClockTick);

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
