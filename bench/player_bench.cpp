// The player program's heavy operations on a position file of 32767 records (selecting it, one
// add, an edit of record 1 that recomputes every record after it), each beside the time of one
// plain read of the same file; Print all over twelve files of 1000 records; and the peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "player/game_totals.h"
#include "player/player_record.h"
#include "player/player_state.h"
#include "player/positions.h"
#include "player/screens.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace keys = console::keys;

// The printer as a file, as a user sends a printout to disk.
class FilePrinter : public console::PrinterPort {
 public:
  explicit FilePrinter(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
  void Send(const console::Bytes& b) override { out_.write(b.data(), static_cast<std::streamsize>(b.size())); }
  void EndJob() override { out_.flush(); }

 private:
  std::ofstream out_;
};

// Records with game numbers 1, 2, ...; only the first game has figures, so that the running
// totals fit however long the file is.
std::string PositionFileBytes(int records) {
  std::string file;
  file.reserve(static_cast<std::size_t>(records) * player::kPlayerRecordLength);
  player::PlayerRecord r;
  r.Clear(player::GameNumber, player::BattingAverage);
  r.Set(player::PlayerName, "Bench Player");
  r.Set(player::PositionPlayed, "Pitcher");
  for (int n = 1; n <= records; ++n) {
    r.Set(player::GameNumber, std::to_string(n));
    for (int f = player::GameAtBats; f <= player::PassedBalls; ++f) r.Set(f, n == 1 ? "2" : "0");
    player::UpdateTotals(r);
    file += r.bytes;
  }
  return file;
}

struct Folder {
  Folder() {
    std::random_device random;
    path = (fs::temp_directory_path() / ("dral-player-bench-" + std::to_string(random()))).string();
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string File(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The time of one plain read of the whole file, the yardstick every figure is given against.
double ReadSeconds(const std::string& path) {
  double best = 1e9;
  for (int i = 0; i < 15; ++i) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(ReadWhole(path));
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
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
    printer = std::make_unique<FilePrinter>(folder.File("printout.txt"));
    con = std::make_unique<console::Console>(backend, *printer, folder.path);
    state = std::make_unique<player::PlayerState>(*con);
    player::OpenPosition(*state, 1);
  }
  std::string FilePath() const { return folder.File(player::kPositions[0].fileName); }
  Folder folder;
  console::HeadlessBackend backend;
  std::unique_ptr<FilePrinter> printer;
  std::unique_ptr<console::Console> con;
  std::unique_ptr<player::PlayerState> state;
};

constexpr int kRecords = kit::kMaxRecords;

void Report(benchmark::State& state, double seconds, double readSeconds) {
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / readSeconds;
}

template <class Setup, class Work>
void Timed(benchmark::State& state, Program& p, Setup setup, Work work) {
  const double read = ReadSeconds(p.FilePath());
  double total = 0;
  for (auto _ : state) {
    setup();
    const auto t0 = Clock::now();
    work();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
  }
  Report(state, total, read);
}

void BM_ReadWholeFile(benchmark::State& state) {
  Program p(PositionFileBytes(kRecords));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(p.FilePath()));
}

void BM_SelectPosition(benchmark::State& state) {
  Program p(PositionFileBytes(kRecords));
  Timed(state, p, [] {}, [&] { player::OpenPosition(*p.state, 1); });
}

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

long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs first, before the other figures raise the process's peak.
void BM_PeakMemoryFullFile(benchmark::State& state) {
  const long before = MaxRssKb();
  for (auto _ : state) {
    Program p(PositionFileBytes(kRecords));
    p.backend.Type("E");
    for (int field = 1; field <= player::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
    for (int i = 0; i < 3; ++i) p.backend.Type(keys::kPgDn);
    p.backend.Type(keys::kEsc);
    player::ViewPlayerRecords(*p.state);
    benchmark::DoNotOptimize(p.state->RecordCount());
  }
  state.counters["maxrss_before_kb"] = static_cast<double>(before);
  state.counters["maxrss_after_kb"] = static_cast<double>(MaxRssKb());
}

}  // namespace

BENCHMARK(BM_PeakMemoryFullFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectPosition)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddOneGame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditFirstRecord)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintAllTwelveFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
