#pragma once
// What the programs' benchmarks share: a scratch data folder, the plain read of whole files that
// every figure is given against (x_read), manual timing of one operation, the process's peak
// memory, and a printer that counts what it is sent.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"

namespace bench_support {

using Clock = std::chrono::steady_clock;

// A folder of its own under the temporary directory, removed with everything in it at the end.
struct Folder {
  explicit Folder(const std::string& prefix) {
    std::random_device random;
    path = (std::filesystem::temp_directory_path() / (prefix + std::to_string(random()))).string();
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string File(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// A file of records grown from one: game(r, n) fills r in as the nth record (from 1) before it
// is appended, so that what a record keeps from the one before is the builder's choice.
template <class Record, class Game>
std::string RecordsFile(Record r, int records, Game game) {
  std::string file;
  file.reserve(static_cast<std::size_t>(records) * r.bytes.size());
  for (int n = 1; n <= records; ++n) {
    game(r, n);
    file += r.bytes;
  }
  return file;
}

template <class Work>
double SecondsOf(Work work) {
  const auto t0 = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The best of a few goes, so that the machine's noise stays out of a yardstick.
template <class Work>
double BestSeconds(Work work, int tries = 5) {
  double best = 1e9;
  for (int i = 0; i < tries; ++i) best = std::min(best, SecondsOf(work));
  return best;
}

// The time of one plain read of the whole files, the yardstick every figure is given against.
inline double ReadSeconds(const std::vector<std::string>& paths) {
  return BestSeconds([&] {
    for (const std::string& p : paths) benchmark::DoNotOptimize(ReadWhole(p));
  }, 15);
}

// Times work as this iteration's manual time.
template <class Work>
double TimeIteration(benchmark::State& state, Work work) {
  const double s = SecondsOf(work);
  state.SetIterationTime(s);
  return s;
}

// Every iteration runs setup untimed, then times work; x_read is the mean time of work over the
// yardstick. Where work repeats one step, shares gives the time of a single step.
template <class Setup, class Work>
void Timed(benchmark::State& state, double readSeconds, Setup setup, Work work, int shares = 1) {
  double total = 0;
  for (auto _ : state) {
    setup();
    const double s = SecondsOf(work) / shares;
    state.SetIterationTime(s);
    total += s;
  }
  state.counters["x_read"] = total / static_cast<double>(state.iterations()) / readSeconds;
}

inline long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The process's peak memory before and after the work; a benchmark that runs first, before the
// other figures raise the peak.
template <class Work>
void PeakMemory(benchmark::State& state, Work work) {
  const long before = MaxRssKb();
  for (auto _ : state) work();
  state.counters["maxrss_before_kb"] = static_cast<double>(before);
  state.counters["maxrss_after_kb"] = static_cast<double>(MaxRssKb());
}

// Counts the printout's bytes; given a path, it also writes them there, as the printer set to a
// file does. Without one it keeps nothing, so that memory stays the program's own.
class CountingPrinter : public console::PrinterPort {
 public:
  CountingPrinter() = default;
  explicit CountingPrinter(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
  void Send(const console::Bytes& b) override {
    if (out_.is_open()) out_.write(b.data(), static_cast<std::streamsize>(b.size()));
    bytes += b.size();
  }
  void EndJob() override {
    if (out_.is_open()) out_.flush();
  }
  std::size_t bytes = 0;

 private:
  std::ofstream out_;
};

}  // namespace bench_support
