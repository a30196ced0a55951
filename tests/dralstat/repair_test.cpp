/*
 * Runs dralstat repair on temporary season folders and compares exit status, messages and file
 * bytes with what is expected. The usual path is to write the small season, damage it, keep the
 * damaged bytes, run repair, and then run check or compare with a sound copy. Two tables feed
 * parameterized tests: one of damage that repair gets past check, one that ties repair's exit
 * status to that of the check after it. The single tests cover totals, locks, overflow and the
 * names of kept copies. Offsets count bytes in fixed-length records: 112 for a player, 60 for a
 * pitcher, 130 for a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "os/file_lock.h"
#include "run_dralstat.h"
#include "season_folder.h"
#include "support/case_names.h"

namespace {

using stats_testing::Patch;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

struct Mend {
  // Names the test case and also steers it: a text containing "game figure" turns off the final
  // comparison with the sound file, so rewording an entry can change what is tested.
  const char* what;
  const char* file;
  // Runs on a folder that already holds the small season, so it may read a file and write it back
  // altered.
  std::function<void(const TempFolder&)> damage;
};

// An offset such as 112 + 100 or 60 + 44 reaches into the second record; one below the record
// length damages the first. The partial pitcher record is 59 bytes, one short of a whole one and
// so the longest tail that is still partial.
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
  // Both folders start with the same season, and sound is left undamaged as the reference for the
  // bytes repair should bring back.
  TempFolder data, sound;
  stats_testing::WriteSmallSeason(data);
  stats_testing::WriteSmallSeason(sound);
  GetParam().damage(data);
  const std::string name = GetParam().file;
  // Read after the damage and before the repair, because the kept copy must hold the damaged bytes
  // and not the original ones.
  const std::string damaged = data.Read(name);

  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The count is 2 for every entry, wherever the damage lies: a file that needs mending has both
  // of its records recomputed, not just the damaged one.
  EXPECT_NE(result.err.find("dralstat: " + name + ": 2 records recomputed"), std::string::npos) << result.err;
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
  // Asking for the team totals as well shows that totals which already agree with the games are
  // not rewritten. The snapshots are equal afterwards, so the run changes no file that they cover.
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair", "--team-totals"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "dralstat: nothing to repair: every file agrees with its game figures\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

TEST(Repair, TeamTotalsOnlyWhenAskedAndThenFromTheGameRecords) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // Kept from before the purge, as three later steps compare with it: the plain repair and the
  // refused rebuild must leave these bytes in place, and the forced rebuild must save them as the
  // previous version.
  const std::string totals = data.Read("DralGame.seq");
  // Game 3 purged: its figures stay in the totals until the totals are rebuilt.
  data.Write("DralGame.DAT", data.Read("DralGame.DAT").substr(0, 2 * 130));
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "repair"}).status, 0);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);

  // The games sum to less than the totals: no rebuild without --force, and the difference named.
  const stats_testing::Outcome refused = RunDralstat({"--dir", data.path(), "repair", "--team-totals"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "dralstat: DralGame.seq not rebuilt: the game records of DralGame.DAT sum to less than its totals "
            "(games purged or lost): totalInnings 21 (games sum to 14), totalAtBats 30 (games sum to 20), "
            "totalHits 9 (games sum to 6), totalRuns 11 (games sum to 7), totalEarnedRunsOpp 6 (games sum to 5); "
            "repair --team-totals --force rebuilds it all the same\n");
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
  EXPECT_FALSE(data.Exists("DralGame.seq.before-repair"));

  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair", "--team-totals", "--force"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("dralstat: DralGame.seq: rewritten from the 2 game records of DralGame.DAT (lastGameNumber 3 to 2, "
                            "lastGameDate \"04/15/24\" to \"04/08/24\", totalInnings 21 to 14,"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(data.Read("DralGame.seq.before-repair"), totals);
  // The expected totals are worked out separately, from the two remaining game records, and
  // written in a folder of their own, so the rebuilt file can be compared byte for byte.
  TempFolder expected;
  stats_testing::WriteTotals(expected, stats_testing::TotalsOf(data.Read("DralGame.DAT")));
  EXPECT_EQ(data.Read("DralGame.seq"), expected.Read("DralGame.seq"));
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "check"}).out, "The data files are sound.\n");
}

TEST(Repair, RefusesWhileAProgramHoldsAFileItWouldChange) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // Two files need mending but only the second is going to be held. Catcher.Ran could be repaired
  // alone, and the test requires that it is not: one file in use stops the whole repair.
  Patch(data, "Catcher.Ran", 70, " 9 ");
  Patch(data, "Pitcher1.Ran", 44, " 9 ");
  const auto files = stats_testing::Snapshot(data);
  const std::map<std::string, std::string> before(files.begin(), files.end());
  {
    std::optional<console::FileLock> held;
    ASSERT_EQ(console::FileLock::TryTake(data.path(), "Pitcher1.Ran", held), console::FileLock::Outcome::Taken);
    // Taken while the lock is held, so anything that taking the lock does to the folder is not
    // counted as a change made by repair.
    const auto locked = stats_testing::Snapshot(data);
    const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dralstat: Pitcher1.Ran is in use by a program; nothing was repaired\n");
    EXPECT_EQ(stats_testing::Snapshot(data), locked);
  }
  // The lock ended with the block above, so the same command now succeeds. The kept copy must
  // match the bytes from before the refused attempt.
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "repair"}).status, 0);
  EXPECT_EQ(data.Read("Catcher.Ran.before-repair"), before.at("Catcher.Ran"));
}

TEST(Repair, TotalsPastWhatFitsAreNotMendedAndSaySo) {
  TempFolder data;
  // Ten games of 99 add up to 990. The file is then given a copy of its tenth record as an
  // eleventh, which brings the sum to 1089, from three digits to four, and repair names record 11
  // as the one it cannot total.
  const std::string ten = stats_testing::PitcherRecords(std::vector<stats_testing::Fields>(10, {{3, "99"}}));
  data.Write("Pitcher3.Ran", ten + ten.substr(9 * 60));
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Pitcher3.Ran not repaired: Pitcher3.Ran: record 11:"), std::string::npos) << result.err;
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

}  // namespace

namespace {

// A sound season damaged one way; check and repair as a script would see them.
struct Problem {
  // One row gives two expected statuses because a rebuild of the team totals can cure what a plain
  // repair leaves. The two rows with broken totals go from 1 to 0 with --team-totals; unreadable
  // names or position files stay at 1 either way.
  const char* what;
  std::function<void(const TempFolder&)> damage;
  int repairStatus;        // 0: repair mends it and check then passes
  // Looked for as part of the error output, and only in a run whose expected status is not 0.
  const char* left;        // what repair names as not mended ("" when mended)
  int teamTotalsStatus;    // of repair --team-totals
};

// Makes text of exactly 224 bytes, the size of two player records, so its length gives no sign
// that it is not a position file. Ten lines of 21 bytes make 210, the eleventh 231, and the rest
// is cut off.
std::string README() {
  std::string text;
  while (text.size() < 224) text += "Line 1: 2,3 and 45.\r\n";
  return text.substr(0, 224);
}

const Problem kProblems[] = {
    {"a cut game file", [](const TempFolder& d) { d.Write("DralGame.DAT", d.Read("DralGame.DAT") + "4    "); }, 0, "", 0},
    {"totals of 17 lines",
     [](const TempFolder& d) {
       const std::string file = d.Read("DralGame.seq");
       // Dividing before multiplying gives the length of one line and then of 17. The cut falls at
       // a line end because the 18 lines are equally long.
       d.Write("DralGame.seq", file.substr(0, file.size() / 18 * 17));
     },
     1, "dralstat: DralGame.seq not repaired: DralGame.seq: 17 lines instead of 18\n", 0},
    {"a totals field that is not a number",
     [](const TempFolder& d) {
       std::string line = "3,\"04/15/24\",21,30,1,0,1,9,11,4,2,1,0,10,1,6,300,x\r\n", file;
       for (int n = 0; n < 18; ++n) file += line;
       d.Write("DralGame.seq", file);
     },
     1, "DralGame.seq: line 1: field 18 (earnedRunAverage): \"x\" is not a number", 0},
    {"five names", [](const TempFolder& d) { d.Write("DralPtch.seq", "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n"); }, 1,
     "dralstat: DralPtch.seq not repaired: DralPtch.seq: 5 fields instead of 6 names\n", 1},
    {"a README as a position file", [](const TempFolder& d) { d.Write("Catcher.Ran", README()); }, 1,
     "dralstat: Catcher.Ran not repaired: Catcher.Ran: record 1: not a player game record (a byte of code 13 in", 1},
    {"a short text file as a position file", [](const TempFolder& d) { d.Write("Catcher.Ran", "Line 1\r\n"); }, 1,
     "dralstat: Catcher.Ran not repaired: Catcher.Ran: record 1: not a player game record (a byte of code 13 in", 1},
};

class RepairExit : public ::testing::TestWithParam<Problem> {};

TEST_P(RepairExit, RepairSucceedsOnlyWhenCheckThenPasses) {
  // Each pass writes and damages a new folder, so the second does not start from what the first
  // repaired.
  for (bool teamTotals : {false, true}) {
    TempFolder data;
    stats_testing::WriteSmallSeason(data);
    GetParam().damage(data);
    EXPECT_EQ(RunDralstat({"--dir", data.path(), "check"}).status, 1);
    std::vector<std::string> args{"--dir", data.path(), "repair"};
    if (teamTotals) args.push_back("--team-totals");
    const stats_testing::Outcome repaired = RunDralstat(args);
    const int status = teamTotals ? GetParam().teamTotalsStatus : GetParam().repairStatus;
    EXPECT_EQ(repaired.status, status) << teamTotals << repaired.out << repaired.err;
    // Check has to end with the same status as the repair before it: a repair that reports success
    // leaves a folder that passes, and one that reports failure leaves a folder that does not.
    EXPECT_EQ(RunDralstat({"--dir", data.path(), "check"}).status, status) << teamTotals;
    if (status != 0) {
      EXPECT_NE(repaired.err.find(GetParam().left), std::string::npos) << repaired.err;
    } else {
      EXPECT_EQ(repaired.err.find("not repaired"), std::string::npos) << teamTotals << repaired.err;
      EXPECT_EQ(repaired.out, "") << teamTotals;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Problems, RepairExit, ::testing::ValuesIn(kProblems), testing_support::NameByWhat());

TEST(Repair, AnEmptyFolderIsNoSeasonToRepair) {
  TempFolder data;
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  // No data files at all is a failure for repair, although report accepts such a folder and exits
  // with 0.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "dralstat: no data files in " + data.path() + "; nothing to repair\n");
}

TEST(Repair, ACutGameFileLosesItsPartialRecordAndKeepsThePreviousVersion) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  const std::string games = data.Read("DralGame.DAT");
  // The small season has three games, so the 5 extra bytes begin record 4, and dropping them must
  // give back the original file exactly.
  data.Write("DralGame.DAT", games + "4    ");
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(stats_testing::Said(result.err),
            "mended DralGame.DAT: record 4: partial record of 5 bytes at the end of the file (records are 130 bytes)\n"
            "DralGame.DAT: 3 records kept, the partial record of 5 bytes at its end dropped; the previous version is "
            "DralGame.DAT.before-repair\n");
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.DAT.before-repair"), games + "4    ");
}

}  // namespace

namespace {

// A copy kept before a repair never takes a name a file already has: the user's own, or the copy
// of the repair before.
TEST(Repair, KeepsEachPreviousVersionUnderAFreeNameAndSaysWhich) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // This file takes the first name a kept copy would use, so the numbering has to begin at .2.
  data.Write("Catcher.Ran.before-repair", "my own copy");
  Patch(data, "Catcher.Ran", 70, " 9 ");
  const std::string first = data.Read("Catcher.Ran");
  const stats_testing::Outcome once = RunDralstat({"--dir", data.path(), "repair"});
  ASSERT_EQ(once.status, 0) << once.err;
  EXPECT_NE(once.err.find("dralstat: Catcher.Ran: 2 records recomputed; the previous version is Catcher.Ran.before-repair.2\n"),
            std::string::npos)
      << once.err;
  // The first repair left the file sound, and without new damage there would be nothing to repair
  // and no copy. Using 8 where the first damage used 9 makes the two kept versions differ, so a
  // mix-up would show.
  Patch(data, "Catcher.Ran", 70, " 8 ");
  const std::string second = data.Read("Catcher.Ran");
  const stats_testing::Outcome twice = RunDralstat({"--dir", data.path(), "repair"});
  ASSERT_EQ(twice.status, 0) << twice.err;
  EXPECT_NE(twice.err.find("the previous version is Catcher.Ran.before-repair.3\n"), std::string::npos) << twice.err;
  EXPECT_EQ(data.Read("Catcher.Ran.before-repair"), "my own copy");
  EXPECT_EQ(data.Read("Catcher.Ran.before-repair.2"), first);
  EXPECT_EQ(data.Read("Catcher.Ran.before-repair.3"), second);
}

// The game file and the totals written from it change in one repair.
TEST(Repair, MendsTheGameFileAndWritesTheTotalsFromItTogether) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  const std::string games = data.Read("DralGame.DAT"), totals = data.Read("DralGame.seq");
  // A missing totals file is written without --team-totals being asked for, and having no previous
  // version it gets no mention of one.
  std::filesystem::remove(data.File("DralGame.seq"));
  // The addition is a full 130 bytes, so it counts as a whole record that is not a game and not as
  // a partial one. It must be set aside before the totals are written: they come from 3 records,
  // not 4.
  data.Write("DralGame.DAT", games + std::string(130, 'Q'));
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "repair"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(stats_testing::Said(result.err),
            "DralGame.DAT: 3 records kept, 1 record that is not a game record set aside (record 4); the previous "
            "version is DralGame.DAT.before-repair\n"
            "DralGame.seq: written from the 3 game records of DralGame.DAT\n");
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
}

}  // namespace
