// Start-up indexing of the game file beside one plain read of the same file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "season/game_record.h"
#include "team/game_state.h"

namespace {

// A temporary folder holding one generated game file; the destructor removes the folder with
// everything in it.
struct GameFolder {
  explicit GameFolder(int records, bool randomKeys) {
    // mkdtemp fills in the X's in place, so the name has to be a writable array.
    char name[] = "/tmp/dral-bench-XXXXXX";
    path = mkdtemp(name);
    // The fixed seed gives every run the same key sequence, so timings stay comparable.
    std::mt19937 random(1);
    std::string file;
    file.reserve(static_cast<std::size_t>(records) * team::kGameRecordLength);
    for (int n = 1; n <= records; ++n) {
      team::GameRecord r;
      r.ClearFields();
      // Random keys fall in 0 to 99999 and may repeat; otherwise record 3 gets key "3".
      r.Set(team::KeyName, std::to_string(randomKeys ? random() % 100000 : n));
      r.bytes[129] = ' ';
      file += r.bytes;
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // benchmark opens it.
    std::ofstream(path + "/DralGame.DAT", std::ios::binary) << file;
  }
  ~GameFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

void IndexGameFile(benchmark::State& state) {
  GameFolder folder(static_cast<int>(state.range(0)), state.range(1) != 0);
  console::HeadlessBackend backend;
  console::CapturedPrinter printer;
  for (auto _ : state) {
    // Console and state are built afresh for each pass, so their construction counts in the time;
    // writing the folder does not.
    console::Console con(backend, printer, folder.path);
    team::GameState game(con);
    team::IndexGameFile(game);
    benchmark::DoNotOptimize(game.RecordCount());
  }
  state.SetLabel(state.range(1) ? "random keys" : "keys 1, 2, 3, ...");
}

void PlainRead(benchmark::State& state) {
  GameFolder folder(static_cast<int>(state.range(0)), false);
  // Allocated once outside the loop, so that only open, read and close are timed.
  std::string buffer(static_cast<std::size_t>(state.range(0)) * team::kGameRecordLength, '\0');
  for (auto _ : state) {
    const int fd = open((folder.path + "/DralGame.DAT").c_str(), O_RDONLY);
    benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
    close(fd);
  }
}

// Six runs: each record count with keys in order (0), then random (1).
BENCHMARK(IndexGameFile)->ArgsProduct({{500, 5000, 32767}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRead)->Arg(500)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
