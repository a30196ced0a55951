// The pitcher program's heavy operations: selecting a pitcher whose file holds 32767 records
// (open, index, sort) and adding one game to it (append, flush, re-sort), each beside the time
// of one plain read of the same file; print-all of six files of 1000 records to a file; and the
// peak memory with 32767 records.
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
#include "pitcher/pitcher_record.h"
#include "pitcher/pitcher_state.h"
#include "pitcher/screens.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace keys = console::keys;

// Writes every printout to a file, as the printer set to a path does.
class FilePrinter : public console::PrinterPort {
 public:
  explicit FilePrinter(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
  void Send(const console::Bytes& b) override {
    out_.write(b.data(), static_cast<std::streamsize>(b.size()));
    bytes += b.size();
  }
  void EndJob() override { out_.flush(); }
  std::size_t bytes = 0;

 private:
  std::ofstream out_;
};

// Game numbers 1 to 99 over and over, so that the sort meets many equal keys, as a season does.
std::string PitcherFileBytes(int records) {
  std::string file;
  file.reserve(static_cast<std::size_t>(records) * pitcher::kPitcherRecordLength);
  pitcher::PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  for (int n = 1; n <= records; ++n) {
    r.Set(pitcher::GameNumber, std::to_string(n % 99 + 1));
    r.Set(pitcher::PitcherName, "Pitcher " + std::to_string(n % 7));
    r.Set(pitcher::InningsPitched, "1");
    r.Set(pitcher::TotalInnings, std::to_string(n % 999));
    file += r.bytes;
  }
  return file;
}

struct Folder {
  Folder() {
    std::random_device random;
    path = (fs::temp_directory_path() / ("dral-pitcher-bench-" + std::to_string(random()))).string();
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

// The best time of plain reads of the files, the yardstick every figure is given against.
double ReadSeconds(const std::vector<std::string>& paths) {
  double best = 1e9;
  for (int i = 0; i < 15; ++i) {
    const auto t0 = Clock::now();
    for (const std::string& p : paths) benchmark::DoNotOptimize(ReadWhole(p));
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
}

// A console and the program state over a folder holding the pitcher files.
struct Program {
  explicit Program(const std::string& printerFile = "/dev/null") : printer(printerFile) {
    con = std::make_unique<console::Console>(backend, printer, folder.path);
    state = std::make_unique<pitcher::PitcherState>(*con);
  }
  std::string PitcherPath(int p) const { return folder.File(pitcher::PitcherFileName(p)); }
  Folder folder;
  console::HeadlessBackend backend;
  FilePrinter printer;
  std::unique_ptr<console::Console> con;
  std::unique_ptr<pitcher::PitcherState> state;
};

void Report(benchmark::State& state, double seconds, double readSeconds) {
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / readSeconds;
}

template <class Work>
double Timed(benchmark::State& state, Work work) {
  const auto t0 = Clock::now();
  work();
  const double s = std::chrono::duration<double>(Clock::now() - t0).count();
  state.SetIterationTime(s);
  return s;
}

void BM_ReadWholeFile(benchmark::State& state) {
  Program p;
  p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(p.PitcherPath(1)));
}

void BM_SelectPitcher(benchmark::State& state) {
  Program p;
  p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords));
  const double read = ReadSeconds({p.PitcherPath(1)});
  double total = 0;
  for (auto _ : state) total += Timed(state, [&] { pitcher::OpenPitcherFile(*p.state, 1); });
  Report(state, total, read);
  state.counters["records"] = p.state->RecordCount();
}

// One record short of full, so that the add fits.
void BM_AddOneGame(benchmark::State& state) {
  Program p;
  p.folder.Write("Pitcher1.Ran", PitcherFileBytes(kit::kMaxRecords - 1));
  const double read = ReadSeconds({p.PitcherPath(1)});
  pitcher::OpenPitcherFile(*p.state, 1);
  const kit::RecordFile indexed = *p.state->file;
  const auto length = fs::file_size(p.PitcherPath(1));
  double total = 0;
  for (auto _ : state) {
    p.backend.TypeText("5");
    for (int field = 0; field < pitcher::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
    p.backend.Type("Y");
    total += Timed(state, [&] { pitcher::AddPitchingStats(*p.state); });
    fs::resize_file(p.PitcherPath(1), length);
    *p.state->file = indexed;
  }
  Report(state, total, read);
}

void BM_PrintAllSixFiles(benchmark::State& state) {
  constexpr int kPerFile = 1000;
  Folder out;
  Program p(out.File("printout.txt"));
  std::vector<std::string> paths;
  for (int n = 1; n <= pitcher::kPitcherCount; ++n) {
    p.folder.Write(pitcher::PitcherFileName(n), PitcherFileBytes(kPerFile));
    paths.push_back(p.PitcherPath(n));
  }
  const double read = ReadSeconds(paths);
  double total = 0;
  for (auto _ : state) {
    p.backend.Type(keys::kEnter);
    p.backend.Pause(pitcher::kPitcherCount * kPerFile + 10);  // nothing waiting at any poll
    p.backend.Type("k");
    p.printer.bytes = 0;
    total += Timed(state, [&] { pitcher::PrintAllPitchingStats(*p.state); });
  }
  Report(state, total, read);
  state.counters["printed_bytes"] = static_cast<double>(p.printer.bytes);
}

long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs first, before the other figures raise the process's peak: select, browse a few records
// and print all with a full file.
void BM_PeakMemoryFullFile(benchmark::State& state) {
  const long before = MaxRssKb();
  for (auto _ : state) {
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
  }
  state.counters["maxrss_before_kb"] = static_cast<double>(before);
  state.counters["maxrss_after_kb"] = static_cast<double>(MaxRssKb());
}

}  // namespace

BENCHMARK(BM_PeakMemoryFullFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectPitcher)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddOneGame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintAllSixFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
