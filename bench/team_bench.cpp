// The team program's heavy operations on a game file of 32766 records, each beside the time of
// one plain read of the same file; and the peak memory with 32767 records.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "console/printer_path.h"
#include "team/game_record.h"
#include "team/game_state.h"
#include "team/screens.h"
#include "team/team_totals.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace keys = console::keys;

constexpr int kRecords = 32766;
const std::string kZeroTotals = [] {
  std::string s;
  for (int i = 0; i < 18; ++i) s += "0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  return s;
}();

// Counts printer bytes instead of keeping them, so that memory stays the program's own.
class CountingPrinter : public console::PrinterPort {
 public:
  void Send(const console::Bytes& b) override { bytes += b.size(); }
  void EndJob() override {}
  std::size_t bytes = 0;
};

std::string GameFileBytes(int records, bool markHalf) {
  std::string file;
  file.reserve(static_cast<std::size_t>(records) * team::kGameRecordLength);
  for (int n = 1; n <= records; ++n) {
    team::GameRecord r;
    r.ClearFields();
    r.Set(team::KeyName, std::to_string(n));
    r.Set(team::OpponentName, "Opponent " + std::to_string(n % 97));
    r.Set(team::AtBats, "30");
    r.Set(team::Hits, "9");
    r.bytes[129] = markHalf && n % 2 == 0 ? '*' : ' ';
    file += r.bytes;
  }
  return file;
}

struct Folder {
  Folder() {
    std::random_device random;
    path = (fs::temp_directory_path() / ("dral-team-bench-" + std::to_string(random()))).string();
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
  }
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

// A console and the program state over a folder holding the game file and zero totals; the
// printer counts bytes unless another is given.
struct Program {
  explicit Program(const std::string& games, console::PrinterPort* port = nullptr) {
    folder.Write("DralGame.DAT", games);
    folder.Write("DralGame.seq", kZeroTotals);
    con = std::make_unique<console::Console>(backend, port ? *port : printer, folder.path);
    state = std::make_unique<team::GameState>(*con);
    team::IndexGameFile(*state);
  }
  std::string GameFilePath() const { return folder.path + "/DralGame.DAT"; }
  Folder folder;
  console::HeadlessBackend backend;
  CountingPrinter printer;
  std::unique_ptr<console::Console> con;
  std::unique_ptr<team::GameState> state;
};

void Report(benchmark::State& state, double seconds, double readSeconds) {
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / readSeconds;
}

void BM_ReadWholeFile(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(p.GameFilePath()));
}

