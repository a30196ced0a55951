#pragma once
// CSV files as dralstat exports them, read back into data files: each row a record, each column
// the field of its layout name (the columns in front and the outs are passed over), the mark
// that kept a text from being read as a formula taken off again. Records are added after those
// a file holds, whole and atomically; nothing is written when any row cannot be. A row the file
// holds already (a game of the same number, date and opponent; a player's or pitcher's game of
// the same number and name) is passed over and counted, so that a sheet that has grown since
// can be imported again, unless again is asked for.
#include <optional>
#include <string>

#include "season/sheet_kinds.h"
#include "season/streams.h"

namespace stats {

struct ImportRequest {
  std::optional<Kind> kind;  // none: all, from a folder of the files export all wrote
  std::string from;
  int position = 0;  // players: every row into this position's file; 0: by the position column
  int pitcher = 0;   // pitchers: likewise
  bool again = false;  // rows the files hold already are added all the same
};

int ImportCommand(const std::string& folder, const ImportRequest& request, Streams& streams);

}  // namespace stats
