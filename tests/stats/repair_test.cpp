/*
 * Drives the repair command through RunDralstat over small season folders and judges it by exit
 * status, printed text and the bytes left on disk. A test writes a season, damages or cuts some of
 * its files, keeps a copy of the bytes, runs the command and compares. Successful repairs must
 * leave the earlier bytes under the ".before-repair" name, while refused ones must leave the
 * folder as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "console/file_lock.h"
#include "run_dralstat.h"
#include "season_folder.h"
#include "support/case_names.h"

namespace {

using stats_testing::Patch;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

struct Mend {
  // Also the source of the case's name: NameByWhat keeps only its letters and digits, so two
  // descriptions must still differ without spaces. The words "game figure" in it exempt a case
  // from the final byte comparison.
  const char* what;
  const char* file;
  std::function<void(const TempFolder&)> damage;
};

// Pitcher records are 60 bytes long, so 60 + 44 lands in the second one, and 59 stray bytes stay
// one short of a whole record.
const Mend kMends[] = {
    {"player totals", "Catcher.Ran", [](const TempFolder& d) { Patch(d, "Catcher.Ran", 70, " 9 "); }},
    {"player derived figures", "Catcher.Ran", [](const TempFolder& d) { Patch(d, "Catcher.Ran", 112 + 100, " 99 "); }},
    {"a player game figure edited by hand", "Catcher.Ran",
     [](const TempFolder& d) { Patch(d, "Catcher.Ran", 40, "8  "); }},
    {"pitcher totals", "Pitcher1.Ran", [](const TempFolder& d) { Patch(d, "Pitcher1.Ran", 60 + 44, "   "); }},
    {"partial player record", "Catcher.Ran",
     [](const TempFolder& d) { d.Write("Catcher.Ran", d.Read("Catcher.Ran") + "12 half a record"); }},
    {"partial pitcher record", "Pitcher1.Ran",
     [](const TempFolder& d) { d.Write("Pitcher1.Ran", d.Read("Pitcher1.Ran") + std::string(59, 'x')); }},
};

class RepairTest : public ::testing::TestWithParam<Mend> {};

TEST_P(RepairTest, MendsTheFileAndKeepsThePreviousVersion) {
  // Both folders get the same season; sound is never damaged and supplies the bytes a full repair
  // must restore.
  TempFolder data, sound;
  stats_testing::WriteSmallSeason(data);
  stats_testing::WriteSmallSeason(sound);
  GetParam().damage(data);
  const std::string name = GetParam().file;
  // Read before the run, because repair rewrites the file and this is what the kept copy must
  // equal.
  const std::string damaged = data.Read(name);

  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The count is 2 even where one record was patched or a partial one appended, so it covers the
  // whole records of the file, not the damaged ones.
  EXPECT_NE(result.out.find(name + ": 2 records recomputed"), std::string::npos) << result.out;
  EXPECT_EQ(data.Read(name + ".before-repair"), damaged);
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "check"}).status, 0);
  // A game figure edited by hand stays as edited; everything else is back as the programs wrote it.
  if (std::string(GetParam().what).find("game figure") == std::string::npos) {
    EXPECT_EQ(data.Read(name), sound.Read(name));
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, RepairTest, ::testing::ValuesIn(kMends), testing_support::NameByWhat());

TEST(Repair, LeavesASoundFolderUnchanged) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair", "--team-totals"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Nothing to repair: every file agrees with its game figures.\n");
  // The snapshot pairs names with bytes, so a needless ".before-repair" copy would fail here as
  // surely as a changed file.
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

TEST(Repair, TeamTotalsOnlyWhenAskedAndThenFromTheGameRecords) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  const std::string totals = data.Read("DralGame.seq");
  // Game 3 purged: its figures stay in the totals until the totals are rebuilt.
  data.Write("DralGame.DAT", data.Read("DralGame.DAT").substr(0, 2 * 130));
  // Cutting at 2 * 130 bytes keeps the first two game records of three. A plain repair succeeds
  // and leaves the totals alone even though they no longer match.
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "repair"}).status, 0);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);

  // The games sum to less than the totals: no rebuild without --force, and the difference named.
  const stats_testing::Outcome refused = RunDralstat({"--dir", data.path(), "repair", "--team-totals"});
  EXPECT_EQ(refused.status, 1);
  // Each gap is what the purged game contributed: 21 - 14 = 7 innings, 30 - 20 = 10 at bats, 9 - 6
  // = 3 hits, 11 - 7 = 4 runs and 6 - 5 = 1 earned run.
  EXPECT_EQ(refused.err,
            "dralstat: DralGame.seq not rebuilt: the game records of DralGame.DAT sum to less than its totals "
            "(games purged or lost): totalInnings 21 (games sum to 14), totalAtBats 30 (games sum to 20), "
            "totalHits 9 (games sum to 6), totalRuns 11 (games sum to 7), totalEarnedRunsOpp 6 (games sum to 5); "
            "repair --team-totals --force rebuilds it all the same\n");
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
  // A refusal must come before the copy is made, or a stale one would suggest a repair took place.
  EXPECT_FALSE(data.Exists("DralGame.seq.before-repair"));

  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair", "--team-totals", "--force"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The expected text stops after the innings, so the rest of the line is not checked here.
  EXPECT_NE(result.out.find("DralGame.seq: rewritten from the 2 game records of DralGame.DAT (lastGameNumber 3 to 2, "
                            "lastGameDate \"04/15/24\" to \"04/08/24\", totalInnings 21 to 14,"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(data.Read("DralGame.seq.before-repair"), totals);
  TempFolder expected;
  // The expected bytes come from summing the two remaining games and writing them with the test's
  // own writer, independent of the command.
  stats_testing::WriteTotals(expected, stats_testing::TotalsOf(data.Read("DralGame.DAT")));
  EXPECT_EQ(data.Read("DralGame.seq"), expected.Read("DralGame.seq"));
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "check"}).out, "The data files are sound.\n");
}

TEST(Repair, RefusesWhileAProgramHoldsAFileItWouldChange) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // Both files need mending but only the pitcher's is locked below, which shows that one held file
  // stops the repair of the other too.
  Patch(data, "Catcher.Ran", 70, " 9 ");
  Patch(data, "Pitcher1.Ran", 44, " 9 ");
  const auto files = stats_testing::Snapshot(data);
  const std::map<std::string, std::string> before(files.begin(), files.end());
  {
    std::optional<console::FileLock> held;
    ASSERT_EQ(console::FileLock::TryTake(data.path(), "Pitcher1.Ran", held), console::FileLock::Outcome::Taken);
    // Taken after the lock, so that whatever locking leaves in the folder is on both sides of the
    // comparison.
    const auto locked = stats_testing::Snapshot(data);
    const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dralstat: Pitcher1.Ran is in use by a program; nothing was repaired\n");
    EXPECT_EQ(stats_testing::Snapshot(data), locked);
  }
  // Leaving the block destroyed held and released the lock, so the same command now goes through.
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "repair"}).status, 0);
  EXPECT_EQ(data.Read("Catcher.Ran.before-repair"), before.at("Catcher.Ran"));
}

TEST(Repair, TotalsPastWhatFitsAreNotMendedAndSaySo) {
  TempFolder data;
  // Ten records with 99 in field 3 sum to 990. The copy of the tenth appended below makes 11 * 99
  // = 1089, the first sum of four digits, at the record the message names.
  const std::string ten = stats_testing::PitcherRecords(std::vector<stats_testing::Fields>(10, {{3, "99"}}));
  data.Write("Pitcher3.Ran", ten + ten.substr(9 * 60));
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Pitcher3.Ran not repaired: Pitcher3.Ran: record 11:"), std::string::npos) << result.err;
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

}  // namespace
