#pragma once
// The journal that makes a change of two files complete or absent as a whole. Before the first
// file is touched, every write of the change is put in a small file beside the data files and
// flushed to the disk; then the writes are made and the journal deleted. A journal found at
// start-up is a change a crash cut short: its writes are made again (each leaves the file as
// the change meant it to be, however far the first attempt got), then it is deleted.
//
// The file: "DRAL JOURNAL 1" CR LF, then per write a header line
//   R,<file name>,<record number>,<length> CR LF   (a record written in place)
//   F,<file name>,0,<length> CR LF                  (a whole text file replaced)
// followed by that many bytes and CR LF; the file ends with "END" CR LF. It is itself put in
// place atomically, so one that is there is whole; anything else found under its name is not
// a journal of ours and is left alone.
#include <optional>
#include <string>
#include <vector>

#include <span>

#include "console/console.h"
#include "kit/record_file.h"

namespace kit {

struct JournalWrite {
  enum class Kind { Record, WholeFile } kind;
  std::string file;
  int record = 0;  // for Record: its number, from 1
  console::Bytes bytes;
};

// The journal's text, and the writes read back from it (nullopt: not a whole journal).
console::Bytes JournalText(const std::vector<JournalWrite>& writes);
std::optional<std::vector<JournalWrite>> ParseJournal(std::string_view text);

// Puts the journal in place on the disk (through channel, closed again).
void WriteJournal(console::Console& con, const std::string& name, int channel,
                  const std::vector<JournalWrite>& writes);
// The journal's writes when there is a whole one under name.
std::optional<std::vector<JournalWrite>> ReadJournal(console::Console& con,
                                                     const std::string& name, int channel);
// Deletes the journal once every write of it has reached the disk.
void DeleteJournal(console::Console& con, const std::string& name);

// Makes every write of the journal under name again, then deletes it: records through the
// open record files (by name, in any letter case), whole files through textChannel. False
// when there is no whole journal to complete.
bool CompleteJournal(console::Console& con, const std::string& name, int channel,
                     std::span<RecordFile* const> recordFiles, int textChannel);

// Replaces a whole text file with bytes as they stand, atomically (through channel).
void ReplaceTextFile(console::Console& con, const std::string& name, int channel,
                     const console::Bytes& bytes);

}  // namespace kit