void BM_StartUpIndexing(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  const double read = ReadSeconds(p.GameFilePath());
  double total = 0;
  for (auto _ : state) {
    p.con->CloseAll();
    const auto t0 = Clock::now();
    team::IndexGameFile(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
  }
  Report(state, total, read);
}

void BM_PostOneGame(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  const double read = ReadSeconds(p.GameFilePath());
  const kit::RecordFile indexed = p.state->file;
  const auto length = fs::file_size(p.GameFilePath());
  double total = 0;
  for (auto _ : state) {
    p.backend.TypeText("5");
    for (int field = 0; field < team::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
    p.backend.Type("Y");
    const auto t0 = Clock::now();
    team::AddGameRecord(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
    fs::resize_file(p.GameFilePath(), length);
    p.state->file = indexed;
    p.folder.Write("DralGame.seq", kZeroTotals);
  }
  Report(state, total, read);
}

void BM_BrowseOneStep(benchmark::State& state) {
  constexpr int kSteps = 100;
  Program p(GameFileBytes(kRecords, false));
  const double read = ReadSeconds(p.GameFilePath());
  double total = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) p.backend.Type(keys::kPgDn);
    p.backend.Type(keys::kEsc);
    const auto t0 = Clock::now();
    team::ViewGameRecords(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count() / kSteps;
    state.SetIterationTime(s);
    total += s;
  }
  Report(state, total, read);
  state.SetLabel("per PgDn, over 100 steps");
}

void BM_PurgeHalfMarked(benchmark::State& state) {
  const std::string games = GameFileBytes(kRecords, true);
  Program p(games);
  const double read = ReadSeconds(p.GameFilePath());
  double total = 0;
  for (auto _ : state) {
    p.con->CloseAll();
    p.folder.Write("DralGame.DAT", games);
    team::IndexGameFile(*p.state);
    p.backend.Type(keys::kEnter);
    p.backend.Type("k");
    const auto t0 = Clock::now();
    team::DeleteMarkedRecords(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
  }
  Report(state, total, read);
}

void BM_PrintAll(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  const double read = ReadSeconds(p.GameFilePath());
  double total = 0;
  for (auto _ : state) {
    p.backend.Type(keys::kEnter);
    p.backend.Pause(kRecords + 10);  // nothing waiting at any record's poll
    p.backend.Type("k");
    p.printer.bytes = 0;
    const auto t0 = Clock::now();
    team::PrintAllGameRecords(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
  }
  Report(state, total, read);
  state.counters["printed_bytes"] = static_cast<double>(p.printer.bytes);
}

// The time of one go at the anchor, the best of a few so that the machine's noise stays out.
template <class Op>
double BestSeconds(Op op, int tries = 5) {
  double best = 1e9;
  for (int i = 0; i < tries; ++i) {
    const auto t0 = Clock::now();
    op();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
}

void WriteFileSynced(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    std::abort();
  fsync(fd);
  close(fd);
}

// Print-all into a printer file, beside one read of the game file and one write of the same
// printout bytes.
void BM_PrintAllToFile(benchmark::State& state) {
  Folder out;
  const std::string printout = out.path + "/printout.prn";
  console::PathPrinter port([&] { return printout; });
  Program p(GameFileBytes(kRecords, false), &port);
  p.backend.paceLikeATerminal = true;  // each record's poll lets the clock go on by 1 ms
  double total = 0, anchor = 0;
  std::string printed;
  for (auto _ : state) {
    fs::remove(printout);
    p.backend.Type(keys::kEnter);
    p.backend.Pause(kRecords + 10);  // nothing waiting at any record's poll
    p.backend.Type("k");
    const auto t0 = Clock::now();
    team::PrintAllGameRecords(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
    if (printed.empty()) printed = ReadWhole(printout);
    anchor += BestSeconds([&] {
      benchmark::DoNotOptimize(ReadWhole(p.GameFilePath()));
      std::ofstream(out.path + "/anchor.prn", std::ios::binary | std::ios::trunc) << printed;
    }, 3);
  }
  state.counters["printed_bytes"] = static_cast<double>(printed.size());
  state.counters["x_anchor"] = total / anchor;
}

// The purge of half the records, beside one read of the file, one write of the kept records
// flushed to the disk and renamed into place, and the index built from them.
void BM_PurgeBesideAnchor(benchmark::State& state) {
  const std::string games = GameFileBytes(kRecords, true);
  Program p(games);
  std::string kept;
  for (std::size_t at = 0; at < games.size(); at += team::kGameRecordLength)
    if (games[at + 129] != '*') kept.append(games, at, team::kGameRecordLength);
  double total = 0, anchor = 0;
  for (auto _ : state) {
    p.con->CloseAll();
    p.folder.Write("DralGame.DAT", games);
    team::IndexGameFile(*p.state);
    p.backend.Type(keys::kEnter);
    p.backend.Type("k");
    const auto t0 = Clock::now();
    team::DeleteMarkedRecords(*p.state);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
    p.folder.Write("anchor.DAT", games);
    anchor += BestSeconds([&] {
      benchmark::DoNotOptimize(ReadWhole(p.folder.path + "/anchor.DAT"));
      WriteFileSynced(p.folder.path + "/anchor.new", kept);
      fs::rename(p.folder.path + "/anchor.new", p.folder.path + "/anchor.kept");
      kit::KeyIndex index(team::kGameKeyLength);
      kit::BuildKeyIndex(index, kept, team::kGameRecordLength, 0);
      benchmark::DoNotOptimize(index.Count());
    }, 3);
  }
  state.counters["x_anchor"] = total / anchor;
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
    Program p(GameFileBytes(kit::kMaxRecords, true));
    for (int i = 0; i < 3; ++i) p.backend.Type(keys::kPgDn);
    p.backend.Type(keys::kEsc);
    team::ViewGameRecords(*p.state);
    p.backend.Type(keys::kEnter);
    p.backend.Pause(kit::kMaxRecords + 10);
    p.backend.Type("k");
    team::PrintAllGameRecords(*p.state);
    p.backend.Type(keys::kEnter);
    p.backend.Type("k");
    team::DeleteMarkedRecords(*p.state);
    benchmark::DoNotOptimize(p.state->RecordCount());
  }
  state.counters["maxrss_before_kb"] = static_cast<double>(before);
  state.counters["maxrss_after_kb"] = static_cast<double>(MaxRssKb());
}

}  // namespace

BENCHMARK(BM_PeakMemoryFullFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpIndexing)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostOneGame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseOneStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PurgeHalfMarked)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintAll)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintAllToFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurgeBesideAnchor)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
