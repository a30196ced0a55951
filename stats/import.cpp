#include "stats/import.h"

namespace stats {

int ImportCommand(const std::string&, std::optional<Kind>, const std::string&, Streams& streams) {
  streams.err << "dralstat: import: not yet\n";
  return 1;
}

}  // namespace stats
