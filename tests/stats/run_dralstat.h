#pragma once
// Runs the tool's command line in the test's process and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "stats/cli.h"

namespace stats_testing {

struct Outcome {
  int status;
  std::string out, err;
};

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
