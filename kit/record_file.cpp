#include "kit/record_file.h"

namespace kit {

using console::Bytes;
using console::Console;

int RecordFile::Open(Console& con) {
  con.OpenRecordFile(name_, channel_, recordLength_);
  index_.Clear();
  return static_cast<int>(con.FileLength(channel_) / recordLength_);
}

Bytes RecordFile::BuildIndex(Console& con) {
  con.MoveCursor(18, 63);
  con.SetCursor(true, 0, 13);
  con.Flush();
  // One read of the whole file gives the same entries as reading record by record.
  // Never more than can be indexed: a huge file is not read whole into memory.
  const Bytes all = ReadAll(con);
  kit::BuildKeyIndex(index_, all, recordLength_, keyOffset_);
  if (Count() == 0) return Bytes();
  return all.substr(static_cast<std::size_t>(Count() - 1) * recordLength_,
                    static_cast<std::size_t>(recordLength_));
}

std::optional<Bytes> RecordFile::OpenAndIndex(Console& con) {
  std::optional<Bytes> latest;
  if (Open(con) > 0) latest = BuildIndex(con);
  con.SetCursor(true, 11, 13);
  return latest;
}

Bytes RecordFile::KeyAt(int position) const { return console::TrimRight(index_.Key(position)); }

std::optional<int> RecordFile::FindAt(int position) const {
  if (position < 1 || position > Count()) return std::nullopt;
  const auto& entries = index_.entries();
  const std::size_t width = static_cast<std::size_t>(index_.KeyLength());
  const auto keyAt = [&](int p) {
    return std::string_view(entries[static_cast<std::size_t>(p - 1)].key.data(), width);
  };
  // A key no neighbour shares is found where it stands; only equal keys need the search that
  // decides which one of them every lookup gives.
  const std::string_view own = keyAt(position);
  if ((position == 1 || keyAt(position - 1) != own) && (position == Count() || keyAt(position + 1) != own))
    return index_.RecordNumber(position);
  std::string_view key = own;
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  const std::optional<int> found = FindPosition(index_, key);
  if (!found) return std::nullopt;
  return index_.RecordNumber(*found);
}

std::optional<int> RecordFile::ReadAt(Console& con, int position, Bytes& buffer) const {
  const std::optional<int> record = FindAt(position);
  if (record) Read(con, *record, buffer);
  return record;
}

std::optional<int> RecordFile::CopyAt(int position, std::string_view all, Bytes& buffer) const {
  const std::optional<int> record = FindAt(position);
  if (!record) return record;
  const std::size_t at = static_cast<std::size_t>(*record - 1) * recordLength_;
  if (at + recordLength_ > all.size()) return std::nullopt;
  buffer.assign(all.substr(at, static_cast<std::size_t>(recordLength_)));
  return record;
}

void RecordFile::Read(Console& con, int record, Bytes& buffer) const {
  con.ReadRecord(channel_, record, buffer);
}

Bytes RecordFile::ReadLatest(Console& con) const {
  Bytes latest;
  if (Count() > 0) Read(con, Count(), latest);
  return latest;
}

bool RecordFile::Append(Console& con, const Bytes& record) {
  if (IsFull()) return false;
  const int number = Count() + 1;
  con.WriteRecord(channel_, number, record);
  // A stored record is on the disk before the user is told it is stored.
  con.SyncFile(channel_);
  index_.Append(static_cast<int16_t>(number), std::string_view(record).substr(
                                                  static_cast<std::size_t>(keyOffset_)));
  return true;
}

void RecordFile::Resort(Console& con, int lastScanLine) {
  con.MoveCursor(23, 63);
  con.SetCursor(true, 0, lastScanLine);
  con.Flush();
  SortKeyIndex(index_);
}

void RecordFile::Rewrite(Console& con, int record, const Bytes& bytes) {
  con.WriteRecord(channel_, record, bytes);
  con.SyncFile(channel_);
}

void RecordFile::ReplaceAll(Console& con, const Bytes& records) {
  con.ReplaceRecordFile(channel_, records);
  kit::BuildKeyIndex(index_, records, recordLength_, keyOffset_);
}

}  // namespace kit
