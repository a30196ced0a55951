#pragma once
// Runs the tool's command line in the test's process and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "dralstat/cli.h"

namespace stats_testing {

struct Outcome {
  int status;
  std::string out, err;
};

// What the tool said of its own work on standard error, each line without its "dralstat: ".
inline std::string Said(const std::string& err) {
  std::string said;
  for (std::size_t at = 0; at < err.size();) {
    std::size_t end = err.find('\n', at);
    if (end == std::string::npos) end = err.size();
    std::string line = err.substr(at, end - at);
    if (line.starts_with("dralstat: ")) line = line.substr(10);
    said += line + "\n";
    at = end + 1;
  }
  return said;
}

inline Outcome RunDralstat(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"dralstat"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace stats_testing
