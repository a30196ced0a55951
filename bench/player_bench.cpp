// The player program's heavy operations on a position file of 32767 records (selecting it, one
// add, an edit of record 1 that recomputes every record after it), each beside the time of one
// plain read of the same file; Print all over twelve files of 1000 records; and the peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "console/console.h"
#include "console/headless.h"
#include "season/game_totals.h"
#include "season/player_record.h"
#include "player/player_state.h"
#include "season/positions.h"
#include "player/screens.h"

namespace {

using bench_support::CountingPrinter;
using bench_support::Folder;
using bench_support::ReadWhole;
namespace fs = std::filesystem;
namespace keys = console::keys;

// Records with game numbers 1, 2, ...; only the first game has figures, so that the running
// totals fit however long the file is.
std::string PositionFileBytes(int records) {
  player::PlayerRecord r;
  r.Clear(player::GameNumber, player::BattingAverage);
  r.Set(player::PlayerName, "Bench Player");
  r.Set(player::PositionPlayed, "Pitcher");
  return bench_support::RecordsFile(r, records, [](player::PlayerRecord& game, int n) {
    game.Set(player::GameNumber, std::to_string(n));
    for (int f = player::GameAtBats; f <= player::PassedBalls; ++f) game.Set(f, n == 1 ? "2" : "0");
    player::UpdateTotals(game);
  });
}

// A console and the program state over a folder holding the pitcher position's file, selected.
struct Program {
  explicit Program(const std::string& records, int otherRecords = -1) {
    folder.Write(player::kPositions[0].fileName, records);
    if (otherRecords >= 0) {
      const std::string other = PositionFileBytes(otherRecords);
      for (int p = 2; p <= player::kPositionCount; ++p)
        folder.Write(player::PositionNumbered(p).fileName, other);
    }
    printer = std::make_unique<CountingPrinter>(folder.File("printout.txt"));
    con = std::make_unique<console::Console>(backend, *printer, folder.path);
    state = std::make_unique<player::PlayerState>(*con);
    player::OpenPosition(*state, 1);
  }
  std::string FilePath() const { return folder.File(player::kPositions[0].fileName); }
  Folder folder{"dral-player-bench-"};
  console::HeadlessBackend backend;
  // The printer as a file, as a user sends a printout to disk.
  std::unique_ptr<CountingPrinter> printer;
  std::unique_ptr<console::Console> con;
  std::unique_ptr<player::PlayerState> state;
};

constexpr int kRecords = kit::kMaxRecords;

// Setup untimed, then the work timed, against one plain read of the position file.
template <class Setup, class Work>
void Timed(benchmark::State& state, Program& p, Setup setup, Work work) {
  bench_support::Timed(state, bench_support::ReadSeconds({p.FilePath()}), setup, work);
}

// Runs first, before the other figures raise the process's peak.
void BM_PeakMemoryFullFile(benchmark::State& state) {
  bench_support::PeakMemory(state, [] {
    Program p(PositionFileBytes(kRecords));
    p.backend.Type("E");
    for (int field = 1; field <= player::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
    for (int i = 0; i < 3; ++i) p.backend.Type(keys::kPgDn);
    p.backend.Type(keys::kEsc);
    player::ViewPlayerRecords(*p.state);
    benchmark::DoNotOptimize(p.state->RecordCount());
  });
}
BENCHMARK(BM_PeakMemoryFullFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadWholeFile(benchmark::State& state) {
  Program p(PositionFileBytes(kRecords));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(p.FilePath()));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

void BM_SelectPosition(benchmark::State& state) {
  Program p(PositionFileBytes(kRecords));
  Timed(state, p, [] {}, [&] { player::OpenPosition(*p.state, 1); });
}
BENCHMARK(BM_SelectPosition)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AddOneGame(benchmark::State& state) {
  // One record short of full, so that the add is taken.
  Program p(PositionFileBytes(kRecords - 1));
  const kit::RecordFile indexed = *p.state->file;
  const auto length = fs::file_size(p.FilePath());
  Timed(state, p,
        [&] {
          fs::resize_file(p.FilePath(), length);
          *p.state->file = indexed;
          p.backend.TypeText("5");
          for (int field = 0; field < player::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
          p.backend.Type("Y");
        },
        [&] { player::AddPlayerGame(*p.state); });
}
BENCHMARK(BM_AddOneGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditFirstRecord(benchmark::State& state) {
  Program p(PositionFileBytes(kRecords));
  Timed(state, p,
        [&] {
          // From the view on record 1: E, eleven fields, Enter to write, Esc out of the view.
          p.backend.Type("E");
          for (int field = 1; field < player::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
          p.backend.Type(keys::kEnter);
          p.backend.Type(keys::kEsc);
        },
        [&] { player::ViewPlayerRecords(*p.state); });
}
BENCHMARK(BM_EditFirstRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrintAllTwelveFiles(benchmark::State& state) {
  constexpr int kEach = 1000;
  Program p(PositionFileBytes(kEach), kEach);
  Timed(state, p,
        [&] {
          p.backend.Type(keys::kEnter);
          p.backend.Pause(12 * kEach + 10);  // nothing waiting at any record's poll
          p.backend.Type("k");
        },
        [&] { player::PrintAllPlayerGames(*p.state); });
  // The printout file grows by one printout per run; x_read is against one of the twelve files.
  state.counters["printed_bytes_per_run"] =
      static_cast<double>(fs::file_size(p.folder.File("printout.txt"))) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintAllTwelveFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
