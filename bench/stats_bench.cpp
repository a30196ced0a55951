// dralstat over a full season: 32767 records in the game file, in one position file and in one
// pitcher file. export all (CSV and JSON), report and check, each beside the time of one plain
// read of those three files (the counter x_read).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "pitcher/pitcher_record.h"
#include "player/game_totals.h"
#include "player/player_record.h"
#include "stats/cli.h"
#include "team/game_record.h"

namespace {

using bench_support::RecordsFile;

constexpr int kRecords = 32767;

// Only the first game of each file has figures, so that the running totals fit however long
// the file is.
std::string GameFile() {
  team::GameRecord r;
  r.ClearFields();
  r.Set(team::OpponentName, "Bench Opponent");
  return RecordsFile(r, kRecords, [](team::GameRecord& game, int n) {
    game.Set(team::KeyName, std::to_string(n));
    for (int f = team::OurScore; f <= team::WildPitches; ++f) game.Set(f, std::to_string(n % 7));
  });
}

std::string PositionFile() {
  player::PlayerRecord r;
  r.Clear(player::GameNumber, player::BattingAverage);
  r.Set(player::PlayerName, "Bench Player");
  return RecordsFile(r, kRecords, [](player::PlayerRecord& game, int n) {
    game.Set(player::GameNumber, std::to_string(n % 1000));
    for (int f = player::GameAtBats; f <= player::PassedBalls; ++f) game.Set(f, n == 1 ? "2" : "0");
    player::UpdateTotals(game);
  });
}

std::string PitcherFile() {
  pitcher::PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  r.Set(pitcher::PitcherName, "Bench Pitcher");
  return RecordsFile(r, kRecords, [](pitcher::PitcherGameRecord& game, int n) {
    game.Set(pitcher::GameNumber, std::to_string(n % 100));
    for (int f = pitcher::InningsPitched; f <= pitcher::WildPitches; ++f) game.Set(f, n == 1 ? "3" : "0");
    pitcher::AddGameToTotals(game);
  });
}

// The season's files in a data folder of the scratch folder, which the exports write beside.
struct Season {
  Season() {
    std::filesystem::create_directories(Data());
    Write("DralGame.DAT", GameFile());
    Write("Catcher.Ran", PositionFile());
    Write("Pitcher1.Ran", PitcherFile());
    Write("DralPtch.seq", "\"Bench\",\"\",\"\",\"\",\"\",\"\"\r\n");
  }
  void Write(const std::string& name, const std::string& bytes) const { root.Write("data/" + name, bytes); }
  std::string Data() const { return root.File("data"); }
  bench_support::Folder root{"dral-stats-bench-"};
};

const Season& TheSeason() {
  static const Season season;
  return season;
}

// One plain read of the three files.
double ReadSeconds() {
  const Season& season = TheSeason();
  return bench_support::SecondsOf([&] {
    for (const char* name : {"DralGame.DAT", "Catcher.Ran", "Pitcher1.Ran"})
      benchmark::DoNotOptimize(bench_support::ReadWhole(season.Data() + "/" + name));
  });
}

void Dralstat(std::vector<std::string> args) {
  args.insert(args.begin(), {"dralstat", "--dir", TheSeason().Data()});
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err);
  benchmark::DoNotOptimize(out.str().size());
}

// The command timed against the mean of a few reads of the three files.
void Timed(benchmark::State& state, const std::vector<std::string>& args) {
  double read = 0;
  for (int i = 0; i < 5; ++i) read += ReadSeconds();
  bench_support::Timed(state, read / 5, [] {}, [&] { Dralstat(args); });
}

void BM_ReadThreeFiles(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadSeconds());
}

void BM_ExportAllCsv(benchmark::State& state) {
  Timed(state, {"export", "--output", TheSeason().root.path + "/csv", "all"});
}

void BM_ExportAllJson(benchmark::State& state) {
  Timed(state, {"export", "--format", "json", "--output", TheSeason().root.path + "/all.json", "all"});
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
