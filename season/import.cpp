#include "season/import.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "text/cp437.h"
#include "text/errors.h"
#include "os/file_lock.h"
#include "os/files.h"
#include "season/fixed_record.h"
#include "season/journal.h"
#include "season/pitcher_names.h"
#include "season/pitcher_record.h"
#include "season/season_files.h"
#include "season/game_totals.h"
#include "season/season_archive_limits.h"
#include "season/player_record.h"
#include "season/positions.h"
#include "season/csv_reader.h"
#include "season/delimited_files.h"
#include "season/sheet_cells.h"
#include "season/figure_value.h"
#include "season/game_record.h"
#include "season/team_totals.h"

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

// UTF-8 back to code page 437; U+0000 (kept by --raw) back to a zero byte. A text of ASCII
// alone is itself; another is formed in scratch. Empty, with why in error, for a text that has
// no form there: the first character that has none is named, as itself and by its number.
std::string_view Cp437(std::string_view utf8, std::string& scratch, std::string& error) {
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return utf8;
  scratch.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      error = "is not UTF-8";
      return "";
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (code < 0x80) {
      scratch += static_cast<char>(code);
      continue;
    }
    const std::optional<unsigned char> byte = console::UnicodeToCp437(code);
    if (!byte) {
      error = fmt::format("holds {} (U+{:04X}), which has no form in the files' code page",
                          utf8.substr(i - static_cast<std::size_t>(length), static_cast<std::size_t>(length)),
                          static_cast<unsigned>(code));
      return "";
    }
    scratch += static_cast<char>(*byte);
  }
  return scratch;
}

console::Bytes Cp437(std::string_view utf8, std::string& error) {
  std::string scratch;
  return console::Bytes(Cp437(utf8, scratch, error));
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

// A CSV file's header: the column of each name.
struct Sheet {
  std::string name;  // for messages
  std::vector<std::string> header;
  int Column(const std::string& column) const {
    for (std::size_t c = 0; c < header.size(); ++c)
      if (header[c] == column) return static_cast<int>(c);
    return -1;
  }
};

// Reads the file a piece at a time: the header to header, then every row to row as it is read.
void ReadRows(const std::string& path, const std::string& shown, const std::function<void(const Sheet&)>& header,
              const std::function<void(const CsvRow&)>& row) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
  Sheet sheet{shown, {}};
  bool headed = false;
  CsvReader reader([&](const CsvRow& r) {
    if (headed) return row(r);
    sheet.header = r.fields;
    headed = true;
    header(sheet);
  });
  std::string error;
  std::vector<char> chunk(1 << 20);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())), error)) Fail(shown + ": " + error);
  }
  if (!reader.Finish(error)) Fail(shown + ": " + error);
  if (!headed) Fail(shown + ": no header row");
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
  std::array<int, 3> identity;  // what makes two records one game (-1 for none)
};

const FormShape& GameShape() {
  using namespace team;
  static const FormShape shape{kGameLayout, KeyName, 5, OurScore, WildPitches, 4, InningsPlayed, -1, 0, -1, -1,
                               Reserved, DeleteMark, {KeyName, GameDate, OpponentName}};
  return shape;
}

const FormShape& PlayerShape() {
  using namespace player;
  static const FormShape shape{kPlayerLayout, GameNumber, 3, GameAtBats, PassedBalls, 2, -1, PlayerName, 24,
                               TotalAtBats, BattingAverage, -1, -1, {GameNumber, PlayerName, -1}};
  return shape;
}

const FormShape& PitcherShape() {
  using namespace pitcher;
  static const FormShape shape{kPitcherLayout, GameNumber, 2, GameAppearance, WildPitches, 2, InningsPitched,
                               PitcherName, 24, TotalInnings, TotalEarnedRuns, Reserved, -1, {GameNumber, PitcherName, -1}};
  return shape;
}

