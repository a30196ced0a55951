#include "stats/import.h"

#include <fmt/format.h>
#include <sys/stat.h>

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
#include "pitcher/pitcher_names.h"
#include "pitcher/pitcher_record.h"
#include "pitcher/pitcher_state.h"
#include "player/player_record.h"
#include "player/positions.h"
#include "stats/csv_reader.h"
#include "stats/export_formats.h"
#include "stats/figure_value.h"
#include "team/game_record.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace stats {

namespace {

// Columns the exports put in front of the fields or beside them, which no field is read from.
constexpr const char* kLeadColumns[] = {"record", "position", "positionName", "pitcherNumber", "assignedName", "outs"};

struct Failure {
  std::string text;
};

[[noreturn]] void Fail(std::string text) { throw Failure{std::move(text)}; }

// A cell as the export wrote it, the mark taken off a text a spreadsheet would have read as a formula.
std::string_view Unmarked(std::string_view cell) {
  if (cell.size() > 1 && cell[0] == kTextMark && NeedsTextMark(cell.substr(1))) cell.remove_prefix(1);
  return cell;
}

// UTF-8 back to code page 437; U+0000 (kept by --raw) back to a zero byte.
console::Bytes Cp437(std::string_view utf8, const std::function<std::string()>& where) {
  console::Bytes bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) Fail(where() + ": not UTF-8");
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (code < 0x80) {
      bytes += static_cast<char>(code);
      continue;
    }
    const std::optional<unsigned char> byte = console::UnicodeToCp437(code);
    if (!byte) Fail(fmt::format("{}: U+{:04X} has no form in the files' code page", where(), static_cast<unsigned>(code)));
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
  std::string Where(std::size_t row, const std::string& column) const {
    return fmt::format("{}: row {}: {}", name, row + 1, column);
  }
};

Sheet ReadSheet(const std::string& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
  std::ostringstream all;
  all << in.rdbuf();
  Sheet sheet{shown, {}, {}};
  std::string error;
  std::vector<CsvRow> rows;
  if (!ReadCsv(all.str(), rows, error)) Fail(shown + ": " + error);
  if (rows.empty()) Fail(shown + ": no header row");
  sheet.header = rows.front();
  sheet.rows.assign(rows.begin() + 1, rows.end());
  for (std::size_t r = 0; r < sheet.rows.size(); ++r)
    if (sheet.rows[r].size() != sheet.header.size())
      Fail(fmt::format("{}: row {}: {} fields under a header of {}", shown, r + 1, sheet.rows[r].size(), sheet.header.size()));
  return sheet;
}

bool IsLead(const std::string& column) {
  for (const char* lead : kLeadColumns)
    if (column == lead) return true;
  return false;
}

// One record of the layout from a row: each field from its column (blank when there is none).
struct RecordShape {
  const kit::RecordLayout& layout;
  int firstFigure, lastFigure, innings, reserved;  // reserved: -1 for none; stays zero bytes
};

// The records of a sheet's rows: each field from the column of its name (blank where there is
// none), the columns in front passed over.
class RecordReader {
 public:
  RecordReader(const Sheet& sheet, const RecordShape& shape) : sheet_(sheet), shape_(shape), blank_(shape.layout) {
    for (std::size_t f = 0; f < shape.layout.fields.size(); ++f)
      if (static_cast<int>(f) != shape.reserved) blank_.Set(static_cast<int>(f), "");
    for (const std::string& column : sheet.header) {
      int field = -1;
      for (std::size_t f = 0; f < shape.layout.fields.size(); ++f)
        if (column == shape.layout.fields[f].name) field = static_cast<int>(f);
      if (!IsLead(column) && (field < 0 || field == shape.reserved)) Fail(sheet.name + ": no field is named " + column);
      fields_.push_back(IsLead(column) ? -1 : field);
    }
  }

