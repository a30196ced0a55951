#pragma once
// A table written as CSV (RFC 4180: CR LF line ends, a header row, fields quoted where they
// hold a comma, a quote or a line end) or as a JSON array of objects.
#include <nlohmann/json.hpp>
#include <string>

#include "stats/export_tables.h"

namespace stats {

// raw: every field as its stored text instead of texts trimmed and figures as numbers.
std::string TableCsv(const Table& table, bool raw);
nlohmann::ordered_json TableJson(const Table& table, bool raw);

}  // namespace stats
