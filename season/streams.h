#pragma once
// Where a run of a season operation says what it does (standard output) and what it cannot do
// (standard error).
#include <ostream>

namespace stats {

// The standard streams of a run, and whether a failed write to standard output has been told.
struct Streams {
  std::ostream& out;
  std::ostream& err;
  bool outFailureTold = false;
};

}  // namespace stats