// The records of a sheet's rows, each field from the column of its name (blank where there is
// none) and checked as the entry form checks it.
class RecordReader {
 public:
  RecordReader(const Sheet& sheet, const FormShape& shape)
      : sheet_(sheet), shape_(shape), blank_(shape.layout), record_(shape.layout) {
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

  // The record of a row (valid until the next), or none with the reasons in reasons.
  const kit::FixedRecord* Record(const CsvRow& row, std::vector<std::string>& reasons) {
    if (row.fields.size() != sheet_.header.size()) {
      reasons.push_back(fmt::format("{} fields under a header of {}", row.fields.size(), sheet_.header.size()));
      return nullptr;
    }
    record_.bytes = blank_.bytes;
    for (std::size_t c = 0; c < fields_.size(); ++c) {
      const int field = fields_[c];
      if (field >= 0) Take(record_, field, sheet_.header[c], Unmarked(row.fields[c]), reasons);
    }
    return reasons.empty() ? &record_ : nullptr;
  }

 private:
  void Take(kit::FixedRecord& record, int field, const std::string& column, std::string_view given,
            std::vector<std::string>& reasons) {
    const std::size_t width = static_cast<std::size_t>(record.Width(field));
    const bool figure = field >= shape_.firstFigure && field <= shape_.lastFigure;
    std::string_view cell = given;
    if (figure && (given.starts_with("0.") || given.starts_with("-0.") || (field == shape_.innings && given.ends_with(".0")))) {
      fitted_ = Fitted(std::string(given), width, field == shape_.innings);
      cell = fitted_;
    }
    if (field == shape_.key && std::any_of(cell.begin(), cell.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      upper_.assign(cell);
      for (char& c : upper_) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      cell = upper_;
    }
    auto refuse = [&](const std::string& why) { reasons.push_back(fmt::format("{}: \"{}\" {}", column, std::string(given), why)); };
    std::string error;
    const std::string_view bytes = Cp437(cell, scratch_, error);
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
  kit::FixedRecord blank_, record_;
  std::vector<int> fields_;  // the field of each column; -1 for a column passed over
  bool keyed_ = false;
  std::string fitted_, upper_, scratch_;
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

// A record's identity: the texts of its identity fields, trailing blanks (and the zero bytes of
// a field never typed into) aside, each after its length.
std::string Identity(const FormShape& shape, std::string_view record) {
  std::string identity;
  for (const int field : shape.identity) {
    if (field < 0) continue;
    const kit::FieldLayout& f = shape.layout.fields[static_cast<std::size_t>(field)];
    std::string_view text = record.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    identity += static_cast<char>(text.size());
    identity += text;
  }
  return identity;
}

// A record file as the import leaves it: the whole records it held, then those imported.
struct RecordWrite {
  console::Bytes held;  // whole records
  console::Bytes added;
  int length = 0;       // of a record
  std::string source;   // the CSV file they came from
  bool exists = false;
  std::size_t passedOver = 0;  // rows of a sheet that were records held already
  std::size_t Count(const console::Bytes& bytes) const { return length == 0 ? 0 : bytes.size() / static_cast<std::size_t>(length); }
  // True when a record held has the identity of record (the held ones' made when first asked).
  bool Holds(const FormShape& shape, std::string_view record) {
    if (held.empty()) return false;
    if (!heldIdentities) {
      heldIdentities.emplace();
      const std::size_t size = static_cast<std::size_t>(length);
      for (std::size_t at = 0; at + size <= held.size(); at += size)
        heldIdentities->insert(Identity(shape, std::string_view(held).substr(at, size)));
    }
    return heldIdentities->count(Identity(shape, record)) != 0;
  }

 private:
  std::optional<std::unordered_set<std::string>> heldIdentities;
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
  // A file longer than its kind can be is refused by name, never read.
  std::optional<console::Bytes> Read(const std::string& name) {
    struct stat st;
    const std::string path = Resolve(name);
    if (const int64_t longest = LongestSeasonFile(name);
        longest > 0 && stat(path.c_str(), &st) == 0 && static_cast<int64_t>(st.st_size) > longest)
      Fail(fmt::format("{} is {} bytes, more than such a file can hold ({}); nothing was imported",
                       path.substr(path.rfind('/') + 1), st.st_size, longest));
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

struct Writes {
  Writes(Folder& folder, bool again) : folder(folder), again(again) {}
  Folder& folder;
  bool again;  // rows the files hold already are added all the same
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

// What takes the rows of one kind of sheet, one at a time.
class RowTaker {
 public:
  virtual ~RowTaker() = default;
  virtual void Row(const CsvRow& row) = 0;
  virtual void End() {}
};

class GameRows : public RowTaker {
 public:
  GameRows(const Sheet& sheet, Writes& writes)
      : sheet_(sheet), writes_(writes), reader_(sheet, GameShape()),
        file_(writes.File(team::kGameFileName, team::kGameRecordLength, sheet.name)) {
    if (!writes.totals) writes.totals = TotalsBefore(writes.folder);
  }
  void Row(const CsvRow& row) override {
    using namespace team;
    std::vector<std::string> reasons;
    const kit::FixedRecord* record = reader_.Record(row, reasons);
    if (!record) return writes_.refused.Add(sheet_, row, reasons);
    if (!writes_.again && file_.Holds(GameShape(), record->bytes)) {
      ++file_.passedOver;
      return;
    }
    // Added into the season totals as a post adds it.
    const TotalsUpdate update = AddGameToTotals(*writes_.totals, GameRecord(record->bytes));
    if (update.outcome != TotalsOutcome::Fits)
      return writes_.refused.Add(sheet_, row,
                                 {update.outcome == TotalsOutcome::GameNumberOutOfRange ? "game number too large for the season totals"
                                                                                        : "this game would overflow the season totals"});
    writes_.totals = update.totals;
    file_.added += record->bytes;
  }

 private:
  const Sheet& sheet_;
  Writes& writes_;
  RecordReader reader_;
  RecordWrite& file_;
};

// The running totals of a record carried from the file's latest record (none: blank) and
// brought up to date as a post does; false when they would not fit.
using Post = std::function<bool(kit::FixedRecord& record, int number, std::optional<std::string_view> latest)>;

// The rows of a sheet of player or pitcher records, each to the file of its number: the one
// asked for, or that of the number column.
class RunningRows : public RowTaker {
 public:
  RunningRows(const Sheet& sheet, Writes& writes, const FormShape& shape, std::string numberColumn, int most, int only,
              std::function<std::string(int)> fileOf, int length, Post post,
              std::function<void(kit::FixedRecord&, int)> prepare = {})
      : sheet_(sheet), writes_(writes), shape_(shape), reader_(sheet, shape), numberColumn_(std::move(numberColumn)), most_(most),
        only_(only), fileOf_(std::move(fileOf)), length_(length), post_(std::move(post)), prepare_(std::move(prepare)),
        record_(shape.layout),
        figures_(FiguresOf(shape)), computed_(ComputedOf(shape)) {
    numbered_ = sheet.Column(numberColumn_) >= 0;
    if (only == 0 && !numbered_)
      Fail(fmt::format("{}: no column {}; say which file the rows go to with --{}", sheet.name, numberColumn_,
                       numberColumn_ == "position" ? "position N" : "pitcher N"));
  }
  void Row(const CsvRow& row) override {
    std::vector<std::string> reasons;
    std::optional<int> number = only_;
    if (numbered_) {
      const std::optional<int> given = Numbered(sheet_, row, numberColumn_, most_, reasons);
      // Asked for one, the rows of the others are passed over.
      if (only_ != 0 && given && *given != only_) return;
      if (only_ == 0) number = given;
    }
    const kit::FixedRecord* read = reader_.Record(row, reasons);
    if (!read || !number || !reasons.empty()) return writes_.refused.Add(sheet_, row, reasons);
    record_.bytes = read->bytes;
    if (prepare_) prepare_(record_, *number);
    if (*number != lastNumber_) {
      file_ = &writes_.File(fileOf_(*number), length_, sheet_.name);
      lastNumber_ = *number;
    }
    if (!writes_.again && file_->Holds(shape_, record_.bytes)) {
      ++file_->passedOver;
      return;
    }
    if (!Posted(*number)) return writes_.refused.Add(sheet_, row, {"the running totals would not fit their fields"});
    file_->added += record_.bytes;
  }

 private:
  const Sheet& sheet_;
  Writes& writes_;
  const FormShape& shape_;
  RecordReader reader_;
  std::string numberColumn_;
  int most_, only_;
  std::function<std::string(int)> fileOf_;
  int length_;
  Post post_;
  std::function<void(kit::FixedRecord&, int)> prepare_;  // what the form fills in itself
  // The post of record_ to the file of number. What a post gives depends on the totals it
  // carries and the game's figures alone: a record that carries what the one before carried and
  // has its figures (as long files do, game after game) comes out as it did.
  bool Posted(int number) {
    const std::optional<std::string_view> latest = Writes::Latest(*file_);
    const std::string_view figures = std::string_view(record_.bytes).substr(figures_.offset, figures_.length);
    const std::string_view carried = latest ? latest->substr(computed_.offset, computed_.length) : std::string_view();
    if (memo_ && number == memoNumber_ && figures == memoFigures_ && carried == memoCarried_ && latest.has_value() == memoLatest_) {
      record_.bytes.replace(computed_.offset, computed_.length, memoComputed_);
      return true;
    }
    memoNumber_ = number;
    memoFigures_.assign(figures);
    memoCarried_.assign(carried);
    memoLatest_ = latest.has_value();
    memo_ = post_(record_, number, latest);
    if (memo_) memoComputed_.assign(std::string_view(record_.bytes).substr(computed_.offset, computed_.length));
    return memo_;
  }

  struct Part {
    std::size_t offset, length;
  };
  static Part FiguresOf(const FormShape& shape) {
    const kit::FieldLayout &first = shape.layout.fields[static_cast<std::size_t>(shape.firstFigure)],
                           &last = shape.layout.fields[static_cast<std::size_t>(shape.lastFigure)];
    return {static_cast<std::size_t>(first.offset), static_cast<std::size_t>(last.offset + last.width - first.offset)};
  }
  static Part ComputedOf(const FormShape& shape) {
    const kit::FieldLayout &first = shape.layout.fields[static_cast<std::size_t>(shape.firstComputed)],
                           &last = shape.layout.fields[static_cast<std::size_t>(shape.lastComputed)];
    return {static_cast<std::size_t>(first.offset), static_cast<std::size_t>(last.offset + last.width - first.offset)};
  }

  bool numbered_ = false;
  int lastNumber_ = 0;
  RecordWrite* file_ = nullptr;
  kit::FixedRecord record_;
  Part figures_, computed_;
  bool memo_ = false, memoLatest_ = false;
  int memoNumber_ = 0;
  std::string memoFigures_, memoCarried_, memoComputed_;
};

std::unique_ptr<RowTaker> PlayerRows(const Sheet& sheet, const ImportRequest& request, Writes& writes) {
  using namespace player;
  return std::make_unique<RunningRows>(
      sheet, writes, PlayerShape(), "position", kPositionCount, request.position,
      [](int n) { return std::string(PositionNumbered(n).fileName); }, kPlayerRecordLength,
      [](kit::FixedRecord& given, int, std::optional<std::string_view> latest) {
        PlayerRecord record(given.bytes);
        if (latest) {
          const std::size_t from = static_cast<std::size_t>(kPlayerFields[TotalAtBats].offset);
          const std::size_t length = static_cast<std::size_t>(kPlayerFields[TotalPassedBalls].offset + 3) - from;
          record.bytes.replace(from, length, latest->substr(from, length));
        }
        if (!UpdateTotals(record)) return false;
        given.bytes = record.bytes;
        return true;
      },
      // The position's name, as the form writes it: that of the file the record goes to, whatever
      // the sheet's column says (a row of another position's sheet taken into this file).
      [](kit::FixedRecord& record, int position) { record.Set(PositionPlayed, PositionNumbered(position).recordName); });
}

std::unique_ptr<RowTaker> PitcherRows(const Sheet& sheet, const ImportRequest& request, Writes& writes) {
  using namespace pitcher;
  return std::make_unique<RunningRows>(
      sheet, writes, PitcherShape(), "pitcherNumber", kPitcherCount, request.pitcher,
      [](int n) { return std::string(PitcherFileName(n)); }, kPitcherRecordLength,
      [](kit::FixedRecord& given, int, std::optional<std::string_view> latest) {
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

class NameRows : public RowTaker {
 public:
  NameRows(const Sheet& sheet, Writes& writes) : sheet_(sheet), writes_(writes), names_(pitcher::kPitcherCount) {
    column_ = sheet.Column("name");
    if (column_ < 0) Fail(sheet.name + ": no column name");
  }
  void Row(const CsvRow& row) override {
    std::vector<std::string> reasons;
    const std::optional<int> p = Numbered(sheet_, row, "pitcherNumber", pitcher::kPitcherCount, reasons);
    std::string error;
    const console::Bytes name = static_cast<std::size_t>(column_) < row.fields.size()
                                    ? Cp437(Unmarked(row.fields[static_cast<std::size_t>(column_)]), error)
                                    : "";
    if (!error.empty()) reasons.push_back(fmt::format("name: \"{}\" {}", row.fields[static_cast<std::size_t>(column_)], error));
    if (!p || !reasons.empty()) return writes_.refused.Add(sheet_, row, reasons);
    names_[static_cast<std::size_t>(*p - 1)] = name;
  }
  void End() override { writes_.names = names_; }

 private:
  const Sheet& sheet_;
  Writes& writes_;
  std::vector<console::Bytes> names_;
  int column_;
};

class TotalsRows : public RowTaker {
 public:
  TotalsRows(const Sheet& sheet, Writes& writes) : sheet_(sheet), writes_(writes) {}
  void Row(const CsvRow& row) override {
    if (++rows_ > 1) return;
    team::TeamTotals totals;
    std::vector<std::string> reasons;
    if (row.fields.size() != sheet_.header.size())
      reasons.push_back(fmt::format("{} fields under a header of {}", row.fields.size(), sheet_.header.size()));
    for (int f = 0; f < team::kTotalFieldCount; ++f) {
      const std::string column = team::kTotalFieldNames[f];
      const int c = sheet_.Column(column);
      if (c < 0) Fail(sheet_.name + ": no column " + column);
      if (static_cast<std::size_t>(c) >= row.fields.size()) continue;
      const std::string cell(Unmarked(row.fields[static_cast<std::size_t>(c)]));
      if (f == team::LastGameDate) {
        std::string error;
        totals.lastGameDate = Cp437(cell, error);
        if (!error.empty()) reasons.push_back(fmt::format("{}: \"{}\" {}", column, cell, error));
        continue;
      }
      const FigureValue value = ReadFigure(cell);
      if (!value.number || !value.Whole() || value.milli < -32768000 || value.milli > 32767000)
        reasons.push_back(fmt::format("{}: \"{}\" is not a whole number of the totals' range", column, cell));
      else
        totals.numbers[static_cast<std::size_t>(f)] = static_cast<int16_t>(value.milli / 1000);
    }
    if (!reasons.empty()) writes_.refused.Add(sheet_, row, reasons);
    writes_.totals = totals;
    writes_.totalsFromSheet = true;
  }
  void End() override {
    if (rows_ != 1) Fail(fmt::format("{}: {} rows; the totals are one", sheet_.name, rows_));
  }

 private:
  const Sheet& sheet_;
  Writes& writes_;
  std::size_t rows_ = 0;
};

std::unique_ptr<RowTaker> TakerOf(Kind kind, const Sheet& sheet, const ImportRequest& request, Writes& writes) {
  switch (kind) {
    case Kind::Games: return std::make_unique<GameRows>(sheet, writes);
    case Kind::TeamTotals: return std::make_unique<TotalsRows>(sheet, writes);
    case Kind::Players: return PlayerRows(sheet, request, writes);
    case Kind::Pitchers: return PitcherRows(sheet, request, writes);
    case Kind::Names: return std::make_unique<NameRows>(sheet, writes);
    case Kind::PlayersByName: break;
  }
  Fail("the batting by player is made from the records and cannot be imported");
}

void Take(Kind kind, const std::string& path, const ImportRequest& request, Writes& writes) {
  Sheet header;
  std::unique_ptr<RowTaker> taker;
  ReadRows(
      path, path,
      [&](const Sheet& sheet) {
        header = sheet;
        taker = TakerOf(kind, header, request, writes);
      },
      [&](const CsvRow& row) { taker->Row(row); });
  taker->End();
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Puts the import in place: the game records and the season totals through the game program's
// journal (so that they reach the disk together: a crash leaves both as they were, or the next
// start of the program completes both), every other file whole and atomically.
void Store(Writes& writes, const std::string& folder, Streams& streams) {
  // The text files are written as their programs write them, each under its lock.
  std::vector<console::FileLock> locks;
  const auto hold = [&](const std::string& name) {
    std::optional<console::FileLock> taken;
    if (console::FileLock::TryTake(folder, name, taken) == console::FileLock::Outcome::HeldElsewhere)
      Fail(name + " is in use by a program; nothing was imported");
    if (taken) locks.push_back(std::move(*taken));
  };
  const auto games = writes.records.find(team::kGameFileName);
  // A sheet whose every row the file held already leaves the file, and the season totals worked
  // out from its games, as they were.
  const auto unchanged = [](const RecordWrite& write) { return write.added.empty() && write.passedOver > 0; };
  if (games != writes.records.end() && unchanged(games->second) && !writes.totalsFromSheet) writes.totals.reset();
  std::vector<kit::JournalWrite> journal;
  const std::string journalPath = writes.folder.Resolve(team::kJournalFileName);
  if (writes.totals) hold(team::kTotalsFileName);
  if (writes.names) hold(pitcher::kNamesFileName);
  if (games != writes.records.end() && writes.totals && !writes.totalsFromSheet) {
    hold(team::kJournalFileName);
    const RecordWrite& file = games->second;
    const int held = static_cast<int>(file.Count(file.held));
    for (std::size_t n = 0; n < file.Count(file.added); ++n)
      journal.push_back({kit::JournalWrite::Kind::Record, team::kGameFileName, held + static_cast<int>(n) + 1,
                         file.added.substr(n * static_cast<std::size_t>(file.length), static_cast<std::size_t>(file.length))});
    journal.push_back({kit::JournalWrite::Kind::WholeFile, team::kTotalsFileName, 0, team::TotalsFileText(*writes.totals)});
    console::ReplaceFileAtomically(journalPath, kit::JournalText(journal));
  }
  for (const auto& [name, write] : writes.records) {
    if (unchanged(write)) {
      streams.err << fmt::format("dralstat: left {} as it was ({} of {} there already)\n", name, Plural(write.passedOver, "row"),
                                 write.source);
      continue;
    }
    console::ReplaceFileAtomically(writes.folder.Resolve(name), write.held + write.added);
    const std::size_t held = write.Count(write.held);
    streams.err << fmt::format("dralstat: wrote {} ({} from {}{}{})\n", name, Plural(write.Count(write.added), "record"), write.source,
                               held == 0 ? "" : fmt::format(", after the {} it held", held),
                               write.passedOver == 0 ? ""
                                                     : fmt::format("; {} there already passed over", Plural(write.passedOver, "row")));
  }
  if (writes.names) {
    console::ReplaceFileAtomically(writes.folder.Resolve(pitcher::kNamesFileName), pitcher::PitcherNamesText(*writes.names));
    streams.err << "dralstat: wrote " << pitcher::kNamesFileName << '\n';
  }
  if (writes.totals) {
    console::ReplaceFileAtomically(writes.folder.Resolve(team::kTotalsFileName), team::TotalsFileText(*writes.totals));
    streams.err << "dralstat: wrote " << team::kTotalsFileName << '\n';
  }
  if (!journal.empty()) console::RemoveFileDurably(journalPath);
}

}  // namespace

int ImportCommand(const std::string& folderPath, const ImportRequest& request, Streams& streams) {
  const std::optional<Kind>& kind = request.kind;
  const std::string& from = request.from;
  try {
    Folder folder(folderPath);
    Writes writes(folder, request.again);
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
    for (const auto& [k, path] : sheets) Take(k, path, request, writes);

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
