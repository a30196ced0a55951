#pragma once
// What is wrong with the data files of a season, file by file and record by record.
#include <string>
#include <vector>

#include "season/data_folder.h"
#include "season/team_totals.h"

namespace stats {

struct Finding {
  bool problem = true;  // false: a note, which does not make the folder unsound
  std::string file;     // as the folder spells it
  int record = 0;       // from 1; 0 for the file as a whole
  std::string text;
  std::string unit = "record";  // what the number counts: records, or lines of a text file
  bool mendable = true;         // repair can mend it by recomputing
  bool aboutReading = false;    // a file or record that cannot be read as the layout says
  int lastRecord = 0;           // beyond record: the finding is about records record to lastRecord
  bool setAside = false;        // records not of their file's kind, which repair sets aside
};

// The line printed for a finding: "Catcher.Ran: record 3: ...", "DralGame.seq: note: ...",
// "DralGame.DAT: records 31 to 32: ...".
std::string FindingLine(const Finding& finding);

// Findings about every file of the season; none for a sound folder.
std::vector<Finding> CheckSeason(Season& season);

// What the other commands warn of: a record file (open) that cannot be read or is not a record
// file of its kind, its records that are not (which every figure leaves out), a partial record
// at its end; damaged lines of the delimited files.
std::vector<Finding> RecordReadingFindings(const RecordFile& file);
std::vector<Finding> TextReadingFindings(Season& season);

// The findings about one file of the season (each opened while it is checked).
std::vector<Finding> CheckGameFile(Season& season, RecordFile& file);
std::vector<Finding> CheckPositionFile(Season& season, RecordFile& file);
std::vector<Finding> CheckPitcherFile(Season& season, RecordFile& file);
std::vector<Finding> CheckTotalsFile(Season& season);
std::vector<Finding> CheckNamesFile(const TextFile& file);

// The team totals the game program would have built adding every game record of the open game
// file in turn; outside is the number of the first record whose sum leaves the range of the
// totals (0 when none does, and the totals are then whole).
struct GameSums {
  team::TeamTotals totals;
  int outside = 0;
};
GameSums SumOfGames(const RecordFile& games);

// True when repair can mend every one of the findings.
bool Mendable(const std::vector<Finding>& findings);

}  // namespace stats
