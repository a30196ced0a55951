#pragma once
// Equality of two short runs of bytes (a few fields of a record), compared eight at a time
// where a library call would cost more than the comparison.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace stats {

inline bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= a.size(); i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) return false;
  }
  for (; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace stats
