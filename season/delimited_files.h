#pragma once
// The two delimited text files read line by line, so that a damaged line is found where it is:
// the team totals (18 equal lines of 18 fields) and the pitcher names (six fields).
#include <optional>
#include <string>
#include <vector>

#include "text/text.h"
#include "season/team_totals.h"

namespace stats {

struct TotalsLine {
  // Every field as text, as the reader reads text fields.
  std::vector<console::Bytes> fields;
  // The line read as the program reads it (the date as text, every other field as an integer),
  // when it holds 18 fields that read so; otherwise why not.
  std::optional<team::TeamTotals> totals;
  std::string fault;
};

// The lines of the file, each ended by CR LF (the last may lack it); a byte 26 ends the file.
std::vector<TotalsLine> ReadTotalsLines(const console::Bytes& file);

// The values the screens and printouts use: those of the last line that reads as totals.
std::optional<team::TeamTotals> LatestTotals(const std::vector<TotalsLine>& lines);

// Every text field of the file, across line ends, until nothing but blanks is left.
std::vector<console::Bytes> ReadNameFields(const console::Bytes& file);

}  // namespace stats
