// The tool's readers on arbitrary bytes: the first byte chooses which data file the rest
// becomes; every command that only reads then runs over the folder. Nothing may crash, and
// check must find the bytes of a record file that are not whole records.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dralstat/cli.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

const char* const kNames[] = {"DralGame.DAT", "DralGame.seq", "Catcher.Ran", "Pitcher1.Ran", "DralPtch.seq"};
constexpr int kRecordLengths[] = {130, 0, 112, 60, 0};

std::string MakeFolder() {
  std::string pattern = "/tmp/dral-stats-fuzz-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Check(mkdtemp(name.data()) != nullptr);
  return name.data();
}

int Run(const std::string& folder, std::vector<std::string> args, std::string& out) {
  args.insert(args.begin(), {"dralstat", "--dir", folder});
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream o, e;
  const int status = stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), o, e);
  out = o.str();
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string folder = MakeFolder();
  if (size == 0) return 0;
  const std::size_t kind = data[0] % std::size(kNames);
  for (const char* name : kNames) unlink((folder + "/" + name).c_str());
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::ofstream(folder + "/" + kNames[kind], std::ios::binary) << bytes;

  std::string out;
  const int status = Run(folder, {"check"}, out);
  Check(status == 0 || status == 1);
  const int length = kRecordLengths[kind];
  if (length > 0 && bytes.size() % static_cast<std::size_t>(length) != 0)
    Check(status == 1 && out.find("partial record") != std::string::npos);
  Check(Run(folder, {"export", "--format", "json", "all"}, out) == 0);
  Check(Run(folder, {"export", "--raw", "players"}, out) == 0);
  Check(Run(folder, {"report"}, out) == 0);
  Check(Run(folder, {"report", "--leaders", "--games"}, out) == 0);
  Check(Run(folder, {"export", "players-by-name"}, out) == 0);
  Check(Run(folder, {"schedule"}, out) == 0);
  Check(Run(folder, {"html", "-o", "-"}, out) == 0);
  const int box = Run(folder, {"report", "--game", "1"}, out);
  Check(box == 0 || box == 1);
  return 0;
}
