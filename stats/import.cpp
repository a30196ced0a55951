#include "stats/import.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/errors.h"
#include "console/file_lock.h"
#include "console/files.h"
#include "console/headless.h"
#include "kit/fixed_record.h"
#include "kit/journal.h"
#include "pitcher/pitcher_names.h"
#include "pitcher/pitcher_record.h"
#include "pitcher/pitcher_state.h"
#include "player/game_totals.h"
#include "player/player_record.h"
#include "player/positions.h"
#include "stats/csv_reader.h"
#include "stats/delimited_files.h"
#include "stats/export_formats.h"
#include "stats/figure_value.h"
#include "team/game_record.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace stats {

namespace {

// Columns the exports put in front of the fields or beside them, which no field is read from.
constexpr const char* kLeadColumns[] = {"record", "position", "positionName", "pitcherNumber", "assignedName", "outs"};

// What stops the whole import.
struct Failure {
  std::string text;
};

[[noreturn]] void Fail(std::string text) { throw Failure{std::move(text)}; }

// A cell as the export wrote it, the mark taken off a text a spreadsheet would have read as a formula.
std::string_view Unmarked(std::string_view cell) {
  if (cell.size() > 1 && cell[0] == kTextMark && NeedsTextMark(cell.substr(1))) cell.remove_prefix(1);
  return cell;
}

// UTF-8 back to code page 437; U+0000 (kept by --raw) back to a zero byte. Empty, with why in
// error, for a text that has no form there.
console::Bytes Cp437(std::string_view utf8, std::string& error) {
  console::Bytes bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      error = "not UTF-8";
      return "";
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (code < 0x80) {
      bytes += static_cast<char>(code);
      continue;
    }
    const std::optional<unsigned char> byte = console::UnicodeToCp437(code);
    if (!byte) {
      error = fmt::format("U+{:04X} has no form in the files' code page", static_cast<unsigned>(code));
      return "";
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

// A number's text made to fit a field: "0.35" as ".35", innings "7.0" as "7".
std::string Fitted(std::string text, std::size_t width, bool innings) {
  if (innings && text.ends_with(".0")) text.resize(text.size() - 2);
  if (text.size() > width && text.starts_with("0.")) text.erase(0, 1);
  if (text.size() > width && text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

std::string Plural(std::size_t n, const char* what) { return fmt::format("{} {}{}", n, what, n == 1 ? "" : "s"); }

// The rows of a CSV file with the column of each name.
struct Sheet {
  std::string name;  // for messages
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
  int Column(const std::string& column) const {
    for (std::size_t c = 0; c < header.size(); ++c)
      if (header[c] == column) return static_cast<int>(c);
    return -1;
  }
};

Sheet ReadSheet(const std::string& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
  std::ostringstream all;
  all << in.rdbuf();
  std::string error;
  std::vector<CsvRow> rows;
  if (!ReadCsv(all.str(), rows, error)) Fail(shown + ": " + error);
  if (rows.empty()) Fail(shown + ": no header row");
  Sheet sheet{shown, rows.front().fields, {}};
  sheet.rows.assign(rows.begin() + 1, rows.end());
  return sheet;
}

// The rows refused, each with its line and why: the import is all or nothing.
struct Refusals {
  std::vector<std::string> lines;
  void Add(const Sheet& sheet, const CsvRow& row, const std::vector<std::string>& reasons) {
    std::string text = fmt::format("{}: line {}: ", sheet.name, row.line);
    for (std::size_t i = 0; i < reasons.size(); ++i) text += (i == 0 ? "" : "; ") + reasons[i];
    lines.push_back(text);
  }
};

bool IsLead(const std::string& column) {
  for (const char* lead : kLeadColumns)
    if (column == lead) return true;
  return false;
}

// How the entry form of a kind of record takes its fields, and which fields the program works
// out itself on a post.
struct FormShape {
  const kit::RecordLayout& layout;
  int key;                      // the game number: required, not beginning with a blank, upper-cased
  int keyTyped;                 // the most characters the form takes for it
  int firstFigure, lastFigure;  // figures: numbers of at most figureTyped characters
  int figureTyped;
  int innings;                  // -1 for none
  int name, nameTyped;          // the name the form takes (-1 for none)
  int firstComputed, lastComputed;  // worked out on the post: their columns are passed over
  int reserved;                 // -1 for none: zero bytes
  int mark;                     // -1 for none: "*" or blank
};

const FormShape& GameShape() {
  using namespace team;
  static const FormShape shape{kGameLayout, KeyName, 5, OurScore, WildPitches, 4, InningsPlayed, -1, 0, -1, -1,
                               Reserved, DeleteMark};
  return shape;
}

const FormShape& PlayerShape() {
  using namespace player;
  static const FormShape shape{kPlayerLayout, GameNumber, 3, GameAtBats, PassedBalls, 2, -1, PlayerName, 24,
                               TotalAtBats, BattingAverage, -1, -1};
  return shape;
}

const FormShape& PitcherShape() {
  using namespace pitcher;
  static const FormShape shape{kPitcherLayout, GameNumber, 2, GameAppearance, WildPitches, 2, InningsPitched,
                               PitcherName, 24, TotalInnings, TotalEarnedRuns, Reserved, -1};
  return shape;
}

// The records of a sheet's rows, each field from the column of its name (blank where there is
// none) and checked as the entry form checks it.
class RecordReader {
 public:
  RecordReader(const Sheet& sheet, const FormShape& shape) : sheet_(sheet), shape_(shape), blank_(shape.layout) {
    for (std::size_t f = 0; f < shape.layout.fields.size(); ++f) {
      const int field = static_cast<int>(f);
      blank_.Set(field, field == shape.reserved ? console::Bytes(static_cast<std::size_t>(blank_.Width(field)), '\0') : "");
    }
    for (const std::string& column : sheet.header) {
      int field = -1;
      for (std::size_t f = 0; f < shape.layout.fields.size(); ++f)
        if (column == shape.layout.fields[f].name) field = static_cast<int>(f);
      if (!IsLead(column) && (field < 0 || field == shape.reserved)) Fail(sheet.name + ": no field is named " + column);
      const bool computed = field >= shape.firstComputed && field <= shape.lastComputed;
      fields_.push_back(IsLead(column) || computed ? -1 : field);
      if (field == shape.key) keyed_ = true;
    }
    if (!keyed_) Fail(fmt::format("{}: no column {}, the game number", sheet.name, shape.layout.fields[static_cast<std::size_t>(shape.key)].name));
  }

  // The record of a row, or none with the reasons in reasons.
  std::optional<kit::FixedRecord> Record(const CsvRow& row, std::vector<std::string>& reasons) const {
    if (row.fields.size() != sheet_.header.size()) {
      reasons.push_back(fmt::format("{} fields under a header of {}", row.fields.size(), sheet_.header.size()));
      return std::nullopt;
    }
    kit::FixedRecord record = blank_;
    for (std::size_t c = 0; c < fields_.size(); ++c) {
      const int field = fields_[c];
      if (field >= 0) Take(record, field, sheet_.header[c], Unmarked(row.fields[c]), reasons);
    }
    if (!reasons.empty()) return std::nullopt;
    return record;
  }

 private:
  void Take(kit::FixedRecord& record, int field, const std::string& column, std::string_view given,
            std::vector<std::string>& reasons) const {
    const std::size_t width = static_cast<std::size_t>(record.Width(field));
    const bool figure = field >= shape_.firstFigure && field <= shape_.lastFigure;
    std::string cell(given);
    if (figure) cell = Fitted(cell, width, field == shape_.innings);
    if (field == shape_.key)
      for (char& c : cell) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    auto refuse = [&](const std::string& why) { reasons.push_back(fmt::format("{}: \"{}\" {}", column, std::string(given), why)); };
    std::string error;
    const console::Bytes bytes = Cp437(cell, error);
    if (!error.empty()) return refuse(error);
    // A zero byte is a field never typed into (kept by --raw); no other control character can be typed.
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 32; }))
      return refuse("holds a line end or another character the form cannot take");
    const std::size_t typed = Trimmed(bytes).size();
    if (field == shape_.key) {
      if (cell.empty()) return reasons.push_back(column + ": the game number is missing");
      if (cell.front() == ' ') return refuse("begins with a blank");
      if (typed > static_cast<std::size_t>(shape_.keyTyped))
        return refuse(fmt::format("is longer than the {} characters of a game number", shape_.keyTyped));
    } else if (figure) {
      if (!ReadFigure(cell).number) return refuse("is not a number");
      if (typed > static_cast<std::size_t>(shape_.figureTyped))
        return refuse(fmt::format("is longer than the {} characters of a figure", shape_.figureTyped));
    } else if (field == shape_.name && typed > static_cast<std::size_t>(shape_.nameTyped)) {
      return refuse(fmt::format("is longer than the {} characters of a name", shape_.nameTyped));
    } else if (field == shape_.mark) {
      if (Trimmed(bytes) != "" && Trimmed(bytes) != "*") return refuse("is neither * (marked for deletion) nor blank");
      record.Set(field, Trimmed(bytes).empty() ? " " : "*");
      return;
    }
    if (bytes.size() > width) return refuse(fmt::format("does not fit its {} characters", width));
    record.Set(field, bytes);
  }

  const Sheet& sheet_;
  const FormShape& shape_;
  kit::FixedRecord blank_;
  std::vector<int> fields_;  // the field of each column; -1 for a column passed over
  bool keyed_ = false;
};

// A whole number from 1 to most in the named column of a row; none with the reason.
std::optional<int> Numbered(const Sheet& sheet, const CsvRow& row, const std::string& column, int most,
                            std::vector<std::string>& reasons) {
  const int c = sheet.Column(column);
  if (c < 0) Fail(sheet.name + ": no column " + column);
  if (static_cast<std::size_t>(c) >= row.fields.size()) {
    reasons.push_back(fmt::format("{} fields under a header of {}", row.fields.size(), sheet.header.size()));
    return std::nullopt;
  }
  const std::string& cell = row.fields[static_cast<std::size_t>(c)];
  const FigureValue value = ReadFigure(cell);
  if (!value.number || !value.Whole() || value.milli < 1000 || value.milli > static_cast<int64_t>(most) * 1000) {
    reasons.push_back(fmt::format("{}: \"{}\" is not a number from 1 to {}", column, cell, most));
    return std::nullopt;
  }
  return static_cast<int>(value.milli / 1000);
}

// A record file as the import leaves it: the whole records it held, then those imported.
struct RecordWrite {
  console::Bytes held;  // whole records
  console::Bytes added;
  int length = 0;       // of a record
  std::string source;   // the CSV file they came from
  bool exists = false;
  std::size_t Count(const console::Bytes& bytes) const { return length == 0 ? 0 : bytes.size() / static_cast<std::size_t>(length); }
};

// What the folder holds of a file, by the name the programs give it.
struct Folder {
  explicit Folder(const std::string& path) : path(path), table(path) {}
  std::string path;
  console::FileTable table;
  std::string Resolve(const std::string& name) { return table.Resolve(name); }
  bool Exists(const std::string& name) {
    struct stat st;
    return lstat(Resolve(name).c_str(), &st) == 0;
  }
  std::optional<console::Bytes> Read(const std::string& name) {
    std::ifstream in(Resolve(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

struct Writes {
  explicit Writes(Folder& folder) : folder(folder) {}
  Folder& folder;
  std::map<std::string, RecordWrite> records;  // by file name
  std::optional<std::vector<console::Bytes>> names;
  std::optional<team::TeamTotals> totals;
  bool totalsFromSheet = false;  // the team totals as given, not worked out from the games
  Refusals refused;

  // The record file, with the records the folder holds of it.
  RecordWrite& File(const std::string& name, int length, const std::string& source) {
    const auto [it, added] = records.try_emplace(name);
    RecordWrite& file = it->second;
    if (added) {
      file.length = length;
      file.source = source;
      if (const std::optional<console::Bytes> bytes = folder.Read(name)) {
        file.exists = true;
        file.held = bytes->substr(0, bytes->size() - bytes->size() % static_cast<std::size_t>(length));
      }
    }
    return file;
  }
  // The latest record of the file as the import goes, or none.
  static std::optional<std::string_view> Latest(const RecordWrite& file) {
    const console::Bytes& bytes = file.added.empty() ? file.held : file.added;
    if (bytes.empty()) return std::nullopt;
    return std::string_view(bytes).substr(bytes.size() - static_cast<std::size_t>(file.length));
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& [name, write] : records) files.push_back(name);
    if (names) files.push_back(pitcher::kNamesFileName);
    if (totals) files.push_back(team::kTotalsFileName);
    return files;
  }
};

// The season totals the games are added to: those of the folder, zero for a folder without.
team::TeamTotals TotalsBefore(Folder& folder) {
  const std::optional<console::Bytes> bytes = folder.Read(team::kTotalsFileName);
  if (!bytes) return team::TeamTotals{};
  const std::optional<team::TeamTotals> totals = LatestTotals(ReadTotalsLines(*bytes));
  if (!totals) Fail(std::string(team::kTotalsFileName) + " does not read as the season totals; nothing was imported (dralstat check says why)");
  return *totals;
}

void Games(const Sheet& sheet, Writes& writes) {
  using namespace team;
  RecordWrite& file = writes.File(kGameFileName, kGameRecordLength, sheet.name);
  if (!writes.totals) writes.totals = TotalsBefore(writes.folder);
  const RecordReader reader(sheet, GameShape());
  for (const CsvRow& row : sheet.rows) {
    std::vector<std::string> reasons;
    const std::optional<kit::FixedRecord> record = reader.Record(row, reasons);
    if (!record) {
      writes.refused.Add(sheet, row, reasons);
      continue;
    }
    // Added into the season totals as a post adds it.
    const TotalsUpdate update = AddGameToTotals(*writes.totals, GameRecord(record->bytes));
    if (update.outcome != TotalsOutcome::Fits) {
      writes.refused.Add(sheet, row,
                         {update.outcome == TotalsOutcome::GameNumberOutOfRange ? "game number too large for the season totals"
                                                                                : "this game would overflow the season totals"});
      continue;
    }
    writes.totals = update.totals;
    file.added += record->bytes;
  }
}

// The rows of a sheet of player or pitcher records, each to the file of its number: the one
// asked for, or that of the number column.
template <class Post>
void RunningRecords(const Sheet& sheet, Writes& writes, const FormShape& shape, const std::string& numberColumn, int most,
                    int only, const std::function<std::string(int)>& fileOf, int length, Post post) {
  const RecordReader reader(sheet, shape);
  const bool numbered = sheet.Column(numberColumn) >= 0;
  if (only == 0 && !numbered)
    Fail(fmt::format("{}: no column {}; say which file the rows go to with --{}", sheet.name, numberColumn,
                     numberColumn == "position" ? "position N" : "pitcher N"));
  for (const CsvRow& row : sheet.rows) {
    std::vector<std::string> reasons;
    std::optional<int> number = only;
    if (numbered) {
      const std::optional<int> given = Numbered(sheet, row, numberColumn, most, reasons);
      // Asked for one, the rows of the others are passed over.
      if (only != 0 && given && *given != only) continue;
      if (only == 0) number = given;
    }
    std::optional<kit::FixedRecord> record = reader.Record(row, reasons);
    if (!record || !number || !reasons.empty()) {
      writes.refused.Add(sheet, row, reasons);
      continue;
    }
    RecordWrite& file = writes.File(fileOf(*number), length, sheet.name);
    // The running totals carried from the file's latest record and brought up to date, as a
    // post does.
    if (!post(*record, *number, Writes::Latest(file))) {
      writes.refused.Add(sheet, row, {"the running totals would not fit their fields"});
      continue;
    }
    file.added += record->bytes;
  }
}

void Players(const Sheet& sheet, const ImportRequest& request, Writes& writes) {
  using namespace player;
  RunningRecords(
      sheet, writes, PlayerShape(), "position", kPositionCount, request.position,
      [](int n) { return std::string(PositionNumbered(n).fileName); }, kPlayerRecordLength,
      [&](kit::FixedRecord& given, int position, std::optional<std::string_view> latest) {
        PlayerRecord record(given.bytes);
        if (Trimmed(record.Get(PositionPlayed)).empty()) record.Set(PositionPlayed, PositionNumbered(position).recordName);
        if (latest) {
          const PlayerRecord before{console::Bytes(*latest)};
          for (int f = TotalAtBats; f <= TotalPassedBalls; ++f) record.Set(f, before.Get(f));
        }
        if (!UpdateTotals(record)) return false;
        given.bytes = record.bytes;
        return true;
      });
}

void Pitchers(const Sheet& sheet, const ImportRequest& request, Writes& writes) {
  using namespace pitcher;
  RunningRecords(
      sheet, writes, PitcherShape(), "pitcherNumber", kPitcherCount, request.pitcher,
      [](int n) { return std::string(PitcherFileName(n)); }, kPitcherRecordLength,
      [&](kit::FixedRecord& given, int, std::optional<std::string_view> latest) {
        PitcherGameRecord record;
        record.bytes = given.bytes;
        if (latest) {
          PitcherGameRecord before;
          before.bytes = console::Bytes(*latest);
          record.CopyTotalsFrom(before);
        }
        if (!AddGameToTotals(record)) return false;
        given.bytes = record.bytes;
        return true;
      });
}

void Names(const Sheet& sheet, Writes& writes) {
  std::vector<console::Bytes> names(pitcher::kPitcherCount);
  const int column = sheet.Column("name");
  if (column < 0) Fail(sheet.name + ": no column name");
  for (const CsvRow& row : sheet.rows) {
    std::vector<std::string> reasons;
    const std::optional<int> p = Numbered(sheet, row, "pitcherNumber", pitcher::kPitcherCount, reasons);
    std::string error;
    const console::Bytes name =
        static_cast<std::size_t>(column) < row.fields.size() ? Cp437(Unmarked(row.fields[static_cast<std::size_t>(column)]), error) : "";
    if (!error.empty()) reasons.push_back("name: " + error);
    if (!p || !reasons.empty()) {
      writes.refused.Add(sheet, row, reasons);
      continue;
    }
    names[static_cast<std::size_t>(*p - 1)] = name;
  }
  writes.names = names;
}

void TeamTotals(const Sheet& sheet, Writes& writes) {
  if (sheet.rows.size() != 1) Fail(fmt::format("{}: {} rows; the totals are one", sheet.name, sheet.rows.size()));
  const CsvRow& row = sheet.rows[0];
  team::TeamTotals totals;
  std::vector<std::string> reasons;
  for (int f = 0; f < team::kTotalFieldCount; ++f) {
    const std::string column = team::kTotalFieldNames[f];
    const int c = sheet.Column(column);
    if (c < 0) Fail(sheet.name + ": no column " + column);
    if (static_cast<std::size_t>(c) >= row.fields.size()) continue;
    const std::string cell(Unmarked(row.fields[static_cast<std::size_t>(c)]));
    if (f == team::LastGameDate) {
      std::string error;
      totals.lastGameDate = Cp437(cell, error);
      if (!error.empty()) reasons.push_back(column + ": " + error);
      continue;
    }
    const FigureValue value = ReadFigure(cell);
    if (!value.number || !value.Whole() || value.milli < -32768000 || value.milli > 32767000)
      reasons.push_back(fmt::format("{}: \"{}\" is not a whole number of the totals' range", column, cell));
    else
      totals.numbers[static_cast<std::size_t>(f)] = static_cast<int16_t>(value.milli / 1000);
  }
  if (row.fields.size() != sheet.header.size())
    reasons.insert(reasons.begin(), fmt::format("{} fields under a header of {}", row.fields.size(), sheet.header.size()));
  if (!reasons.empty()) writes.refused.Add(sheet, row, reasons);
  writes.totals = totals;
  writes.totalsFromSheet = true;
}

void Take(Kind kind, const Sheet& sheet, const ImportRequest& request, Writes& writes) {
  switch (kind) {
    case Kind::Games: Games(sheet, writes); break;
    case Kind::TeamTotals: TeamTotals(sheet, writes); break;
    case Kind::Players: Players(sheet, request, writes); break;
    case Kind::Pitchers: Pitchers(sheet, request, writes); break;
    case Kind::Names: Names(sheet, writes); break;
    case Kind::PlayersByName: Fail("the batting by player is made from the records and cannot be imported");
  }
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Puts the import in place: the game records and the season totals through the game program's
// journal (so that they reach the disk together: a crash leaves both as they were, or the next
// start of the program completes both), every other file whole and atomically.
void Store(Writes& writes, const std::string& folder, Streams& streams) {
  console::HeadlessBackend backend;
  console::CapturedPrinter printer;
  console::Console con(backend, printer, folder);
  const auto games = writes.records.find(team::kGameFileName);
  std::vector<kit::JournalWrite> journal;
  if (games != writes.records.end() && writes.totals && !writes.totalsFromSheet) {
    const RecordWrite& file = games->second;
    const int held = static_cast<int>(file.Count(file.held));
    for (std::size_t n = 0; n < file.Count(file.added); ++n)
      journal.push_back({kit::JournalWrite::Kind::Record, team::kGameFileName, held + static_cast<int>(n) + 1,
                         file.added.substr(n * static_cast<std::size_t>(file.length), static_cast<std::size_t>(file.length))});
    journal.push_back({kit::JournalWrite::Kind::WholeFile, team::kTotalsFileName, 0, team::TotalsFileText(*writes.totals)});
    kit::WriteJournal(con, team::kJournalFileName, team::kJournalChannel, journal);
  }
  for (const auto& [name, write] : writes.records) {
    console::ReplaceFileAtomically(writes.folder.Resolve(name), write.held + write.added);
    const std::size_t held = write.Count(write.held);
    streams.out << fmt::format("wrote {} ({} from {}{})\n", name, Plural(write.Count(write.added), "record"), write.source,
                               held == 0 ? "" : fmt::format(", after the {} it held", held));
  }
  if (writes.names) {
    pitcher::WritePitcherNames(con, *writes.names);
    streams.out << "wrote " << pitcher::kNamesFileName << '\n';
  }
  if (writes.totals) {
    team::WriteTotalsFile(con, *writes.totals);
    streams.out << "wrote " << team::kTotalsFileName << '\n';
  }
  if (!journal.empty()) kit::DeleteJournal(con, team::kJournalFileName);
}

}  // namespace

int ImportCommand(const std::string& folderPath, const ImportRequest& request, Streams& streams) {
  const std::optional<Kind>& kind = request.kind;
  const std::string& from = request.from;
  try {
    Folder folder(folderPath);
    Writes writes(folder);
    // The files the import writes are held by their locks from before they are read until they
    // are in place.
    std::vector<console::FileLock> locks;
    auto lock = [&](const std::string& name) {
      std::optional<console::FileLock> taken;
      if (console::FileLock::TryTake(folderPath, name, taken) == console::FileLock::Outcome::HeldElsewhere)
        Fail(name + " is in use by a program; nothing was imported");
      if (taken) locks.push_back(std::move(*taken));
    };
    if (folder.Exists(team::kJournalFileName))
      Fail(std::string("a post a crash cut short waits in ") + team::kJournalFileName +
           "; start DralGame to complete it, then import again. Nothing was imported");
    std::vector<std::pair<Kind, std::string>> sheets;
    if (kind) {
      sheets.emplace_back(*kind, from);
    } else {
      for (const KindName& k : kKinds) {
        const std::string path = from + "/" + k.name + ".csv";
        if (Exists(path)) sheets.emplace_back(k.kind, path);
      }
      if (sheets.empty())
        Fail("no files of an export in " + from + " (games.csv, team-totals.csv, players.csv, pitchers.csv, names.csv)");
    }
    // Every record file a sheet may add to is locked before any is read.
    for (const auto& [k, path] : sheets) {
      if (k == Kind::Games) lock(team::kGameFileName);
      if (k == Kind::Players)
        for (int p = 1; p <= player::kPositionCount; ++p)
          if (request.position == 0 || request.position == p) lock(player::PositionNumbered(p).fileName);
      if (k == Kind::Pitchers)
        for (int p = 1; p <= pitcher::kPitcherCount; ++p)
          if (request.pitcher == 0 || request.pitcher == p) lock(pitcher::PitcherFileName(p));
    }
    for (const auto& [k, path] : sheets) Take(k, ReadSheet(path, path), request, writes);

    if (!writes.refused.lines.empty()) {
      for (const std::string& line : writes.refused.lines) streams.err << "dralstat: import: " << line << '\n';
      streams.err << fmt::format("dralstat: import: {} refused; nothing was imported\n", Plural(writes.refused.lines.size(), "row"));
      return 1;
    }
    // The pitchers' names, and totals given as they stand, only into a folder without them.
    for (const std::string& name : writes.Files()) {
      const bool given = name == pitcher::kNamesFileName || (name == team::kTotalsFileName && writes.totalsFromSheet);
      if (given && folder.Exists(name)) {
        const std::string path = folder.Resolve(name);
        Fail(path.substr(path.rfind('/') + 1) +
             " is in the folder already; import writes the names and the totals only into a folder without them, "
             "nothing was imported");
      }
    }
    Store(writes, folderPath, streams);
    return 0;
  } catch (const Failure& f) {
    streams.err << "dralstat: import: " << f.text << '\n';
  } catch (const console::BasicError& e) {
    streams.err << "dralstat: import: " << console::ErrorText(e.number) << '\n';
  }
  return 1;
}

}  // namespace stats
