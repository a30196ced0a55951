// Damaged season folders: what check prints for each, what repair does with it, and what the
// season at a glance and the report make of it meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "run_dralstat.h"
#include "season_folder.h"
#include "season/data_folder.h"
#include "season/season_glance.h"
#include "support/case_names.h"
#include "season/game_record.h"

namespace {

using stats_testing::Append;
using stats_testing::Patch;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

// Bytes as a disk might hold them after a fault: the same every run.
std::string RandomBytes(std::size_t count, unsigned seed) {
  // The seed fixes the sequence, which the standard defines for mt19937. The expected text of a
  // case below quotes a byte code found in these bytes, so another seed or way of drawing would
  // break it.
  std::mt19937 draw(seed);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(draw() & 0xFF);
  return bytes;
}

// Letters, digits and signs, none of them a number where a figure stands.
std::string PrintableJunk(std::size_t count) {
  // The alphabet has no digit, point, plus or minus, so no field cut from it can be read as a
  // number. It has 47 characters, and steps of 7 from index 3 (R, A, K, N and so on) pass through
  // each of them before any comes again.
  const std::string alphabet = "QWERTYUIOPASDFGHJKLZXCVBNM!#%&()*,;<>?@[]^_{|}~";
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += alphabet[(i * 7 + 3) % alphabet.size()];
  return bytes;
}

// A text of 260 bytes, one line: two game records' worth, not one figure a number.
std::string PlainText() {
  // Whole sentences are added until the text is long enough, then cut to 259 bytes; the line end
  // makes 260, which is 2 x 130, two full game records.
  std::string text;
  while (text.size() < 259) text += "These are the notes of the coach on the season so far, kept here by mistake; ";
  return text.substr(0, 259) + "\n";
}

// The content of a is held in memory before b is written over it; the order of the two writes
// depends on that.
void Swap(const TempFolder& d, const std::string& a, const std::string& b) {
  const std::string first = d.Read(a);
  d.Write(a, d.Read(b));
  d.Write(b, first);
}

// One row of the table below: a way to harm the small season, then what each command must say
// about it. An empty string in the later fields means that nothing is looked for.
struct DamagedFolder {
  const char* what;
  // Called once, on a folder that already holds the whole small season.
  std::function<void(const TempFolder&)> damage;  // done to the small season
  std::vector<std::string> check;                 // every line check prints
  // 0 when repair mended everything, 1 when it had to leave a file as it was.
  int repairStatus;
  std::string repaired;  // a line repair prints ("" for none)
  std::string left;      // a line repair prints on standard error ("" for none)
  // The season at a glance: games counted and records of the game file left out.
  int games, leftOut;
  // Matched as a part of the error output, so a row may give just the beginning of a long line.
  std::string warning;  // a line report --all prints on standard error ("" for none)
  std::string notInReport;  // what report --all must not show ("" for nothing)
};

// Shared by the two rows in which no game record can be used while the totals remain. It must
// stand above kFolders, whose rows are built from it: objects of one file are initialised in the
// order they are written.
const std::string kLostGames =
    "while DralGame.seq holds the totals of games played (last game 3, 30 at-bats): the game records are lost (a "
    "backup may hold them); the game program's next start sets these totals to zero";

// The sizes rest on the record lengths: 130 bytes for a game, 112 for a player's game, 60 for a
// pitcher's. So 448 zero bytes are 4 player records, 260 random bytes are game records 4 and 5
// after the season's 3, and 32768 x 130 is one record over the limit of 32767. Records left out
// are counted for the game file alone, so junk in a position or pitcher file leaves that count at
// 0.
const DamagedFolder kFolders[] = {
    {"a position file of zero bytes",
     [](const TempFolder& d) { d.Write("ShrtStop.Ran", std::string(448, '\0')); },
     {"ShrtStop.Ran: record 1: not a player game record (nothing in it but blanks and zero bytes); the file is not a "
      "record file of its kind",
      "1 problem found."},
     1, "",
     "dralstat: ShrtStop.Ran not repaired: ShrtStop.Ran: record 1: not a player game record (nothing in it but "
     "blanks and zero bytes)",
     3, 0, "dralstat: warning: ShrtStop.Ran: record 1: not a player game record", "(no name)"},
    {"plain text as the game file", [](const TempFolder& d) { d.Write("DralGame.DAT", PlainText()); },
     {"DralGame.DAT: record 1: not a game record (not one of its figures is a number); the file is not a record file "
      "of its kind",
      "DralGame.DAT: holds no game records, " + kLostGames, "2 problems found."},
     1, "", "dralstat: DralGame.DAT not repaired: DralGame.DAT: record 1: not a game record", 0, 2,
     "dralstat: warning: DralGame.DAT: record 1: not a game record", "These are"},
    {"the totals file gone", [](const TempFolder& d) { std::filesystem::remove(d.File("DralGame.seq")); },
     {"DralGame.seq: missing, while DralGame.DAT holds 3 game records (the game program answers \"File not found\" "
      "for the totals and at every post); repair writes it from them",
      "1 problem found."},
     0, "DralGame.seq: written from the 3 game records of DralGame.DAT", "", 3, 0, "", ""},
    {"random bytes after the games", [](const TempFolder& d) { Append(d, "DralGame.DAT", RandomBytes(260, 7)); },
     {"DralGame.DAT: records 4 to 5: not game records (record 4: a byte of code 25 in keyName, which cannot be typed); "
      "every figure leaves them out",
      "1 problem found."},
     0,
     "DralGame.DAT: 3 records kept, 2 records that are not game records set aside (records 4 to 5); the previous "
     "version is DralGame.DAT.before-repair",
     "", 3, 2, "dralstat: warning: DralGame.DAT: records 4 to 5: not game records", ""},
    {"printable junk after a pitcher's games", [](const TempFolder& d) { Append(d, "Pitcher1.Ran", PrintableJunk(60)); },
     {"Pitcher1.Ran: record 3: not a pitcher game record (not one of its figures or totals is a number); every figure "
      "leaves it out",
      "1 problem found."},
     0,
     "Pitcher1.Ran: 2 records recomputed, 1 record that is not a pitcher game record set aside (record 3); the "
     "previous version is Pitcher1.Ran.before-repair",
     "", 3, 0, "dralstat: warning: Pitcher1.Ran: record 3: not a pitcher game record", "QWERTY"},
    {"junk between a player's games",
     [](const TempFolder& d) {
       // The cut falls after the first record of 112 bytes. The junk becomes record 2 and the old
       // second record moves to third place, so repair must drop one from the middle and still
       // keep 2.
       const std::string catcher = d.Read("Catcher.Ran");
       d.Write("Catcher.Ran", catcher.substr(0, 112) + PrintableJunk(112) + catcher.substr(112));
     },
     {"Catcher.Ran: record 2: not a player game record (not one of its figures or totals is a number); every figure "
      "leaves it out",
      "1 problem found."},
     0,
     "Catcher.Ran: 2 records recomputed, 1 record that is not a player game record set aside (record 2); the "
     "previous version is Catcher.Ran.before-repair",
     "", 3, 0, "dralstat: warning: Catcher.Ran: record 2: not a player game record", "QWERTY"},
    {"the game file gone", [](const TempFolder& d) { std::filesystem::remove(d.File("DralGame.DAT")); },
     {"DralGame.DAT: missing, " + kLostGames, "1 problem found."},
     1, "", "dralstat: DralGame.DAT not repaired: DralGame.DAT: missing, while DralGame.seq", 0, 0, "", ""},
    {"two position files swapped", [](const TempFolder& d) { Swap(d, "Catcher.Ran", "Pitcher.Ran"); },
     {"Pitcher.Ran: every record's positionPlayed is \"Catcher\": these are the records of Catcher.Ran, not of "
      "Pitcher.Ran",
      "Catcher.Ran: every record's positionPlayed is \"Pitcher\": these are the records of Pitcher.Ran, not of "
      "Catcher.Ran",
      "2 problems found."},
     1, "", "dralstat: Catcher.Ran not repaired: Catcher.Ran: every record's positionPlayed is \"Pitcher\"", 3, 0, "",
     ""},
    {"a game file longer than a game file can be",
     [](const TempFolder& d) { std::filesystem::resize_file(d.File("DralGame.DAT"), 32768 * 130); },
     {"DralGame.DAT: cannot be read: 4259840 bytes, over 32767 records", "1 problem found."},
     1, "", "dralstat: DralGame.DAT not repaired: DralGame.DAT: cannot be read: 4259840 bytes", 0, 0,
     "dralstat: warning: DralGame.DAT: cannot be read: 4259840 bytes, over 32767 records", ""},
    {"a totals file longer than a text file of the season can be",
     [](const TempFolder& d) { std::filesystem::resize_file(d.File("DralGame.seq"), (1 << 20) + 1); },
     {"DralGame.seq: cannot be read: 1048577 bytes, over 1048576 bytes", "1 problem found."},
     1, "", "dralstat: DralGame.seq not repaired: DralGame.seq: cannot be read: 1048577 bytes", 3, 0,
     "dralstat: warning: DralGame.seq: cannot be read: 1048577 bytes, over 1048576 bytes", ""},
};

// Each row runs as a test of its own on a fresh folder, so the damage of one row cannot reach
// another.
class DamagedFolderTest : public ::testing::TestWithParam<DamagedFolder> {};

// A line of the check's output that ends in "... " is matched by what comes before.
void ExpectLines(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
  // A different count of lines ends the comparison here, since the loop indexes both lists by the
  // same number.
  ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
  for (std::size_t i = 0; i < got.size(); ++i) {
    const std::string& line = expected[i];
    if (line.ends_with("... ")) {
      EXPECT_TRUE(got[i].starts_with(line.substr(0, line.size() - 4))) << got[i];
    } else {
      EXPECT_EQ(got[i], line);
    }
  }
}

// The order matters: check, the loaded season and the report see the damaged folder first, and
// repair, which may rewrite files, comes last.
TEST_P(DamagedFolderTest, CheckNamesItRepairMendsWhatItCanAndTheFiguresLeaveOutWhatIsNoGame) {
  const DamagedFolder& c = GetParam();
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  c.damage(data);
  // Taken after the damage, so the later comparison shows what the commands did and not what the
  // row did.
  const auto before = stats_testing::Snapshot(data);

  const stats_testing::Outcome checked = RunDralstat({"--dir", data.path(), "check"});
  // Problems found give status 1, whether or not repair could mend them.
  EXPECT_EQ(checked.status, 1);
  ExpectLines(stats_testing::Lines(checked.out), c.check);

  // The folder is loaded through the library here, not the command, to reach the counts that no
  // printed line gives directly.
  stats::Season season = stats::LoadSeason(data.path());
  const stats::SeasonGlance glance = stats::GlanceOf(season);
  EXPECT_EQ(glance.team.games, c.games);
  EXPECT_EQ(glance.leftOut, c.leftOut);
  // Rows in which the game records survive must give the season's old result unchanged, junk after
  // them or not. The other rows count no games, so there is no record to compare.
  if (c.games == 3) {  // the small season's record: won 1, lost 1, tied 1
    EXPECT_EQ(glance.team.won, 1);
    EXPECT_EQ(glance.team.lost, 1);
    EXPECT_EQ(glance.team.tied, 1);
  }

  const stats_testing::Outcome report = RunDralstat({"--dir", data.path(), "report", "--all"});
  // Damage does not stop a report: it succeeds with what can be read and puts its warnings on
  // standard error.
  EXPECT_EQ(report.status, 0) << report.err;
  if (!c.warning.empty()) {
    EXPECT_NE(report.err.find(c.warning), std::string::npos) << report.err;
  }
  if (!c.notInReport.empty()) {
    EXPECT_EQ(report.out.find(c.notInReport), std::string::npos) << report.out;
  }
  // Up to this point the commands have only read; not one file may have been changed, added or
  // removed.
  EXPECT_EQ(stats_testing::Snapshot(data), before);

  const stats_testing::Outcome repaired = RunDralstat({"--dir", data.path(), "repair"});
  EXPECT_EQ(repaired.status, c.repairStatus) << repaired.out << repaired.err;
  if (!c.repaired.empty()) {
    // With the program's name before it and the line end after it, the expected text has to reach
    // to the end of its line. The text for a file left alone, below, may stop short.
    EXPECT_NE(repaired.err.find("dralstat: " + c.repaired + "\n"), std::string::npos) << repaired.err;
  }
  if (!c.left.empty()) {
    EXPECT_NE(repaired.err.find(c.left), std::string::npos) << repaired.err;
  }
  // A repair that reports success must leave a folder that check finds sound, although the
  // previous versions now lie beside the mended files.
  if (c.repairStatus == 0) {
    EXPECT_EQ(repaired.err.find("not repaired"), std::string::npos) << repaired.err;
    EXPECT_EQ(repaired.out, "");
    EXPECT_EQ(RunDralstat({"--dir", data.path(), "check"}).out, "The data files are sound.\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFolderTest, ::testing::ValuesIn(kFolders), testing_support::NameByWhat());

}  // namespace

namespace {

// A file of a tebibyte, holding nothing on the disk: every command names it and goes on with the
// rest, never reading it.
TEST(DamagedFolder, AFileOfATebibyteIsRefusedByNameAndNeverRead) {
  // The folder is whole before the one file is stretched, so every complaint below can come from
  // that file alone.
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // Growing the file this way sets its length without writing any data. 2^40 is 1099511627776, the
  // size the messages must print; the shift needs the wide type, as a plain int could not hold the
  // result.
  std::filesystem::resize_file(data.File("DralGame.DAT"), uintmax_t{1} << 40);
  const std::string warning = "dralstat: warning: DralGame.DAT: cannot be read: 1099511627776 bytes, over 32767 records\n";
  const stats_testing::Outcome checked = RunDralstat({"--dir", data.path(), "check"});
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(checked.out, "DralGame.DAT: cannot be read: 1099511627776 bytes, over 32767 records\n1 problem found.\n");
  // These three deliver what the rest of the season gives: status 0, with the warning beside the
  // output.
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"report", "--all"}, {"html", "-o", "-"}, {"export", "-f", "json", "all"}}) {
    std::vector<std::string> args{"--dir", data.path()};
    args.insert(args.end(), command.begin(), command.end());
    const stats_testing::Outcome result = RunDralstat(args);
    EXPECT_EQ(result.status, 0) << command[0];
    EXPECT_NE(result.err.find(warning), std::string::npos) << command[0] << result.err;
  }
  const stats_testing::Outcome repaired = RunDralstat({"--dir", data.path(), "repair"});
  EXPECT_EQ(repaired.status, 1);
  // The whole error output is compared, so repair may name no other file.
  EXPECT_EQ(repaired.err,
            "dralstat: DralGame.DAT not repaired: DralGame.DAT: cannot be read: 1099511627776 bytes, over 32767 records\n");
  // A backup and an import refuse it by name too, with nothing written.
  const std::string totals = data.Read("DralGame.seq");
  // Sent to standard output, a backup begun and then given up would show as stray bytes; the
  // output must be empty. The limit in the message is 32767 x 130 = 4259710 bytes.
  const stats_testing::Outcome backedUp = RunDralstat({"--dir", data.path(), "backup", "-o", "-"});
  EXPECT_EQ(backedUp.status, 1);
  EXPECT_EQ(backedUp.out, "");
  EXPECT_EQ(backedUp.err, "dralstat: not backed up: DralGame.DAT is 1099511627776 bytes, more than such a file can hold (4259710)\n");
  TempFolder csv;
  // A small, plain row, so that the size of DralGame.DAT is what stops the import and not the row
  // itself.
  csv.Write("games.csv", "keyName,ourScore\r\n9,1\r\n");
  const stats_testing::Outcome imported = RunDralstat({"--dir", data.path(), "import", "games", csv.File("games.csv")});
  EXPECT_EQ(imported.status, 1);
  EXPECT_EQ(imported.err, "dralstat: import: DralGame.DAT is 1099511627776 bytes, more than such a file can hold (4259710); "
                          "nothing was imported\n");
  // The totals belong to the same import as the games, so they must be untouched as well, and no
  // backups folder may have appeared on the way.
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
  EXPECT_EQ(std::filesystem::file_size(data.File("DralGame.DAT")), uintmax_t{1} << 40);
  EXPECT_FALSE(data.Exists("backups"));
}

}  // namespace
