// DralMain over the season at the files' limits (bench_season.h): the menu with its season at a
// glance, the report screen, and a backup. The menu and the report are given against one plain
// read of every file of the season (x_read); the backup against the plain way of the same work
// (x_anchor): the files read whole and written as a compressed ZIP archive with libarchive
// alone, flushed to the disk as the backup is.
#include <benchmark/benchmark.h>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_season.h"
#include "bench_support.h"
#include "console/console.h"
#include "console/headless.h"
#include "home/home_state.h"
#include "season/season_backups.h"

namespace {

namespace fs = std::filesystem;

struct Season {
  Season() { bench_season::WriteSeason(Data()); }
  std::string Data() const { return root.File("data"); }
  std::vector<std::string> Paths() const { return bench_season::SeasonPaths(Data()); }
  double ReadSeconds() const { return bench_support::ReadSeconds(Paths()); }
  bench_support::Folder root{"dral-home-bench-"};
};

const Season& TheSeason() {
  static const Season season;
  return season;
}

// DralMain on the headless console over the season: the keys typed, until it waits for another.
void RunDralMain(const std::vector<console::Bytes>& keys) {
  console::HeadlessBackend backend;
  bench_support::CountingPrinter printer;
  console::Console con(backend, printer, TheSeason().Data(), TheSeason().Data());
  for (const console::Bytes& key : keys) backend.Type(key);
  try {
    home::RunDralMain(con);
  } catch (const console::ScriptExhausted&) {
  }
}

void BM_MenuWithItsSeason(benchmark::State& state) {
  bench_support::Timed(state, TheSeason().ReadSeconds(), [] {}, [] { RunDralMain({"x"}); });
}

void BM_ReportScreen(benchmark::State& state) {
  bench_support::Timed(state, TheSeason().ReadSeconds(), [] {}, [] { RunDralMain({"x", "4"}); });
}

void RemoveBackups() { fs::remove_all(TheSeason().Data() + "/backups"); }

// The plain way: every file read whole and added to a ZIP archive as libarchive writes it,
// deflated, into a new file flushed to the disk.
void PlainArchive(const std::string& target) {
  struct archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  archive_write_zip_set_compression_deflate(a);
  archive_write_set_bytes_per_block(a, 1 << 16);
  archive_write_set_bytes_in_last_block(a, 1);
  const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  archive_write_open_fd(a, fd);
  for (const std::string& path : TheSeason().Paths()) {
    const std::string bytes = bench_support::ReadWhole(path);
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, fs::path(path).filename().c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
    archive_write_header(a, entry);
    archive_write_data(a, bytes.data(), bytes.size());
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
  fsync(fd);
  close(fd);
}

void BM_Backup(benchmark::State& state) {
  const std::string plain = TheSeason().root.File("plain.zip");
  const double anchor = bench_support::BestSeconds([&] { PlainArchive(plain); }, 3);
  bench_support::Timed(state, anchor, RemoveBackups, [] {
    benchmark::DoNotOptimize(stats::BackUpSeason(TheSeason().Data(), {2026, 12, 24, 18, 5, 12, 0}));
  });
  state.counters["x_anchor"] = state.counters["x_read"];
  state.counters.erase("x_read");
  state.counters["anchor_ms"] = anchor * 1e3;
  state.counters["archive_MB"] = static_cast<double>(fs::file_size(plain)) / 1e6;
  RemoveBackups();
}

}  // namespace

BENCHMARK(BM_MenuWithItsSeason)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportScreen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
