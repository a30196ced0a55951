#pragma once
// CSV files as dralstat exports them, read back into data files: each row a record, each column
// the field of its layout name (the columns in front and the outs are passed over), the mark
// that kept a text from being read as a formula taken off again. Only files the folder does not
// hold yet are written, whole and atomically; nothing is written when any row cannot be.
#include <optional>
#include <string>

#include "stats/export_tables.h"
#include "stats/output.h"

namespace stats {

// kind: none for all, from a folder of the files export all wrote.
int ImportCommand(const std::string& folder, std::optional<Kind> kind, const std::string& from, Streams& streams);

}  // namespace stats
