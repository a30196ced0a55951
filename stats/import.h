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

struct ImportRequest {
  std::optional<Kind> kind;  // none: all, from a folder of the files export all wrote
  std::string from;
  int position = 0;  // players: every row into this position's file; 0: by the position column
  int pitcher = 0;   // pitchers: likewise
};

int ImportCommand(const std::string& folder, const ImportRequest& request, Streams& streams);

}  // namespace stats
