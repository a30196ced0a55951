// The team program's heavy operations on a game file of 32766 records, each beside the time of
// one plain read of the same file; and the peak memory with 32767 records.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_support.h"
#include "console/console.h"
#include "console/headless.h"
#include "console/printer_command.h"
#include "console/printer_path.h"
#include "season/game_record.h"
#include "team/game_state.h"
#include "team/screens.h"
#include "season/team_totals.h"

namespace {

using bench_support::BestSeconds;
using bench_support::Folder;
using bench_support::ReadSeconds;
using bench_support::ReadWhole;
using bench_support::TimeIteration;
using bench_support::Timed;
namespace fs = std::filesystem;
namespace keys = console::keys;

constexpr int kRecords = 32766;
const std::string kZeroTotals = [] {
  std::string s;
  for (int i = 0; i < 18; ++i) s += "0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  return s;
}();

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
  std::string GameFilePath() const { return folder.File("DralGame.DAT"); }
  Folder folder{"dral-team-bench-"};
  console::HeadlessBackend backend;
  bench_support::CountingPrinter printer;
  std::unique_ptr<console::Console> con;
  std::unique_ptr<team::GameState> state;
};

// Runs first, before the other figures raise the process's peak.
void BM_PeakMemoryFullFile(benchmark::State& state) {
  bench_support::PeakMemory(state, [] {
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
  });
}
BENCHMARK(BM_PeakMemoryFullFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadWholeFile(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(p.GameFilePath()));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

void BM_StartUpIndexing(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  Timed(state, ReadSeconds({p.GameFilePath()}), [&] { p.con->CloseAll(); },
        [&] { team::IndexGameFile(*p.state); });
}
BENCHMARK(BM_StartUpIndexing)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PostOneGame(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  const double read = ReadSeconds({p.GameFilePath()});
  const kit::RecordFile indexed = p.state->file;
  const auto length = fs::file_size(p.GameFilePath());
  Timed(state, read,
        [&] {
          fs::resize_file(p.GameFilePath(), length);
          p.state->file = indexed;
          p.folder.Write("DralGame.seq", kZeroTotals);
          p.backend.TypeText("5");
          for (int field = 0; field < team::kFormFieldCount; ++field) p.backend.Type(keys::kEnter);
          p.backend.Type("Y");
        },
        [&] { team::AddGameRecord(*p.state); });
}
BENCHMARK(BM_PostOneGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BrowseOneStep(benchmark::State& state) {
  constexpr int kSteps = 100;
  Program p(GameFileBytes(kRecords, false));
  Timed(
      state, ReadSeconds({p.GameFilePath()}),
      [&] {
        for (int i = 0; i < kSteps; ++i) p.backend.Type(keys::kPgDn);
        p.backend.Type(keys::kEsc);
      },
      [&] { team::ViewGameRecords(*p.state); }, kSteps);
  state.SetLabel("per PgDn, over 100 steps");
}
BENCHMARK(BM_BrowseOneStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The game file written again with half its records marked, indexed, and the purge confirmed.
void MarkHalfAgain(Program& p, const std::string& games) {
  p.con->CloseAll();
  p.folder.Write("DralGame.DAT", games);
  team::IndexGameFile(*p.state);
  p.backend.Type(keys::kEnter);
  p.backend.Type("k");
}

void BM_PurgeHalfMarked(benchmark::State& state) {
  const std::string games = GameFileBytes(kRecords, true);
  Program p(games);
  Timed(state, ReadSeconds({p.GameFilePath()}), [&] { MarkHalfAgain(p, games); },
        [&] { team::DeleteMarkedRecords(*p.state); });
}
BENCHMARK(BM_PurgeHalfMarked)->UseManualTime()->Unit(benchmark::kMillisecond);

// Print-all's keys: Enter to start, no key waiting at any record's poll, then one to go on.
void PrintAllKeys(Program& p) {
  p.backend.Type(keys::kEnter);
  p.backend.Pause(kRecords + 10);
  p.backend.Type("k");
}

void BM_PrintAll(benchmark::State& state) {
  Program p(GameFileBytes(kRecords, false));
  Timed(state, ReadSeconds({p.GameFilePath()}),
        [&] {
          PrintAllKeys(p);
          p.printer.bytes = 0;
        },
        [&] { team::PrintAllGameRecords(*p.state); });
  state.counters["printed_bytes"] = static_cast<double>(p.printer.bytes);
}
BENCHMARK(BM_PrintAll)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  Folder out("dral-team-bench-");
  const std::string printout = out.File("printout.prn");
  console::PathPrinter port([&] { return printout; });
  Program p(GameFileBytes(kRecords, false), &port);
  p.backend.paceLikeATerminal = true;  // each record's poll lets the clock go on by 1 ms
  double total = 0, anchor = 0;
  std::string printed;
  for (auto _ : state) {
    fs::remove(printout);
    PrintAllKeys(p);
    total += TimeIteration(state, [&] { team::PrintAllGameRecords(*p.state); });
    if (printed.empty()) printed = ReadWhole(printout);
    anchor += BestSeconds([&] {
      benchmark::DoNotOptimize(ReadWhole(p.GameFilePath()));
      out.Write("anchor.prn", printed);
    }, 3);
  }
  state.counters["printed_bytes"] = static_cast<double>(printed.size());
  state.counters["x_anchor"] = total / anchor;
}
BENCHMARK(BM_PrintAllToFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// Print-all into a spooler that reads as fast as it can ("cat" into a file), beside the same
// anchor as the printer file.
void BM_PrintAllToPipe(benchmark::State& state) {
  Folder out("dral-team-bench-");
  const std::string printout = out.File("printout.prn");
  console::CommandPrinter port("cat > " + printout);
  Program p(GameFileBytes(kRecords, false), &port);
  p.backend.paceLikeATerminal = true;
  double total = 0, anchor = 0;
  std::string printed;
  for (auto _ : state) {
    p.backend.Type(keys::kEnter);
    p.backend.Pause(4 * kRecords);  // no key at any read of the keyboard while printing
    p.backend.Type("k");
    total += TimeIteration(state, [&] { team::PrintAllGameRecords(*p.state); });
    if (printed.empty()) printed = ReadWhole(printout);
    anchor += BestSeconds([&] {
      benchmark::DoNotOptimize(ReadWhole(p.GameFilePath()));
      out.Write("anchor.prn", printed);
    }, 3);
  }
  state.counters["printed_bytes"] = static_cast<double>(printed.size());
  state.counters["x_anchor"] = total / anchor;
}
BENCHMARK(BM_PrintAllToPipe)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    MarkHalfAgain(p, games);
    total += TimeIteration(state, [&] { team::DeleteMarkedRecords(*p.state); });
    p.folder.Write("anchor.DAT", games);
    anchor += BestSeconds([&] {
      benchmark::DoNotOptimize(ReadWhole(p.folder.File("anchor.DAT")));
      WriteFileSynced(p.folder.File("anchor.new"), kept);
      fs::rename(p.folder.File("anchor.new"), p.folder.File("anchor.kept"));
      kit::KeyIndex index(team::kGameKeyLength);
      kit::BuildKeyIndex(index, kept, team::kGameRecordLength, 0);
      benchmark::DoNotOptimize(index.Count());
    }, 3);
  }
  state.counters["x_anchor"] = total / anchor;
}
BENCHMARK(BM_PurgeBesideAnchor)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
