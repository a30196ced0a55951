// dralstat over a full season: 32767 records in the game file, in one position file and in one
// pitcher file. export all (CSV and JSON), report and check, each beside the time of one plain
// read of those three files (the counter x_read).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pitcher/pitcher_record.h"
#include "player/game_totals.h"
#include "player/player_record.h"
#include "stats/cli.h"
#include "team/game_record.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kRecords = 32767;

// Only the first game of each file has figures, so that the running totals fit however long
// the file is.
std::string GameFile() {
  std::string file;
  team::GameRecord r;
  r.ClearFields();
  for (int n = 1; n <= kRecords; ++n) {
    r.Set(team::KeyName, std::to_string(n));
    r.Set(team::OpponentName, "Bench Opponent");
    for (int f = team::OurScore; f <= team::WildPitches; ++f) r.Set(f, std::to_string(n % 7));
    file += r.bytes;
  }
  return file;
}

std::string PositionFile() {
  std::string file;
  player::PlayerRecord r;
  r.Clear(player::GameNumber, player::BattingAverage);
  r.Set(player::PlayerName, "Bench Player");
  for (int n = 1; n <= kRecords; ++n) {
    r.Set(player::GameNumber, std::to_string(n % 1000));
    for (int f = player::GameAtBats; f <= player::PassedBalls; ++f) r.Set(f, n == 1 ? "2" : "0");
    player::UpdateTotals(r);
    file += r.bytes;
  }
  return file;
}

std::string PitcherFile() {
  std::string file;
  pitcher::PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  r.Set(pitcher::PitcherName, "Bench Pitcher");
  for (int n = 1; n <= kRecords; ++n) {
    r.Set(pitcher::GameNumber, std::to_string(n % 100));
    for (int f = pitcher::InningsPitched; f <= pitcher::WildPitches; ++f) r.Set(f, n == 1 ? "3" : "0");
    pitcher::AddGameToTotals(r);
    file += r.bytes;
  }
  return file;
}

struct Season {
  Season() {
    path = (fs::temp_directory_path() / ("dral-stats-bench-" + std::to_string(getpid()))).string();
    fs::create_directories(path + "/data");
    Write("DralGame.DAT", GameFile());
    Write("Catcher.Ran", PositionFile());
    Write("Pitcher1.Ran", PitcherFile());
    Write("DralPtch.seq", "\"Bench\",\"\",\"\",\"\",\"\",\"\"\r\n");
  }
  ~Season() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path + "/data/" + name, std::ios::binary) << bytes;
  }
  std::string Data() const { return path + "/data"; }
  std::string path;
};

const Season& TheSeason() {
  static const Season season;
  return season;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

double ReadSeconds() {
  const Season& season = TheSeason();
  const auto t0 = Clock::now();
  for (const char* name : {"DralGame.DAT", "Catcher.Ran", "Pitcher1.Ran"})
    benchmark::DoNotOptimize(ReadWhole(season.Data() + "/" + name));
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void Dralstat(std::vector<std::string> args) {
  args.insert(args.begin(), {"dralstat", "--dir", TheSeason().Data()});
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err);
  benchmark::DoNotOptimize(out.str().size());
}

void Timed(benchmark::State& state, const std::vector<std::string>& args) {
  double read = 0, total = 0;
  for (int i = 0; i < 5; ++i) read += ReadSeconds();
  read /= 5;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Dralstat(args);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    total += s;
  }
  state.counters["x_read"] = total / static_cast<double>(state.iterations()) / read;
}

void BM_ReadThreeFiles(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadSeconds());
}

void BM_ExportAllCsv(benchmark::State& state) {
  Timed(state, {"export", "--output", TheSeason().path + "/csv", "all"});
}

void BM_ExportAllJson(benchmark::State& state) {
  Timed(state, {"export", "--format", "json", "--output", TheSeason().path + "/all.json", "all"});
}

void BM_Report(benchmark::State& state) { Timed(state, {"report"}); }

void BM_Check(benchmark::State& state) { Timed(state, {"check"}); }

}  // namespace

BENCHMARK(BM_ReadThreeFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllCsv)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllJson)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
