#pragma once
// The kinds of record a season's files hold, and the records of a file that are not of its
// kind: what no program of that kind ever writes, which no reader takes for a game. A record
// is foreign when it holds a byte no one can type (a control code) where its layout has text
// or figures; when it holds nothing but blanks and zero bytes (the forms never store a record
// without its game number); when not one of its figures (nor, in a player or pitcher record,
// of its running totals) is a number or blank; or, in a pitcher file, when its game number
// fills all three places (the pitcher program keeps two). Figures typed as text, which the
// programs take and count by their leading number, make no record foreign.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "season/fixed_record.h"
#include "season/data_folder.h"

namespace stats {

// What the records of a file are and which of their fields hold what.
struct RecordKind {
  const char* what;   // "game record"
  std::span<const kit::FieldLayout> fields;
  int firstFigure, lastFigure;  // the typed game figures
  int lastNumber;               // the figures and what the programs work out from them end here
  int innings;                  // -1: none
  int game;                     // the field naming the game
  int firstTyped, lastTyped;    // the fields typed on the entry form (a repeat is one of these)
  int firstFree, lastFree;      // bytes nothing reads (a reserve, a mark); lastFree < firstFree: none
  int keptGameNumber;           // characters of the game number the program keeps; 0: all
};

const RecordKind& KindOf(const RecordFile& file);

// The record numbers of the file's foreign records, in order (of the whole records; a partial
// record at the end is never read as a record). The file is open.
std::vector<int> ForeignRecords(const RecordFile& file);

// Why bytes (a record, or the partial record at the end of the file) are not a record of the
// kind: "a byte of code 13 in positionPlayed, which cannot be typed"; empty when they are.
std::string WhyForeign(const RecordKind& kind, std::string_view record);

// True when the file holds bytes and none of them is a record of its kind: a file of another
// kind under its name (its partial record at the end counts when it has no whole record).
bool WhollyForeign(const RecordFile& file);

// The file's records of its kind side by side, foreign ones left out, each with its record
// number.
struct RecordsOfKind {
  std::string_view all;  // the file's records
  bool leftOut = false;  // some were left out: the others are kept
  console::Bytes kept;
  std::vector<int> numbers;
  std::string_view Records() const { return leftOut ? std::string_view(kept) : all; }
  // The record number of the ith record (from 1).
  int Number(int i) const { return leftOut ? numbers[static_cast<std::size_t>(i - 1)] : i; }
};
RecordsOfKind OfKind(const RecordFile& file);

// "6", "6 to 9", "3, 6 to 9 and 12": record numbers in order as runs.
std::string RecordRuns(const std::vector<int>& numbers);

}  // namespace stats
