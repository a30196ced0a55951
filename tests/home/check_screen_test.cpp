// Choice 7 over damaged seasons: what the check screen names, what the repair preview says it
// will change and what it will leave before Y, and the season at a glance meanwhile.
#include <filesystem>
#include <random>
#include <sstream>

#include "home_fixture.h"
#include "dralstat/cli.h"

namespace {

using namespace home_test;

// Bytes as a disk might hold them after a fault: the same every run.
std::string RandomBytes(std::size_t count, unsigned seed) {
  // The standard fixes the output of mt19937 for a given seed, and the low byte of each draw is
  // taken directly, so a seed gives the same bytes with any library. The expected texts rely on
  // this: seed 7 is what makes record 4 fail on code 25 in keyName.
  std::mt19937 draw(seed);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(draw() & 0xFF);
  return bytes;
}

// Runs the command-line check in this process and returns only what it printed to standard output;
// the error stream and the result of the call are dropped. It serves as a second reading of the
// folder, apart from the screens.
std::string DralstatCheck(const std::string& folder) {
  const char* argv[] = {"dralstat", "-d", folder.c_str(), "check"};
  std::ostringstream out, err;
  stats::RunDralstat(4, argv, out, err);
  return out.str();
}

class CheckScreenTest : public HomeTest {
 protected:
  // The whole season, random bytes after its games and a position file of zero bytes.
  void WriteDamagedSeason() {
    // The totals file this writes is all zeros, so it disagrees with the three games and gives the
    // repair something to rewrite as well.
    WriteWholeSeason();
    // Kept before the damage is added, so a test can compare the repaired file with it. The 260
    // bytes that follow are two records' length, 130 each, hence records 4 and 5.
    games = data.Read("DralGame.DAT");
    data.Write("DralGame.DAT", games + RandomBytes(260, 7));
    data.Write("Catcher.Ran", Bytes(448, '\0'));
  }
  // Rows first to last, both included, of the screen as it stood when the key of that index was
  // read. Key 0 is the welcome panel's, so a script's first key has index 1.
  std::vector<Bytes> Shown(std::size_t key, int first, int last) const {
    std::vector<Bytes> rows;
    for (int r = first; r <= last; ++r) rows.push_back(ShownRow(key, r));
    return rows;
  }
  // The sound game file, set by WriteDamagedSeason; empty in a test that does not call it.
  Bytes games;
};

TEST_F(CheckScreenTest, ThePreviewSaysBeforeYWhatRepairWillChangeAndWhatItCannotMend) {
  WriteDamagedSeason();
  const auto season = SeasonFiles();
  Keys({"7", "R", "N"});
  EXPECT_FALSE(Run());
  const std::vector<Bytes> check = {
      ScreenRow({{2, " DralGame.DAT: records 4 to 5: not game records (record 4: a byte of code 25"}}),
      ScreenRow({{2, "   in keyName, which cannot be typed); every figure leaves them out"}}),
  };
  EXPECT_EQ(Shown(2, 4, 5), check);
  EXPECT_EQ(ShownRow(2, 11), ScreenRow({{2, " Catcher.Ran: record 1: not a player game record (nothing in it but blanks"}}));
  EXPECT_EQ(ShownRow(2, 21), CentredLine("<R> Repair what can be mended: see what will change first"));
  // Said as what will happen, not as done.
  const std::vector<Bytes> preview = {
      ScreenRow({{2, " Repair will make these changes:"}}),
      ScreenRow({{2, " DralGame.DAT: 3 records will be kept, 2 records that are not game records"}}),
      ScreenRow({{2, "   will be set aside (records 4 to 5); the previous version will be kept as"}}),
      ScreenRow({{2, "   DralGame.DAT.before-repair"}}),
      ScreenRow({{2, " DralGame.seq: will be rewritten from the 3 game records of DralGame.DAT"}}),
      ScreenRow({{2, "   (lastGameNumber 0 to 3, lastGameDate \"\" to \"06-15-26\", totalInnings 0 to"}}),
      ScreenRow({{2, "   27, totalAtBats 0 to 60, totalHits 0 to 16, totalRuns 0 to 10,"}}),
      ScreenRow({{2, "   totalEarnedRunsOpp 0 to 8, battingAverage 0 to 267, earnedRunAverage 0 to"}}),
      ScreenRow({{2, "   3); the previous version will be kept as DralGame.seq.before-repair"}}),
      ScreenRow({}),
      ScreenRow({{2, " and will leave, as it cannot mend them:"}}),
      ScreenRow({{2, " Catcher.Ran: record 1: not a player game record (nothing in it but blanks"}}),
      ScreenRow({{2, "   and zero bytes); the file is not a record file of its kind"}}),
  };
  // The new totals are sums over the three games: runs 5 + 2 + 3 = 10, and 16 hits in 60 at-bats
  // give 267 thousandths. The earned-run average, 8 * 9 / 27 = 2.67, appears here as the whole
  // number 3.
  EXPECT_EQ(Shown(3, 4, 16), preview);
  EXPECT_EQ(ShownRow(3, 21), CentredLine("Make these changes?  Press Y to repair, N to leave the files as they are"));
  // Neither showing the preview nor answering N may touch a file.
  EXPECT_EQ(SeasonFiles(), season);
}

TEST_F(CheckScreenTest, AfterYTheRecordsThatAreNoGamesAreSetAsideAndTheRestIsNamed) {
  WriteDamagedSeason();
  // Read before the run, since the repair replaces the file and these bytes must turn up in the
  // before-repair copy.
  const Bytes damaged = data.Read("DralGame.DAT");
  Keys({"7", "R", "Y", "x"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(4, 22), MessageRow("Not all is mended: see above"));
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.DAT.before-repair"), damaged);
  EXPECT_EQ(data.Read("Catcher.Ran"), Bytes(448, '\0'));
  // Only the catcher's file is still named, so the rewritten totals now agree with the games that
  // were kept.
  EXPECT_EQ(DralstatCheck(data.path()),
            "Catcher.Ran: record 1: not a player game record (nothing in it but blanks and zero bytes); the file is "
            "not a record file of its kind\n1 problem found.\n");
}

TEST_F(CheckScreenTest, TheGlanceLeavesOutWhatIsNoGameAndSaysSo) {
  WriteGames(kSmallSeason);
  data.Write("DralGame.DAT", data.Read("DralGame.DAT") + RandomBytes(260, 7));
  EXPECT_FALSE(Run());
  // The figures are those of the three sound games alone. The fourth row, which gives the next
  // game when the season is sound, carries the count of records left out.
  const std::vector<Bytes> glance = {
      CentredRow("Won 1   Lost 1   Tied 1      Runs 10 for, 10 against"),
      CentredRow("Team batting average .267      Earned-run average 2.67"),
      CentredRow("Last game 06-15-26 against Owls: tied 3-3"),
      CentredRow("Left out: 2 records of DralGame.DAT that are not games (7 checks the files)"),
  };
  EXPECT_EQ(Shown(1, 4, 7), glance);
}

TEST_F(CheckScreenTest, ATotalsFileGoneIsWrittenFromTheGamesAfterY) {
  // Writes DralGame.DAT and nothing else, so the totals file is missing rather than wrong: the
  // preview says "written", not "rewritten", and mentions no previous version.
  WriteGames(kSmallSeason);
  Keys({"7", "R", "Y", "x"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(2, 4), ScreenRow({{2, " DralGame.seq: missing, while DralGame.DAT holds 3 game records (the game"}}));
  EXPECT_EQ(ShownRow(3, 5), ScreenRow({{2, " DralGame.seq: will be written from the 3 game records of DralGame.DAT"}}));
  EXPECT_EQ(ShownRow(4, 22), MessageRow("Repaired: the files now pass the check"));
  EXPECT_EQ(DralstatCheck(data.path()), "The data files are sound.\n");
}

// A game file of a tebibyte (holding nothing on the disk) is never read: each screen that reads
// the season names it.
TEST_F(CheckScreenTest, AFileLongerThanItsKindCanBeIsRefusedByNameOnEveryScreen) {
  WriteWholeSeason();
  // Extends the file to 2^40 = 1099511627776 bytes, the number the refusal must quote.
  std::filesystem::resize_file(data.File("DralGame.DAT"), uintmax_t{1} << 40);
  // Key 1 is read at the menu, key 2 at the season report and key 4 after the printing. The check
  // screen is the last one shown, so it is read with Row.
  Keys({"4", keys::kEsc, "5", "x", "7"});
  EXPECT_FALSE(Run());
  const Bytes refusal = "1099511627776 bytes, over 32767 records";
  EXPECT_EQ(ShownRow(1, 5), CentredRow("The game file cannot be read: " + refusal));
  EXPECT_EQ(ShownRow(2, 4), ScreenRow({{2, "warning: DralGame.DAT: cannot be read: " + refusal}}));
  EXPECT_NE(printer.bytes.find("warning: DralGame.DAT: cannot be read: " + refusal + "\r\n"), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{2, " DralGame.DAT: cannot be read: " + refusal}}));
  // One problem only: the zero totals are not reported against a game file that could not be read.
  EXPECT_EQ(Row(5), ScreenRow({{2, " 1 problem found."}}));
  EXPECT_EQ(Row(21), CentredLine("Repair cannot mend what is named here"));
}

}  // namespace
