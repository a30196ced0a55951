/*
 * Builds the data folders that the tool's tests read. Lists of field texts become fixed-length
 * records, which are joined end to end into the bytes of a file. Player and pitcher records carry
 * running totals, so their games must be given in the order played; the team's totals are added up
 * from the finished game records. The two season writers put these pieces together, the larger one
 * starting from the smaller, and the last functions read, extend or alter the files of a folder
 * already written.
 */
#include "season_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "os/plain_data_files.h"
#include "season/pitcher_names.h"
#include "season/pitcher_record.h"
#include "season/game_totals.h"
#include "season/player_record.h"
#include "season/game_record.h"

namespace stats_testing {

namespace {

// Makes one record from its field texts. The bytes are overwritten with blanks at the length the
// record's constructor gave them, so a field not listed reads as blank rather than as whatever a
// new record holds.
template <class Record>
Record Filled(const Fields& fields) {
  Record record;
  record.bytes.assign(record.bytes.size(), ' ');
  for (const auto& [field, text] : fields) record.Set(field, text);
  return record;
}

// The folder's files as the programs write them, without a console.
struct FolderConsole {
  explicit FolderConsole(const testing_support::TempFolder& folder) : con(folder.path()) {}
  console::PlainDataFiles con;
};

}  // namespace

// Joins the game records in the order given, which need not be the order of their numbers. They
// hold no running totals, so no record depends on the one before.
console::Bytes GameRecords(std::vector<Fields> games) {
  console::Bytes bytes;
  for (const Fields& fields : games) {
    team::GameRecord record = Filled<team::GameRecord>(fields);
    // Filled left blanks here. The length is given outright because a string made from a literal
    // would end at its first zero byte.
    record.Set(team::Reserved, std::string(8, '\0'));
    bytes += record.bytes;
  }
  return bytes;
}

// One call makes one player's file: the totals start blank and run through all the games given, so
// games of another player or position need a call of their own.
console::Bytes PlayerRecords(std::vector<Fields> games) {
  console::Bytes bytes;
  player::PlayerRecord latest = Filled<player::PlayerRecord>({});
  for (const Fields& fields : games) {
    player::PlayerRecord record = Filled<player::PlayerRecord>(fields);
    // Must come before UpdateTotals, which adds this game to the totals it finds in the record.
    // With 4 at-bats in game 1 and 6 in game 2, the second record takes over 4 and ends with 10.
    // The loop relies on the total fields being numbered without a gap from first to last.
    for (int f = player::TotalAtBats; f <= player::TotalPassedBalls; ++f) record.Set(f, latest.Get(f));
    EXPECT_TRUE(player::UpdateTotals(record));
    bytes += record.bytes;
    latest = record;
  }
  return bytes;
}

console::Bytes PitcherRecords(std::vector<Fields> games) {
  console::Bytes bytes;
  pitcher::PitcherGameRecord latest = Filled<pitcher::PitcherGameRecord>({});
  for (const Fields& fields : games) {
    pitcher::PitcherGameRecord record = Filled<pitcher::PitcherGameRecord>(fields);
    // The same order as for players: first the totals so far, then this game on top of them.
    record.CopyTotalsFrom(latest);
    EXPECT_TRUE(pitcher::AddGameToTotals(record));
    bytes += record.bytes;
    latest = record;
  }
  return bytes;
}

// Adds every record it is given, also one with a delete mark, and returns fresh totals when there
// are none.
team::TeamTotals TotalsOf(const console::Bytes& gameRecords) {
  team::TeamTotals totals;
  for (std::size_t at = 0; at < gameRecords.size(); at += team::kGameRecordLength) {
    const team::TotalsUpdate update =
        team::AddGameToTotals(totals, team::GameRecord(gameRecords.substr(at, team::kGameRecordLength)));
    // A total too large for its field would make the expected figures meaningless, so it fails the
    // test that asked for the folder.
    EXPECT_EQ(update.outcome, team::TotalsOutcome::Fits);
    totals = update.totals;
  }
  return totals;
}

void WriteTotals(const testing_support::TempFolder& folder, const team::TeamTotals& totals) {
  FolderConsole fc(folder);
  team::WriteTotalsFile(fc.con, totals);
}

void WriteNames(const testing_support::TempFolder& folder, const std::vector<console::Bytes>& names) {
  FolderConsole fc(folder);
  pitcher::WritePitcherNames(fc.con, names);
}

// The figures listed in the header follow from these records and are repeated as literals in the
// tests, so a changed number here must be changed there too. Game 3 carries a delete mark and
// still counts: the 30 at-bats and the tie include it.
void WriteSmallSeason(const testing_support::TempFolder& folder) {
  using namespace team;
  const console::Bytes games = GameRecords({
      {{KeyName, "1"}, {GameDate, "04/01/24"}, {OpponentName, "Hawks"}, {OurScore, "5"}, {TheirScore, "3"},
       {InningsPlayed, "7"}, {AtBats, "10"}, {Doubles, "1"}, {HomeRuns, "1"}, {Hits, "3"},
       {RunsBattedIn, "4"}, {Walks, "2"}, {Errors, "1"}, {HitsGivenUp, "4"}, {EarnedRunsOpp, "2"},
       {NextGameDate, "04/08/24"}, {NextOpponent, "Owls"}},
      {{KeyName, "2"}, {GameDate, "04/08/24"}, {OpponentName, "Owls"}, {OurScore, "2"}, {TheirScore, "4"},
       {InningsPlayed, "7"}, {AtBats, "10"}, {Hits, "3"}, {HitsGivenUp, "6"}, {EarnedRunsOpp, "3"},
       {WildPitches, "1"}},
      {{KeyName, "3"}, {GameDate, "04/15/24"}, {OpponentName, "Crows, Jr."}, {OurScore, "4"},
       {TheirScore, "4"}, {InningsPlayed, "7"}, {AtBats, "10"}, {Hits, "3"}, {EarnedRunsOpp, "1"},
       {DeleteMark, "*"}},
  });
  folder.Write("DralGame.DAT", games);
  // Worked out from the very bytes just written, so the totals file and the game file agree.
  WriteTotals(folder, TotalsOf(games));

  using namespace player;
  // Doubles, HomeRuns and RunsBattedIn exist in both team and player; with both namespaces open
  // they must be written with their own, or the name is ambiguous.
  folder.Write("Catcher.Ran",
               PlayerRecords({
                   {{player::GameNumber, "1"}, {PlayerName, "Ann Lee"}, {PositionPlayed, "Catcher"},
                    {GameAtBats, "4"}, {HitsInGame, "2"}, {player::Doubles, "1"}, {RunsScored, "1"},
                    {player::RunsBattedIn, "1"}, {WalksReceived, "1"}},
                   {{player::GameNumber, "2"}, {PlayerName, "Ann Lee"}, {PositionPlayed, "Catcher"},
                    {GameAtBats, "6"}, {HitsInGame, "1"}, {player::HomeRuns, "1"}, {RunsScored, "1"},
                    {player::RunsBattedIn, "2"}, {WalksReceived, "1"}, {ErrorsCommitted, "1"}},
               }));
  // Batting records of whoever played the position of pitcher; the pitching itself is in
  // "Pitcher1.Ran". One walk and no at-bats give a player who has an on-base average but no
  // batting average.
  folder.Write("Pitcher.Ran", PlayerRecords({{{player::GameNumber, "1"}, {PlayerName, "Bo"},
                                              {PositionPlayed, "Pitcher"}, {WalksReceived, "1"}}}));

  using namespace pitcher;
  folder.Write("Pitcher1.Ran",
               PitcherRecords({
                   {{PitcherName, "Sam Smith"}, {pitcher::GameNumber, "1"}, {GameAppearance, "1"},
                    {InningsPitched, "4"}, {pitcher::HitsGivenUp, "3"}, {ExtraBaseHits, "1"},
                    {pitcher::Walks, "1"}, {EarnedRuns, "1"}},
                   {{PitcherName, "Sam Smith"}, {pitcher::GameNumber, "2"}, {GameAppearance, "1"},
                    {InningsPitched, "3"}, {pitcher::HitsGivenUp, "2"}, {pitcher::Walks, "1"},
                    {EarnedRuns, "1"}, {pitcher::WildPitches, "1"}},
               }));
  // One place for each of the six pitchers, in order. The report takes "Smith" from here, not "Sam
  // Smith" from the pitcher's records.
  WriteNames(folder, {"Smith", "Jones", "", "", "", ""});
}

void WriteTeamSeason(const testing_support::TempFolder& folder) {
  WriteSmallSeason(folder);
  using namespace player;
  // A file of its own, so its totals start again at 3 at-bats. Only a reader that ignores capitals
  // and repeated blanks joins them to the catcher's 10 and gets 13.
  folder.Write("FirstBas.Ran", PlayerRecords({{{GameNumber, "3"}, {PlayerName, "ann  LEE"}, {PositionPlayed, "First Base"},
                                               {GameAtBats, "3"}, {HitsInGame, "1"}, {RunsScored, "1"}}}));
  // Both players get the same three games, 4 hits in 3 + 3 + 2 = 8 at-bats, so they tie in every
  // figure and only their names and positions differ.
  for (const auto& [file, name, position] : {std::tuple{"LftField.Ran", "Cy Young", "Left Field"},
                                             std::tuple{"RightFld.Ran", "Di Moe", "Right Field"}})
    folder.Write(file, PlayerRecords({{{GameNumber, "1"}, {PlayerName, name}, {PositionPlayed, position},
                                       {GameAtBats, "3"}, {HitsInGame, "2"}, {HomeRuns, "1"}, {RunsBattedIn, "2"}},
                                      {{GameNumber, "2"}, {PlayerName, name}, {PositionPlayed, position},
                                       {GameAtBats, "3"}, {HitsInGame, "1"}},
                                      {{GameNumber, "3"}, {PlayerName, name}, {PositionPlayed, position},
                                       {GameAtBats, "2"}, {HitsInGame, "1"}, {Doubles, "1"}}}));
  folder.Write("CentrFld.Ran", PlayerRecords({{{GameNumber, "1"}, {PlayerName, "Ed Short"}, {PositionPlayed, "Center Field"},
                                               {GameAtBats, "2"}, {HitsInGame, "2"}}}));
  using namespace pitcher;
  folder.Write("Pitcher2.Ran", PitcherRecords({{{PitcherName, "Al Jones"}, {pitcher::GameNumber, "3"}, {GameAppearance, "1"},
                                                {InningsPitched, "2"}, {pitcher::HitsGivenUp, "1"}, {EarnedRuns, "1"}}}));
  // The byte no field holds stays as the pitcher program leaves it: a zero byte.
  for (const char* name : {"Pitcher1.Ran", "Pitcher2.Ran"}) {
    std::string bytes = folder.Read(name);
    // Filled put a blank in this byte. It lies at the same offset in each record, so the loop goes
    // from record to record; "Pitcher1.Ran" comes from the small season and is changed as well.
    for (std::size_t at = kPitcherFields[Reserved].offset; at < bytes.size(); at += kPitcherRecordLength) bytes[at] = '\0';
    folder.Write(name, bytes);
  }
}

std::vector<std::pair<std::string, std::string>> Snapshot(const testing_support::TempFolder& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    // Lock files stay once made and mean nothing while no one holds them.
    if (name == ".dral-locks") continue;
    files.emplace_back(name, entry.is_regular_file() ? folder.Read(name) : "<folder>");
  }
  // A directory is listed in no fixed order; sorted, two snapshots of an unchanged folder compare
  // equal.
  std::sort(files.begin(), files.end());
  return files;
}

void Append(const testing_support::TempFolder& folder, const std::string& name, const std::string& text) {
  folder.Write(name, folder.Read(name) + text);
}

void Patch(const testing_support::TempFolder& folder, const std::string& name, std::size_t offset,
           const std::string& text) {
  std::string bytes = folder.Read(name);
  // Puts text over as many bytes as it has, so the file keeps its length and later records stay in
  // place as long as the text ends within the file. Past the end the file would grow, and an
  // offset beyond the end throws.
  bytes.replace(offset, text.size(), text);
  folder.Write(name, bytes);
}

}  // namespace stats_testing
