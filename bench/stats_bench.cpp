// dralstat over a season at the files' limits: the game file, the twelve position files and the
// six pitcher files at 32766 records each, with the totals and the names. export all (CSV and
// JSON), report, html and check, each beside the anchor measured in the same run: one plain
// read of those files plus one write of the bytes the command wrote, to the same kind of place
// (a file put in place durably for --output, a plain file for standard output). The counter
// x_anchor is the command's time over the anchor's. The report's sections by player, the leaders,
// the game log and a box score, the players by name, the calendar and the import of a
// spreadsheet of every player record are measured the same way (the import against one read of the CSV
// it takes plus one durable write of the files it writes).
//
// `stats_bench --season-folder DIR` writes the season into DIR and exits, for measuring the
// real program from outside (peak memory with /usr/bin/time -v).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_season.h"
#include "bench_support.h"
#include "console/console.h"
#include "pitcher/pitcher_state.h"
#include "season/positions.h"
#include "dralstat/cli.h"
#include "team/game_state.h"

namespace {

using bench_season::WriteSeason;
namespace fs = std::filesystem;

struct Season {
  Season() { WriteSeason(Data()); }
  std::string Data() const { return root.File("data"); }
  std::vector<std::string> Paths() const { return bench_season::SeasonPaths(Data()); }
  bench_support::Folder root{"dral-stats-bench-"};
};

const Season& TheSeason() {
  static const Season season;
  return season;
}

// Where a command writes: a file named by --output (put in place durably), or standard output
// sent to a plain file.
enum class Destination { OutputFile, StandardOutput };

std::uintmax_t BytesUnder(const std::string& path) {
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return fs::file_size(path, ec);
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(path, ec))
    if (entry.is_regular_file()) total += entry.file_size();
  return total;
}

// The anchor: one read of every file of the season, and one write of `bytes` bytes to a new
// file, flushed to the disk when the command's output is.
double AnchorSeconds(std::uintmax_t bytes, Destination destination) {
  const std::vector<std::string> paths = TheSeason().Paths();
  const std::string output(static_cast<std::size_t>(bytes), 'x');
  const std::string target = TheSeason().root.File("anchor.out");
  return bench_support::BestSeconds([&] {
    for (const std::string& p : paths) benchmark::DoNotOptimize(bench_support::ReadWhole(p));
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t at = 0; at < output.size();) {
      const ssize_t n = write(fd, output.data() + at, output.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    if (destination == Destination::OutputFile) fsync(fd);
    close(fd);
  }, 5);
}

// The command once, its standard output sent to a plain file.
void Dralstat(const std::vector<std::string>& args, const std::string& stdoutFile) {
  std::vector<std::string> all{"dralstat", "--dir", TheSeason().Data()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<const char*> argv;
  for (const std::string& a : all) argv.push_back(a.c_str());
  std::ofstream out(stdoutFile, std::ios::binary | std::ios::trunc);
  std::ostringstream err;
  benchmark::DoNotOptimize(stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err));
}

// output: the path the command writes (its --output), or "" for standard output.
void Timed(benchmark::State& state, const std::vector<std::string>& args, const std::string& output) {
  const std::string stdoutFile = TheSeason().root.File("stdout.txt");
  Dralstat(args, stdoutFile);  // once untimed, for the size of what it writes
  const std::uintmax_t bytes = output.empty() ? BytesUnder(stdoutFile) : BytesUnder(output) + BytesUnder(stdoutFile);
  const double anchor = AnchorSeconds(bytes, output.empty() ? Destination::StandardOutput : Destination::OutputFile);
  bench_support::Timed(state, anchor, [] {}, [&] { Dralstat(args, stdoutFile); });
  state.counters["x_anchor"] = state.counters["x_read"];
  state.counters.erase("x_read");
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["anchor_ms"] = anchor * 1e3;
}

void BM_Anchor(benchmark::State& state) {
  std::uintmax_t bytes = 0;
  for (const std::string& p : TheSeason().Paths()) bytes += BytesUnder(p);
  for (auto _ : state) benchmark::DoNotOptimize(AnchorSeconds(0, Destination::StandardOutput));
  state.counters["files_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_ExportAllCsv(benchmark::State& state) {
  const std::string out = TheSeason().root.File("csv");
  Timed(state, {"export", "--output", out, "all"}, out);
}

void BM_ExportAllJson(benchmark::State& state) {
  const std::string out = TheSeason().root.File("all.json");
  Timed(state, {"export", "--format", "json", "--output", out, "all"}, out);
}

void BM_Report(benchmark::State& state) { Timed(state, {"report"}, ""); }

void BM_Html(benchmark::State& state) {
  const std::string out = TheSeason().root.File("season.html");
  Timed(state, {"html", "--output", out}, out);
}

void BM_Check(benchmark::State& state) { Timed(state, {"check"}, ""); }

void BM_ReportLeaders(benchmark::State& state) { Timed(state, {"report", "--leaders"}, ""); }
void BM_ReportGames(benchmark::State& state) { Timed(state, {"report", "--games"}, ""); }
void BM_ReportBoxScore(benchmark::State& state) { Timed(state, {"report", "--game", "7"}, ""); }
void BM_ExportPlayersByName(benchmark::State& state) { Timed(state, {"export", "players-by-name"}, ""); }

void BM_Schedule(benchmark::State& state) {
  const std::string out = TheSeason().root.File("next.ics");
  Timed(state, {"schedule", "--output", out}, out);
}

// Every player record of the season from the CSV export into an empty folder: the twelve
// position files, 393192 rows. (The season's games cannot be posted: their totals would not fit
// the season totals, so that an import refuses them as a post would.)
void BM_ImportPlayers(benchmark::State& state) {
  const std::string csv = TheSeason().root.File("players.csv");
  const std::string target = TheSeason().root.File("imported");
  Dralstat({"export", "--raw", "--output", csv, "players"}, TheSeason().root.File("stdout.txt"));
  auto empty = [&] {
    fs::remove_all(target);
    fs::create_directories(target);
  };
  auto import = [&] {
    const std::vector<std::string> all{"dralstat", "import", "--dir", target, "players", csv};
    std::vector<const char*> argv;
    for (const std::string& a : all) argv.push_back(a.c_str());
    std::ostringstream out, err;
    benchmark::DoNotOptimize(stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err));
  };
  empty();
  import();
  const std::uintmax_t bytes = BytesUnder(target);
  const std::string output(static_cast<std::size_t>(bytes), 'x');
  const std::string anchorFile = TheSeason().root.File("anchor.out");
  const double anchor = bench_support::BestSeconds([&] {
    benchmark::DoNotOptimize(bench_support::ReadWhole(csv));
    const int fd = open(anchorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t at = 0; at < output.size();) {
      const ssize_t n = write(fd, output.data() + at, output.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    fsync(fd);
    close(fd);
  }, 5);
  bench_support::Timed(state, anchor, empty, import);
  state.counters["x_anchor"] = state.counters["x_read"];
  state.counters.erase("x_read");
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["anchor_ms"] = anchor * 1e3;
}

}  // namespace

BENCHMARK(BM_Anchor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllCsv)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllJson)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Html)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportLeaders)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportGames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportBoxScore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPlayersByName)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schedule)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPlayers)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--season-folder") == 0) {
      WriteSeason(argv[i + 1]);
      return 0;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
