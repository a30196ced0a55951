// Loads the key index from arbitrary record-file bytes and looks keys up in it. The first byte
// chooses the program's layout; the rest is the file.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "season/key_index.h"

namespace {

struct Layout {
  int recordLength;
  int keyLength;
};

constexpr std::array<Layout, 3> kLayouts = {{{130, 5}, {112, 3}, {60, 3}}};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Layout layout = kLayouts[data[0] % kLayouts.size()];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t length = static_cast<std::size_t>(layout.recordLength);
  const std::size_t keyLength = static_cast<std::size_t>(layout.keyLength);

  kit::KeyIndex index(layout.keyLength);
  kit::BuildKeyIndex(index, file, layout.recordLength, 0);
  const int n = index.Count();
  Check(static_cast<std::size_t>(n) == file.size() / length);

  // Every record exactly once, under its own key, in key order.
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
  bool trimmedInOrder = true;
  for (int p = 1; p <= n; ++p) {
    const int record = index.RecordNumber(p);
    Check(record >= 1 && record <= n && !seen[static_cast<std::size_t>(record)]);
    seen[static_cast<std::size_t>(record)] = true;
    Check(index.Key(p) == file.substr(static_cast<std::size_t>(record - 1) * length, keyLength));
    if (p > 1) {
      Check(index.Key(p - 1) <= index.Key(p));
      trimmedInOrder = trimmedInOrder &&
                       console::TrimRight(index.Key(p - 1)) <= console::TrimRight(index.Key(p));
    }
  }

  // A lookup finds only an exact key; and, while the keys without their blanks are still in
  // order (no key holds a byte below the blank), it finds every key there is.
  for (int p = 1; p <= n; ++p) {
    const console::Bytes target = console::TrimRight(index.Key(p));
    const auto found = kit::FindPosition(index, target);
    if (found) {
      Check(*found >= 1 && *found <= n);
      Check(console::TrimRight(index.Key(*found)) == target);
    } else {
      Check(!trimmedInOrder);
    }
  }
  // Targets that may not be keys at all: every short slice of the file's tail.
  const std::string_view tail = file.substr(file.size() - file.size() % length);
  for (std::size_t at = 0; at < tail.size(); at += keyLength) {
    const std::string_view target = tail.substr(at, keyLength);
    if (const auto found = kit::FindPosition(index, target))
      Check(console::TrimRight(index.Key(*found)) == target);
  }
  return 0;
}
