#include "season/journal.h"

#include "text/errors.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace kit {

using console::Bytes;

namespace {

constexpr std::string_view kMagic = "DRAL JOURNAL 1\r\n";
constexpr std::string_view kEnd = "END\r\n";

// The next CR LF-ended line of text from at; nullopt when there is none.
std::optional<std::string_view> Line(std::string_view text, std::size_t& at) {
  const std::size_t end = text.find("\r\n", at);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(at, end - at);
  at = end + 2;
  return line;
}

std::optional<long> Number(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

Bytes JournalText(const std::vector<JournalWrite>& writes) {
  Bytes text(kMagic);
  for (const JournalWrite& w : writes) {
    text += w.kind == JournalWrite::Kind::Record ? "R," : "F,";
    text += w.file + "," + std::to_string(w.record) + "," + std::to_string(w.bytes.size()) + "\r\n";
    text += w.bytes + "\r\n";
  }
  return text + Bytes(kEnd);
}

std::optional<std::vector<JournalWrite>> ParseJournal(std::string_view text) {
  if (text.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  std::vector<JournalWrite> writes;
  std::size_t at = kMagic.size();
  for (;;) {
    if (text.substr(at) == kEnd) return writes;
    const std::optional<std::string_view> header = Line(text, at);
    if (!header || header->size() < 2 || (header->substr(0, 2) != "R," && header->substr(0, 2) != "F,"))
      return std::nullopt;
    const std::string_view rest = header->substr(2);
    const std::size_t comma1 = rest.find(','), comma2 = rest.rfind(',');
    if (comma1 == std::string_view::npos || comma1 == comma2) return std::nullopt;
    const std::optional<long> record = Number(rest.substr(comma1 + 1, comma2 - comma1 - 1));
    const std::optional<long> length = Number(rest.substr(comma2 + 1));
    if (!record || !length || *length > static_cast<long>(text.size() - at)) return std::nullopt;
    JournalWrite w{(*header)[0] == 'R' ? JournalWrite::Kind::Record : JournalWrite::Kind::WholeFile,
                   Bytes(rest.substr(0, comma1)), static_cast<int>(*record),
                   Bytes(text.substr(at, static_cast<std::size_t>(*length)))};
    if (w.file.empty()) return std::nullopt;
    // Record numbers are those of a record file (1 to 32767); a whole file has none.
    if (w.kind == JournalWrite::Kind::Record ? *record < 1 || *record > 32767 : *record != 0)
      return std::nullopt;
    at += static_cast<std::size_t>(*length);
    if (text.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    writes.push_back(std::move(w));
  }
}

void ReplaceTextFile(console::DataFiles& con, const std::string& name, int channel,
                     const Bytes& bytes) {
  con.CloseChannel(channel);
  con.OpenTextFile(name, channel, console::TextMode::Output);
  con.files().Output(channel).WriteText(bytes);
  con.CloseChannel(channel);
}

void WriteJournal(console::DataFiles& con, const std::string& name, int channel,
                  const std::vector<JournalWrite>& writes) {
  ReplaceTextFile(con, name, channel, JournalText(writes));
}

std::optional<std::vector<JournalWrite>> ReadJournal(console::DataFiles& con,
                                                     const std::string& name, int channel) {
  if (!con.FileExists(name)) return std::nullopt;
  const std::optional<std::uint64_t> size = con.files().FileSize(name);
  if (size && *size > kLongestJournal) return std::nullopt;
  con.CloseChannel(channel);
  con.OpenTextFile(name, channel, console::TextMode::Input);
  const Bytes text = con.files().Input(channel).data;
  con.CloseChannel(channel);
  return ParseJournal(text);
}

namespace {

bool SameName(const std::string& a, const std::string& b) { return console::Upper(a) == console::Upper(b); }

const JournalRecordFile* RecordFileNamed(const JournalFiles& files, const std::string& name) {
  for (const JournalRecordFile& file : files.recordFiles)
    if (SameName(file.name, name)) return &file;
  return nullptr;
}

// Every write names one of the program's own files; a record lies at most one past the end of
// its file as the writes before it leave the file (records appended one after another), and
// has the file's record length.
bool NamesOnlyItsFiles(console::DataFiles& con, const std::vector<JournalWrite>& writes, const JournalFiles& files) {
  std::map<const JournalRecordFile*, int> ends;  // the last record of each file once the writes so far are made
  for (const JournalWrite& w : writes) {
    if (w.kind == JournalWrite::Kind::WholeFile) {
      const bool known = std::any_of(files.textFiles.begin(), files.textFiles.end(),
                                     [&](const char* text) { return SameName(text, w.file); });
      if (!known) return false;
      continue;
    }
    const JournalRecordFile* file = RecordFileNamed(files, w.file);
    if (file == nullptr) return false;
    const auto [end, first] = ends.try_emplace(file, 0);
    if (first) end->second = static_cast<int>(con.FileLength(file->channel) / file->recordLength);
    if (w.record > end->second + 1 || w.bytes.size() != static_cast<std::size_t>(file->recordLength)) return false;
    end->second = std::max(end->second, w.record);
  }
  return true;
}

std::vector<JournalWrite> RecordWritesOf(const std::vector<JournalWrite>& writes) {
  std::vector<JournalWrite> records;
  for (const JournalWrite& w : writes)
    if (w.kind == JournalWrite::Kind::Record) records.push_back(w);
  return records;
}

}  // namespace

std::string DamagedJournalName(const std::string& name) { return name + ".damaged"; }

JournalCompletion CompleteJournal(console::DataFiles& con, const std::string& name, int channel,
                                  const JournalFiles& files) {
  if (!con.FileExists(name)) return {};
  const std::optional<std::vector<JournalWrite>> writes = ReadJournal(con, name, channel);
  if (!writes || !NamesOnlyItsFiles(con, *writes, files)) {
    // Never over a file already there: the user's, or a journal kept aside before.
    const console::FileTable& table = con.files();
    const std::string kept = con.Guarded(console::Operation::Rename, [&] {
      return console::RenameToFreeName(table.Resolve(name), table.Resolve(DamagedJournalName(name)));
    });
    return {JournalOutcome::KeptAside, kept.substr(kept.rfind('/') + 1)};
  }
  for (const JournalWrite& w : *writes) {
    if (w.kind == JournalWrite::Kind::WholeFile) {
      ReplaceTextFile(con, w.file, files.textChannel, w.bytes);
    } else {
      const int recordChannel = RecordFileNamed(files, w.file)->channel;
      con.WriteRecord(recordChannel, w.record, w.bytes);
      con.SyncFile(recordChannel);
    }
  }
  DeleteJournal(con, name);
  return {JournalOutcome::Completed, ""};
}

JournalledPost::JournalledPost(console::DataFiles& con, const std::string& journal,
                               std::vector<JournalWrite> writes, int channel)
    : con_(con) {
  const int32_t lengthBefore = con.files().FileLength(channel);
  const std::string path = con.files().Resolve(journal);
  const console::Bytes text = JournalText(writes);
  console::FileTable& table = con.files();
  con.BeginChange({
      // Best effort: where the folder no longer takes a change, the journal stays and the next
      // start completes the post.
      [&table, channel, lengthBefore, journal] {
        try {
          table.CutBackTo(channel, lengthBefore);
        } catch (const console::BasicError&) {
        }
        try {
          if (table.Exists(journal)) table.Delete(journal);
        } catch (const console::BasicError&) {
        }
      },
      // The journal again, and the post's records as far as they had gone; the failed
      // operation is then retried and the post goes on (its last write, the whole text file,
      // is never made here, so that a further fault still finds the files as they were).
      [&table, channel, path, text, records = RecordWritesOf(writes)] {
        console::ReplaceFileAtomically(path, text);
        for (const JournalWrite& w : records) table.WriteRecord(channel, w.record, w.bytes);
        table.Sync(channel);
      },
  });
}

JournalledPost::~JournalledPost() { con_.EndChange(); }

void JournalledPost::Done() { con_.EndChange(); }

void DeleteJournal(console::DataFiles& con, const std::string& name) {
  if (con.FileExists(name)) con.DeleteFile(name);
}

}  // namespace kit
