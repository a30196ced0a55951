#pragma once
// The in-memory index of a record file: one entry {record number, key} per record, sorted by
// key with the programs' Shell sort and searched by binary search. Never stored.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "os/data_files.h"

namespace kit {

// Record numbers are signed 16-bit, so a file holds at most this many records.
constexpr int kMaxRecords = 32767;
constexpr int kMaxKeyLength = 8;

struct IndexEntry {
  int16_t recordNumber = 0;
  std::array<char, kMaxKeyLength> key{};
};

class KeyIndex {
 public:
  explicit KeyIndex(int keyLength) : keyLength_(keyLength) {}

  int KeyLength() const { return keyLength_; }
  // Entries in use: 1 to Count().
  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsFull() const { return Count() >= kMaxRecords; }

  void Clear() { entries_.clear(); }
  // Appends entry Count() + 1 (the key cut or blank-filled to the key length). Refuses, by
  // returning false, to grow past kMaxRecords.
  bool Append(int16_t recordNumber, std::string_view key);
  // The key of entry position (1-based), full width.
  console::Bytes Key(int position) const;
  int16_t RecordNumber(int position) const { return entries_.at(position - 1).recordNumber; }

  std::vector<IndexEntry>& entries() { return entries_; }
  const std::vector<IndexEntry>& entries() const { return entries_; }

 private:
  int keyLength_;
  std::vector<IndexEntry> entries_;
};

// Fills the index from a whole record file read at once: entry n is {n, the key field of record
// n}; a trailing partial record is not counted. Then sorts it.
void BuildKeyIndex(KeyIndex& index, std::string_view fileBytes, int recordLength, int keyOffset);

// Sorts entries 1 to Count() by key: gap halving, repeated exchange passes per gap with a
// shrinking limit. Equal keys are never exchanged.
void SortKeyIndex(KeyIndex& index);

// Binary search for the entry whose key without trailing blanks equals target: its position,
// or nullopt.
std::optional<int> FindPosition(const KeyIndex& index, std::string_view target);

// FindPosition, then the record it names read into buffer from channel. False, and the buffer
// untouched, when the key is not there.
bool FindByKey(console::DataFiles& con, const KeyIndex& index, std::string_view target, int channel,
               console::Bytes& buffer);

}  // namespace kit