  console::Bytes Record(std::size_t r) const {
    kit::FixedRecord record = blank_;
    for (std::size_t c = 0; c < fields_.size(); ++c) {
      const int field = fields_[c];
      if (field < 0) continue;
      const std::size_t width = static_cast<std::size_t>(record.Width(field));
      std::string cell(Unmarked(sheet_.rows[r][c]));
      if (field >= shape_.firstFigure && field <= shape_.lastFigure) cell = Fitted(cell, width, field == shape_.innings);
      auto where = [&] { return sheet_.Where(r, sheet_.header[c]); };
      const console::Bytes bytes = Cp437(cell, where);
      if (bytes.size() > width) Fail(fmt::format("{}: \"{}\" does not fit its {} characters", where(), cell, width));
      record.Set(field, bytes);
    }
    return record.bytes;
  }

 private:
  const Sheet& sheet_;
  RecordShape shape_;
  kit::FixedRecord blank_;
  std::vector<int> fields_;  // the field of each column; -1 for a column in front
};

std::size_t Number(const Sheet& sheet, std::size_t r, const std::string& column, std::size_t most) {
  const int c = sheet.Column(column);
  if (c < 0) Fail(sheet.name + ": no column " + column);
  const std::string& cell = sheet.rows[r][static_cast<std::size_t>(c)];
  const FigureValue value = ReadFigure(cell);
  if (!value.number || !value.Whole() || value.milli < 1000 || value.milli > static_cast<int64_t>(most) * 1000)
    Fail(fmt::format("{}: \"{}\" is not a number from 1 to {}", sheet.Where(r, column), cell, most));
  return static_cast<std::size_t>(value.milli / 1000);
}

// What an import writes: record files by name, and perhaps the names and the totals.
struct RecordWrite {
  console::Bytes bytes;  // whole records
  int length = 0;        // of a record
  std::string source;    // the CSV file they came from
  void Add(const console::Bytes& record, const std::string& from) {
    bytes += record;
    length = static_cast<int>(record.size());
    source = from;
  }
};

struct Writes {
  std::map<std::string, RecordWrite> records;  // by file name
  std::optional<std::vector<console::Bytes>> names;
  std::optional<team::TeamTotals> totals;
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& [name, write] : records) files.push_back(name);
    if (names) files.push_back(pitcher::kNamesFileName);
    if (totals) files.push_back(team::kTotalsFileName);
    return files;
  }
};

void Games(const Sheet& sheet, Writes& writes) {
  using namespace team;
  RecordWrite& file = writes.records[kGameFileName];
  file.length = kGameRecordLength;
  file.source = sheet.name;
  const RecordReader reader(sheet, {kGameLayout, OurScore, WildPitches, InningsPlayed, Reserved});
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) file.Add(reader.Record(r), sheet.name);
}

void Players(const Sheet& sheet, Writes& writes) {
  using namespace player;
  const RecordReader reader(sheet, {kPlayerLayout, GameAtBats, BattingAverage, -1, -1});
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const char* name = PositionNumbered(static_cast<int>(Number(sheet, r, "position", kPositionCount))).fileName;
    writes.records[name].Add(reader.Record(r), sheet.name);
  }
}

void Pitchers(const Sheet& sheet, Writes& writes) {
  using namespace pitcher;
  const RecordReader reader(sheet, {kPitcherLayout, GameAppearance, TotalEarnedRuns, InningsPitched, Reserved});
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const char* name = PitcherFileName(static_cast<int>(Number(sheet, r, "pitcherNumber", kPitcherCount)));
    writes.records[name].Add(reader.Record(r), sheet.name);
  }
}

void Names(const Sheet& sheet, Writes& writes) {
  std::vector<console::Bytes> names(pitcher::kPitcherCount);
  const int column = sheet.Column("name");
  if (column < 0) Fail(sheet.name + ": no column name");
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const std::size_t p = Number(sheet, r, "pitcherNumber", pitcher::kPitcherCount);
    names[p - 1] = Cp437(Unmarked(sheet.rows[r][static_cast<std::size_t>(column)]), [&] { return sheet.Where(r, "name"); });
  }
  writes.names = names;
}

