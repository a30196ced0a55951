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
// place atomically, so one that is there is whole. Anything else found under its name (one far
// longer than any change writes is not so much as read), or a journal naming a file that is
// not its program's own, is never acted on: it is kept aside under "<name>.damaged", or the
// first of "<name>.damaged.2", ... that is free, and the user told which.
//
// A post whose fault the user was told of is taken back before the message shows (the journal
// deleted, the record file cut back), so that a program ended there leaves nothing for the
// next start to complete: only a post a crash cut short is completed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <span>

#include "os/data_files.h"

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
void WriteJournal(console::DataFiles& con, const std::string& name, int channel,
                  const std::vector<JournalWrite>& writes);
// Far more than any change writes (an import of a whole season's games, 32767 records, is some
// 5 MB): a longer file under a journal's name is no journal, and is never read.
inline constexpr std::uint64_t kLongestJournal = std::uint64_t{16} << 20;

// The journal's writes when there is a whole one under name.
std::optional<std::vector<JournalWrite>> ReadJournal(console::DataFiles& con,
                                                     const std::string& name, int channel);
// Deletes the journal once every write of it has reached the disk.
void DeleteJournal(console::DataFiles& con, const std::string& name);

// A record file a journal may write into: its name, the channel it is open on, its record length.
struct JournalRecordFile {
  std::string name;
  int channel;
  int recordLength;
};

// The files a journal of a program may name: its record files (open) and its whole text files.
struct JournalFiles {
  std::span<const JournalRecordFile> recordFiles;
  std::span<const char* const> textFiles;
  int textChannel;
};

enum class JournalOutcome { None, Completed, KeptAside };

struct JournalCompletion {
  JournalOutcome outcome = JournalOutcome::None;
  std::string keptAs;  // KeptAside: the name it is kept under, as the folder spells it
};

// Makes every write of the journal under name again, then deletes it: records through the
// open record files (by name, in any letter case; each at most one past the last record, the
// journal's earlier records counted, so that it may append several one after another), whole
// files through the text channel. A journal that is not whole or names any other file is
// renamed to DamagedJournalName(name) instead, or to the first free name after it, never over
// a file there (KeptAside), nothing of it written.
JournalCompletion CompleteJournal(console::DataFiles& con, const std::string& name, int channel,
                                  const JournalFiles& files);

// The name a journal is kept aside under, when no file has it yet.
std::string DamagedJournalName(const std::string& name);

// Registers with the console, for as long as it lives, a post under way whose journal has been
// written: a fault reported during it deletes the journal and cuts the record file back to
// its records before it; the retry writes the journal again.
class JournalledPost {
 public:
  JournalledPost(console::DataFiles& con, const std::string& journal, std::vector<JournalWrite> writes,
                 int channel);
  ~JournalledPost();
  JournalledPost(const JournalledPost&) = delete;
  JournalledPost& operator=(const JournalledPost&) = delete;
  // The post's files are in place: a fault from here on no longer takes it back.
  void Done();

 private:
  console::DataFiles& con_;
};

// Replaces a whole text file with bytes as they stand, atomically (through channel).
void ReplaceTextFile(console::DataFiles& con, const std::string& name, int channel,
                     const console::Bytes& bytes);

}  // namespace kit
