#pragma once
// Every kind of record of a season as a table written row by row as the records are read: a
// row per record, a column per field under the field's layout name, a few columns in front
// saying where the record stands, and beside each innings figure its outs.
#include "season/data_folder.h"
#include "dralstat/export_formats.h"
#include "season/sheet_kinds.h"
#include "dralstat/output.h"

namespace stats {


// The column names of a kind, in order.
std::vector<std::string> ExportColumns(Kind kind);

// Writes the kind's table to out, opening its record files in turn; stops early once out has failed.
void WriteTable(Season& season, Kind kind, const ExportFormat& format, Output& out);

}  // namespace stats
