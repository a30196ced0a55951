#pragma once
// One open record file of a program: its name, channel, record length and key field, the
// record count and the key index built from it. The index is rebuilt on every open and kept in
// step by every append; it is never stored.
#include <optional>
#include <string>

#include "console/console.h"
#include "season/key_index.h"

namespace kit {

class RecordFile {
 public:
  RecordFile(std::string name, int channel, int recordLength, int keyOffset, int keyLength)
      : name_(std::move(name)), channel_(channel), recordLength_(recordLength),
        keyOffset_(keyOffset), index_(keyLength) {}

  const std::string& Name() const { return name_; }
  int Channel() const { return channel_; }
  int RecordLength() const { return recordLength_; }
  // Whole records indexed; a partial record at the end of the file (a write cut short) is not
  // counted, and the next append writes over it.
  int Count() const { return index_.Count(); }
  // Record numbers are signed 16-bit: an append to a full file is refused.
  bool IsFull() const { return index_.IsFull(); }
  const KeyIndex& Index() const { return index_; }
  bool IsOpen(console::Console& con) const { return con.files().IsOpen(channel_); }
  // Open for reading only: the file or its folder is write-protected.
  bool IsReadOnly(console::Console& con) const { return con.files().IsReadOnly(channel_); }

  // Opens the file on its channel, created empty if absent, and empties the index; returns the
  // number of whole records the file holds. Precondition: the channel is closed.
  int Open(console::Console& con);
  // Whole records in the open file now (the index may not know of them yet).
  int RecordsOnDisk(console::Console& con) const {
    return static_cast<int>(con.FileLength(channel_) / recordLength_);
  }
  // Reads every record in one read and builds and sorts the index, a block cursor (scan lines
  // 0 to 13) at row 18, column 63 while it works; the cursor is left so. Returns the record
  // with the highest number ("" for an empty file).
  console::Bytes BuildIndex(console::Console& con);
  // Open, BuildIndex when there are records, then the normal cursor (scan lines 11 to 13).
  // Returns the latest record, or nullopt for an empty file.
  std::optional<console::Bytes> OpenAndIndex(console::Console& con);

  // The key of index position (1 to Count()) without trailing blanks.
  console::Bytes KeyAt(int position) const;
  // The record number the key of that position is found under (with equal keys always the
  // same one of them), or nullopt.
  std::optional<int> FindAt(int position) const;
  // FindAt, and that record read into buffer; buffer untouched when nothing is found.
  std::optional<int> ReadAt(console::Console& con, int position, console::Bytes& buffer) const;
  // FindAt, and that record copied into buffer from all, the file's records as ReadAll gave
  // them (a pass over every record reads the file once).
  std::optional<int> CopyAt(int position, std::string_view all, console::Bytes& buffer) const;
  // Every record of the file in one read.
  console::Bytes ReadAll(console::Console& con) const {
    return con.ReadAllRecords(channel_, kMaxRecords);
  }
  // Record n (1 to Count()) into buffer.
  void Read(console::Console& con, int record, console::Bytes& buffer) const;
  // The record with the highest number ("" for an empty file).
  console::Bytes ReadLatest(console::Console& con) const;

  // Writes record as number Count() + 1, flushes it to the disk and adds its index entry, the
  // index left unsorted until Resort. False, and nothing written, when the file is full.
  bool Append(console::Console& con, const console::Bytes& record);
  // Sorts the index, a block cursor (scan lines 0 to lastScanLine) at row 23, column 63 while it
  // works; the cursor is left so.
  void Resort(console::Console& con, int lastScanLine = 13);
  // Rewrites record n in place and flushes it to the disk.
  void Rewrite(console::Console& con, int record, const console::Bytes& bytes);
  // Replaces the whole file with records (a multiple of the record length) through a
  // temporary file, a flush and a rename, so that a crash leaves the old file or the new one;
  // the index is rebuilt from them and sorted.
  void ReplaceAll(console::Console& con, const console::Bytes& records);

 private:
  std::string name_;
  int channel_;
  int recordLength_;
  int keyOffset_;
  KeyIndex index_;
};

}  // namespace kit