void TeamTotals(const Sheet& sheet, Writes& writes) {
  if (sheet.rows.size() != 1) Fail(fmt::format("{}: {} rows; the totals are one", sheet.name, sheet.rows.size()));
  team::TeamTotals totals;
  for (int f = 0; f < team::kTotalFieldCount; ++f) {
    const std::string column = team::kTotalFieldNames[f];
    const int c = sheet.Column(column);
    if (c < 0) Fail(sheet.name + ": no column " + column);
    const std::string cell(Unmarked(sheet.rows[0][static_cast<std::size_t>(c)]));
    if (f == team::LastGameDate) {
      totals.lastGameDate = Cp437(cell, [&] { return sheet.Where(0, column); });
      continue;
    }
    const FigureValue value = ReadFigure(cell);
    if (!value.number || !value.Whole() || value.milli < -32768000 || value.milli > 32767000)
      Fail(fmt::format("{}: \"{}\" is not a whole number of the totals' range", sheet.Where(0, column), cell));
    totals.numbers[static_cast<std::size_t>(f)] = static_cast<int16_t>(value.milli / 1000);
  }
  writes.totals = totals;
}

void Take(Kind kind, const Sheet& sheet, Writes& writes) {
  switch (kind) {
    case Kind::Games: Games(sheet, writes); break;
    case Kind::TeamTotals: TeamTotals(sheet, writes); break;
    case Kind::Players: Players(sheet, writes); break;
    case Kind::Pitchers: Pitchers(sheet, writes); break;
    case Kind::Names: Names(sheet, writes); break;
    case Kind::PlayersByName: Fail("the batting by player is made from the records and cannot be imported");
  }
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string Plural(std::size_t n, const char* what) { return fmt::format("{} {}{}", n, what, n == 1 ? "" : "s"); }

}  // namespace

int ImportCommand(const std::string& folder, const ImportRequest& request, Streams& streams) {
  const std::optional<Kind>& kind = request.kind;
  const std::string& from = request.from;
  try {
    Writes writes;
    if (kind) {
      Take(*kind, ReadSheet(from, from), writes);
    } else {
      bool any = false;
      for (const KindName& k : kKinds) {
        const std::string path = from + "/" + k.name + ".csv";
        if (!Exists(path)) continue;
        Take(k.kind, ReadSheet(path, path), writes);
        any = true;
      }
      if (!any) Fail("no files of an export in " + from + " (games.csv, team-totals.csv, players.csv, pitchers.csv, names.csv)");
    }

    // Only files the folder does not hold yet, each held by its lock while it is written.
    console::FileTable table(folder);
    std::vector<console::FileLock> locks;
    for (const std::string& name : writes.Files()) {
      std::optional<console::FileLock> lock;
      if (console::FileLock::TryTake(folder, name, lock) == console::FileLock::Outcome::HeldElsewhere)
        Fail(name + " is in use by a program; nothing was imported");
      const std::string path = table.Resolve(name);
      if (Exists(path))
        Fail(path.substr(path.rfind('/') + 1) +
             " is in the folder already; import writes only files the folder does not hold, nothing was imported");
      if (lock && name != pitcher::kNamesFileName && name != team::kTotalsFileName) locks.push_back(std::move(*lock));
    }
    for (const auto& [name, write] : writes.records) {
      console::ReplaceFileAtomically(table.Resolve(name), write.bytes);
      const std::size_t count = write.length == 0 ? 0 : write.bytes.size() / static_cast<std::size_t>(write.length);
      streams.out << fmt::format("wrote {} ({} from {})\n", name, Plural(count, "record"), write.source);
    }
    if (writes.names || writes.totals) {
      console::HeadlessBackend backend;
      console::CapturedPrinter printer;
      console::Console con(backend, printer, folder);
      if (writes.names) {
        pitcher::WritePitcherNames(con, *writes.names);
        streams.out << "wrote " << pitcher::kNamesFileName << '\n';
      }
      if (writes.totals) {
        team::WriteTotalsFile(con, *writes.totals);
        streams.out << "wrote " << team::kTotalsFileName << '\n';
      }
    }
    return 0;
  } catch (const Failure& f) {
    streams.err << "dralstat: import: " << f.text << '\n';
  } catch (const console::BasicError& e) {
    streams.err << "dralstat: import: " << console::ErrorText(e.number) << '\n';
  }
  return 1;
}

}  // namespace stats
