/*
 * Finds each size limit by having the season's own writers build their longest text and measuring
 * it, so a change in a writer's format moves the limit with it. LongestSeasonFile picks the
 * calculation by exact file name; record files need only a product of count and length. The
 * journal's limit builds on that of the totals, which it carries as a whole file. No file is read
 * and no state is kept between calls.
 */
#include "season/season_archive_limits.h"

#include <limits>
#include <vector>

#include "season/journal.h"
#include "season/key_index.h"
#include "season/pitcher_names.h"
#include "season/pitcher_record.h"
#include "season/season_files.h"
#include "season/player_record.h"
#include "season/positions.h"
#include "season/game_record.h"
#include "season/team_totals.h"

namespace stats {

namespace {

// The longest answer the line prompt takes, as a pitcher's name is typed.
constexpr std::size_t kLongestAnswer = 255;
// The longest date a game record holds.
constexpr std::size_t kLongestDate = 8;

// The count is widened before multiplying, so the product is taken in 64 bits.
int64_t RecordFileLength(int recordLength) { return int64_t{kit::kMaxRecords} * recordLength; }

// The lowest 16-bit number is used, not the highest: -32768 takes six characters, 32767 only five.
int64_t LongestTotals() {
  team::TeamTotals totals;
  totals.numbers.fill(std::numeric_limits<int16_t>::min());
  totals.lastGameDate = console::Bytes(kLongestDate, '9');
  return static_cast<int64_t>(team::TotalsFileText(totals).size());
}

int64_t LongestNames() {
  return static_cast<int64_t>(
      pitcher::PitcherNamesText(std::vector<console::Bytes>(pitcher::kPitcherCount, console::Bytes(kLongestAnswer, 'n')))
          .size());
}

// Every record of a full game file, each with the highest record number, and the totals.
int64_t LongestPostJournal() {
  using Write = kit::JournalWrite;
  // What a journal without writes takes; subtracted below so that it counts once, not once per
  // write.
  const int64_t none = static_cast<int64_t>(kit::JournalText({}).size());
  const int64_t record =
      static_cast<int64_t>(kit::JournalText({Write{Write::Kind::Record, team::kGameFileName, kit::kMaxRecords,
                                                   console::Bytes(team::kGameRecordLength, ' ')}})
                               .size()) -
      none;
  const int64_t totals =
      static_cast<int64_t>(kit::JournalText({Write{Write::Kind::WholeFile, team::kTotalsFileName, 0,
                                                   console::Bytes(static_cast<std::size_t>(LongestTotals()), ' ')}})
                               .size()) -
      none;
  // Holds only while a write adds the same length wherever it stands in the journal. With none 30,
  // record 170 and totals 200, two records would give 30 + 340 + 200 = 570.
  return none + kit::kMaxRecords * record + totals;
}

}  // namespace

int64_t LongestSeasonFile(const std::string& name) {
  if (name == team::kGameFileName || name == team::kBackupFileName || name == team::kWorkFileName)
    return RecordFileLength(team::kGameRecordLength);
  if (name == team::kTotalsFileName) return LongestTotals();
  if (name == team::kJournalFileName) return LongestPostJournal();
  if (name == pitcher::kNamesFileName) return LongestNames();
  // Positions and pitchers are numbered from 1, so both loops include their count.
  for (int n = 1; n <= player::kPositionCount; ++n)
    if (name == player::PositionNumbered(n).fileName) return RecordFileLength(player::kPlayerRecordLength);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p)
    if (name == pitcher::PitcherFileName(p)) return RecordFileLength(pitcher::kPitcherRecordLength);
  return 0;
}

}  // namespace stats
