// The pitcher program's heavy operations: selecting a pitcher whose file holds 32767 records
// (open, index, sort) and adding one game to it (append, flush, re-sort), each beside the time
// of one plain read of the same file; print-all of six files of 1000 records to a file; and the
// peak memory with 32767 records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "console/console.h"
#include "console/headless.h"
#include "season/pitcher_record.h"
#include "pitcher/pitcher_state.h"
#include "pitcher/screens.h"

namespace {

using bench_support::Folder;
using bench_support::ReadSeconds;
using bench_support::ReadWhole;
namespace fs = std::filesystem;
namespace keys = console::keys;

// Game numbers 1 to 99 over and over, so that the sort meets many equal keys, as a season does.
std::string PitcherFileBytes(int records) {
  pitcher::PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  return bench_support::RecordsFile(r, records, [](pitcher::PitcherGameRecord& game, int n) {
    game.Set(pitcher::GameNumber, std::to_string(n % 99 + 1));
    game.Set(pitcher::PitcherName, "Pitcher " + std::to_string(n % 7));
    game.Set(pitcher::InningsPitched, "1");
    game.Set(pitcher::TotalInnings, std::to_string(n % 999));
  });
}

// A console and the program state over a folder holding the pitcher files.
struct Program {
  // Every printout goes to the file, as with the printer set to a path.
  explicit Program(const std::string& printerFile = "/dev/null") : printer(printerFile) {
    con = std::make_unique<console::Console>(backend, printer, folder.path);
    state = std::make_unique<pitcher::PitcherState>(*con);
  }
  std::string PitcherPath(int p) const { return folder.File(pitcher::PitcherFileName(p)); }
  Folder folder{"dral-pitcher-bench-"};
  console::HeadlessBackend backend;
  bench_support::CountingPrinter printer;
  std::unique_ptr<console::Console> con;
  std::unique_ptr<pitcher::PitcherState> state;
};

// Runs first, before the other figures raise the process's peak: select, browse a few records
// and print all with a full file.
void BM_PeakMemoryFullFile(benchmark::State& state) {
  bench_support::PeakMemory(state, [] {
    Program p;
    p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords));
    pitcher::OpenPitcherFile(*p.state, 1);
    p.backend.Type(keys::kEnter);
    for (int i = 0; i < 3; ++i) p.backend.Type(keys::kPgDn);
    p.backend.Type(keys::kEsc);
    pitcher::ViewPitchingStats(*p.state);
    p.backend.Type(keys::kEnter);
    p.backend.Pause(kit::kMaxRecords + 10);
    p.backend.Type("k");
    pitcher::PrintAllPitchingStats(*p.state);
    benchmark::DoNotOptimize(p.state->RecordCount());
  });
}
BENCHMARK(BM_PeakMemoryFullFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadWholeFile(benchmark::State& state) {
  Program p;
  p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(p.PitcherPath(1)));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

void BM_SelectPitcher(benchmark::State& state) {
  Program p;
  p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords));
  bench_support::Timed(state, ReadSeconds({p.PitcherPath(1)}), [] {},
                       [&] { pitcher::OpenPitcherFile(*p.state, 1); });
  state.counters["records"] = p.state->RecordCount();
}
BENCHMARK(BM_SelectPitcher)->UseManualTime()->Unit(benchmark::kMillisecond);

// One record short of full, so that the add fits.
void BM_AddOneGame(benchmark::State& state) {
  Program p;
  p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords - 1));
  const double read = ReadSeconds({p.PitcherPath(1)});
  pitcher::OpenPitcherFile(*p.state, 1);
  const kit::RecordFile indexed = *p.state->file;
  const auto length = fs::file_size(p.PitcherPath(1));
  bench_support::Timed(state, read,
                       [&] {
                         fs::resize_file(p.PitcherPath(1), length);
                         *p.state->file = indexed;
                         p.backend.TypeText("5");
                         for (int field = 0; field < pitcher::kFormFieldCount; ++field)
                           p.backend.Type(keys::kEnter);
                         p.backend.Type("Y");
                       },
                       [&] { pitcher::AddPitchingStats(*p.state); });
}
BENCHMARK(BM_AddOneGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrintAllSixFiles(benchmark::State& state) {
  constexpr int kPerFile = 1000;
  Folder out("dral-pitcher-bench-");
  Program p(out.File("printout.txt"));
  std::vector<std::string> paths;
  for (int n = 1; n <= pitcher::kPitcherCount; ++n) {
    p.folder.Write(pitcher::PitcherFileName(n), PitcherFileBytes(kPerFile));
    paths.push_back(p.PitcherPath(n));
  }
  bench_support::Timed(state, ReadSeconds(paths),
                       [&] {
                         p.backend.Type(keys::kEnter);
                         // nothing waiting at any poll
                         p.backend.Pause(pitcher::kPitcherCount * kPerFile + 10);
                         p.backend.Type("k");
                         p.printer.bytes = 0;
                       },
                       [&] { pitcher::PrintAllPitchingStats(*p.state); });
  state.counters["printed_bytes"] = static_cast<double>(p.printer.bytes);
}
BENCHMARK(BM_PrintAllSixFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
