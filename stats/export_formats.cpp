/*
 * Turns a table held in memory into CSV text or a JSON array with one object per row. Raw output
 * takes the stored text in both forms; otherwise CSV takes the shown text, and JSON writes figures
 * as numbers and the other cells as shown text.
 */
#include "stats/export_formats.h"

#include <cmath>

namespace stats {

namespace {

// A quote inside is doubled and the whole field quoted: 5" bat becomes "5"" bat".
void AppendCsvField(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

template <class Each>
void AppendCsvRow(std::string& out, std::size_t count, Each each) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    AppendCsvField(out, each(i));
  }
  out += "\r\n";
}

nlohmann::ordered_json NumberJson(double value) {
  // Whole values go out as integers, 3.0 as 3, while 0.35 stays as it is. The bound lies below
  // 2^53, up to which a double holds whole numbers exactly; NaN and infinity fail the tests and
  // never reach the cast.
  if (std::nearbyint(value) == value && std::fabs(value) < 9e15) return static_cast<long long>(value);
  return value;
}

}  // namespace

std::string TableCsv(const Table& table, bool raw) {
  std::string out;
  AppendCsvRow(out, table.columns.size(), [&](std::size_t i) { return table.columns[i]; });
  for (const std::vector<Cell>& row : table.rows)
    AppendCsvRow(out, row.size(), [&](std::size_t i) { return raw ? row[i].raw : row[i].text; });
  return out;
}

nlohmann::ordered_json TableJson(const Table& table, bool raw) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  rows.get_ref<nlohmann::ordered_json::array_t&>().reserve(table.rows.size());
  for (const std::vector<Cell>& row : table.rows) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // The columns are distinct: each goes at the end without a search for an earlier one.
    auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(row.size());
    // A row may not hold more cells than there are columns, as the column is read unchecked.
    for (std::size_t i = 0; i < row.size(); ++i) {
      const Cell& cell = row[i];
      members.emplace_back(table.columns[i],
                           raw ? nlohmann::ordered_json(cell.raw)
                               : cell.isNumber ? NumberJson(cell.number) : nlohmann::ordered_json(cell.text));
    }
    rows.push_back(std::move(object));
  }
  return rows;
}

}  // namespace stats
