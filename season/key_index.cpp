/*
 * Turns the bytes of a record file into a sorted list of record numbers and keys, and finds
 * records in it by key. BuildKeyIndex clears the index, appends one entry per whole record and
 * sorts; FindByKey turns the position FindPosition gives into the record number to read. The
 * search relies on the sorted order, so entries appended after a build call for SortKeyIndex
 * first.
 */
#include "season/key_index.h"

#include <cstring>
#include <utility>

namespace kit {

using console::Bytes;

bool KeyIndex::Append(int16_t recordNumber, std::string_view key) {
  if (IsFull()) return false;
  IndexEntry entry;
  entry.recordNumber = recordNumber;
  // Blanks fill the bytes a short key leaves, and FindPosition strips them again before it
  // compares.
  entry.key.fill(' ');
  std::memcpy(entry.key.data(), key.data(), std::min<std::size_t>(key.size(), keyLength_));
  entries_.push_back(entry);
  return true;
}

Bytes KeyIndex::Key(int position) const {
  const IndexEntry& e = entries_.at(position - 1);
  return Bytes(e.key.data(), static_cast<std::size_t>(keyLength_));
}

void BuildKeyIndex(KeyIndex& index, std::string_view fileBytes, int recordLength, int keyOffset) {
  index.Clear();
  const std::size_t whole = fileBytes.size() / static_cast<std::size_t>(recordLength);
  // The cap keeps n + 1 within int16_t. With 112-byte records, 250 bytes give 2 entries and the
  // last 26 bytes are ignored.
  const std::size_t count = std::min<std::size_t>(whole, kMaxRecords);
  index.entries().reserve(count);
  for (std::size_t n = 0; n < count; ++n) {
    const std::string_view record = fileBytes.substr(n * recordLength, recordLength);
    index.Append(static_cast<int16_t>(n + 1), record.substr(keyOffset, index.KeyLength()));
  }
  SortKeyIndex(index);
}

void SortKeyIndex(KeyIndex& index) {
  std::vector<IndexEntry>& e = index.entries();
  const int n = index.Count();
  const std::size_t k = static_cast<std::size_t>(index.KeyLength());
  auto greater = [&](int a, int b) { return std::memcmp(e[a].key.data(), e[b].key.data(), k) > 0; };
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int limit = n - gap;
    int last;
    do {
      last = 0;
      for (int row = 1; row <= limit; ++row) {
        if (greater(row - 1, row - 1 + gap)) {
          std::swap(e[row - 1], e[row - 1 + gap]);
          last = row;
        }
      }
      // Pairs past the last exchange were found in order, so the next pass stops there; a pass
      // without an exchange leaves 0 and ends this gap.
      limit = last;
    } while (last != 0);
  }
}

std::optional<int> FindPosition(const KeyIndex& index, std::string_view target) {
  int low = 1, high = index.Count();
  const std::size_t width = static_cast<std::size_t>(index.KeyLength());
  while (low <= high) {
    const int middle = (low + high) / 2;
    std::string_view probe(index.entries()[static_cast<std::size_t>(middle - 1)].key.data(), width);
    while (!probe.empty() && probe.back() == ' ') probe.remove_suffix(1);
    // The target must come without trailing blanks: "12 " never equals the stripped "12".
    if (probe == target) return middle;
    if (target > probe) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return std::nullopt;
}

bool FindByKey(console::DataFiles& con, const KeyIndex& index, std::string_view target, int channel,
               Bytes& buffer) {
  const std::optional<int> position = FindPosition(index, target);
  if (!position) return false;
  con.ReadRecord(channel, index.RecordNumber(*position), buffer);
  return true;
}

}  // namespace kit
