/*
 * Drives the menu's purge, which rewrites the game file without the records marked for deletion,
 * and checks the folder and the screens afterwards. The kept records come out in key order, the
 * old file becomes the backup byte for byte, and the work file is gone at the end. The totals
 * survive unless no record is kept. The remaining tests cover the ways the pass is declined or
 * refused, what the browser shows after it, and a disk fault at each step that swaps the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "console/headless.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

class PurgeTest : public TeamTest {
 protected:
  // A set makes the comparison independent of the order in which the folder lists its names, and
  // an unexpected leftover file fails it as surely as a missing one.
  std::set<std::string> Files() const {
    const std::vector<std::string> names = data.Names();
    return {names.begin(), names.end()};
  }
};

// Season totals that do not follow from the records the tests write, so totals recomputed from the
// file would show up as a difference. The line agrees with itself: 50 hits in 180 at-bats give
// 278, and 15 earned runs in 54 innings give 2.5, rounded to 3.
const Bytes kSeason = TotalsLine({12, 54, 180, 9, 3, 4, 50, 31, 28, 20, 7, 2, 40, 5, 15, 278, 3}, "07-04-26");

// The deletion mark is the byte at offset 129. The record is taken by value, so the caller's own
// stays unmarked.
GameRecord WithMark(GameRecord r, char mark) {
  r.bytes[129] = mark;
  return r;
}

// File order 3, 1, 2, 10; key order 1, 10, 2, 3.
TEST_F(PurgeTest, UnmarkedRecordsAreKeptInKeyOrderAndTheOldFileBecomesTheBackup) {
  GameRecord three = Game("3", {{OpponentName, "Owls"}});
  // Offsets 121 to 128, ending just before the mark at 129.
  three.bytes.replace(121, 8, "RSVD1234");  // copied unchanged
  const GameRecord one = Game("1"), two = Game("2"), ten = Game("10");
  const struct {
    const char* what;
    char marks[4];  // of 3, 1, 2, 10
    // Listed in key order, with the mark bytes they had. In the third case 3 has x, 1 has a zero
    // byte, 2 a blank and 10 an asterisk: just the asterisk removes a record, and the other marks
    // are copied as they are.
    std::vector<GameRecord> kept;
  } cases[] = {
      {"none marked", {' ', ' ', ' ', ' '}, {one, ten, two, three}},
      {"some marked", {' ', '*', ' ', '*'}, {two, three}},
      {"other marks keep", {'x', '\0', ' ', '*'}, {WithMark(one, '\0'), two, WithMark(three, 'x')}},
      {"every record marked", {'*', '*', '*', '*'}, {}},
  };
  for (const auto& c : cases) {
    Restart();
    // An emptied folder keeps the backup and totals of one case from being taken for the results
    // of the next.
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    const Bytes old = GameFile({WithMark(three, c.marks[0]), WithMark(one, c.marks[1]),
                                WithMark(two, c.marks[2]), WithMark(ten, c.marks[3])});
    data.Write("DralGame.DAT", old);
    WriteTotals(kSeason);
    Keys({"5", keys::kEnter, "k"});
    EXPECT_FALSE(Run()) << c.what;
    EXPECT_EQ(data.Read("DralGame.DAT"), GameFile(c.kept)) << c.what;
    EXPECT_EQ(data.Read("DralGame.BAK"), old) << c.what;
    EXPECT_EQ(Files(), (std::set<std::string>{"DralGame.BAK", "DralGame.DAT", "DralGame.seq"})) << c.what;
    // Deleted games stay in the totals; a pass that keeps none starts them again.
    EXPECT_EQ(data.Read("DralGame.seq"), Repeat(c.kept.empty() ? kZeroTotalsLine : kSeason, 18)) << c.what;

    // Index of the k that dismisses the final screen, so the rows below are those the finished
    // pass left.
    const std::size_t done = KeysTyped() - 1;
    const int kept = static_cast<int>(c.kept.size());
    // Counts the records read, kept or not, so it is 4 in every case.
    EXPECT_EQ(ShownRow(done, 6), ScreenRow({{20, "Checking Record Number: 4"}})) << c.what;
    EXPECT_EQ(ShownRow(done, 10),
              ScreenRow({{20, "DralGame.DAT now contains " + std::to_string(kept) + " records"}}))
        << c.what;
    EXPECT_EQ(ShownRow(done, 18),
              kept == 0 ? ScreenRow({{18, "There are no records in the DralGame.DAT file"}})
                        : ScreenRow({{12, " " + std::to_string(kept) +
                                              " records in DralGame.DAT have been sorted and indexed"}}))
        << c.what;
    EXPECT_EQ(ShownRow(done, 23), ScreenRow({{27, "Press any key to continue..."}}, false)) << c.what;
    // The menu's own count follows the new file, not the one read at start-up.
    EXPECT_EQ(Row(4), ScreenRow({{19, "There are " + std::to_string(kept) + " records in the DralGame.DAT file"}}))
        << c.what;
  }
}

TEST_F(PurgeTest, WithNoRecordsThePassStillRotatesAndResetsTheTotals) {
  data.Write("DralGame.DAT", "");
  WriteTotals(kSeason);  // replaced at start-up already: the file is empty
  // The letter d picks the same menu choice as 5.
  Keys({"d", keys::kEnter, "k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT"), "");
  EXPECT_TRUE(data.Exists("DralGame.BAK"));
  EXPECT_FALSE(data.Exists("DraFILT.DAT"));
  EXPECT_EQ(data.Read("DralGame.seq"), Repeat(kZeroTotalsLine, 18));
  EXPECT_EQ(ShownRow(KeysTyped() - 1, 10), ScreenRow({{20, "DralGame.DAT now contains 0 records"}}));
}

TEST_F(PurgeTest, ALeftoverWorkFileAndAnOldBackupAreReplaced) {
  const Bytes old = GameFile({Game("2"), Game("1", {}, '*')});
  data.Write("DralGame.DAT", old);
  data.Write("DraFILT.DAT", GameFile({Game("99"), Game("98")}));
  // The lower-case name is still taken as the old backup: afterwards the folder holds DralGame.BAK
  // alone. Records 99 and 98 of the leftover work file must not turn up in the result.
  data.Write("dralgame.bak", "the backup of an earlier pass");
  WriteTotals(kSeason);
  Keys({"5", keys::kEnter, "k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({Game("2")}));
  EXPECT_EQ(data.Read("DralGame.BAK"), old);
  EXPECT_EQ(Files(), (std::set<std::string>{"DralGame.BAK", "DralGame.DAT", "DralGame.seq"}));
}

TEST_F(PurgeTest, TwoRecordsWithOneKeyAreBothKept) {
  const GameRecord first = Game("5", {{OpponentName, "First"}});
  const GameRecord second = Game("5", {{OpponentName, "Second"}});
  WriteGames({Game("6"), first, second});
  WriteTotals(kSeason);
  Keys({"5", keys::kEnter, "k"});
  EXPECT_FALSE(Run());
  // Records with equal keys stay in file order, and both survive, unlike in print-all, which
  // prints the first one twice.
  EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({first, second, Game("6")}));
}

TEST_F(PurgeTest, TheWarningAndEscLeaveEverythingAsItWas) {
  const Bytes old = GameFile({Game("1", {}, '*')});
  data.Write("DralGame.DAT", old);
  WriteTotals(kSeason);
  // Neither x nor PgDn starts the pass or leaves the warning. The one record is marked, so a pass
  // started by mistake would empty the file.
  Keys({"5", "x", keys::kPgDn, keys::kEsc});
  EXPECT_FALSE(Run());
  const std::size_t warning = 2;
  EXPECT_NE(ShownRow(warning, 2).find("   D E L E T E  P L A Y E R   R E C O R D S   "), Bytes::npos);
  EXPECT_EQ(ShownRow(warning, 7), ScreenRow({{25, "\xDA" + Bytes(30, '\xC4') + "\xBF"}}));
  // The sides line up with the corners above: 25, one corner and 30 dashes put the right edge at
  // column 56.
  EXPECT_EQ(ShownRow(warning, 8), ScreenRow({{25, "\xB3"}, {30, ">>> W A R N I N G <<<"}, {56, "\xB3"}}));
  EXPECT_EQ(ShownRow(warning, 9), ScreenRow({{25, "\xC0" + Bytes(30, '\xC4') + "\xD9"}}));
  EXPECT_EQ(ShownRow(warning, 11), ScreenRow({{18, "This procedure filters DralGame.DAT, removing "}}));
  EXPECT_EQ(ShownRow(warning, 12), ScreenRow({{14, "all records marked for deletion. Copy records marked "}}));
  EXPECT_EQ(ShownRow(warning, 13), ScreenRow({{15, "for deletion to the printer if the information they "}}));
  EXPECT_EQ(ShownRow(warning, 14), ScreenRow({{23, "contain will be needed subsequently "}}));
  EXPECT_EQ(ShownRow(warning, 16), ScreenRow({{22, "Press <Enter> to delete DralGame.DAT, "}}));
  EXPECT_EQ(ShownRow(warning, 17), ScreenRow({{23, "Press <Esc> to return to Main Menu  "}}));
  EXPECT_EQ(data.Read("DralGame.DAT"), old);
  EXPECT_EQ(Files(), (std::set<std::string>{"DralGame.DAT", "DralGame.seq"}));
  EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), Bytes::npos);
}

TEST_F(PurgeTest, AFileLongerThanTheIndexIsNotFiltered) {
  // The marked record comes first, so even a partial filtering would change the file. The loop
  // then fills it up to one record more than kMaxRecords.
  Bytes old = GameFile({Game("1", {}, '*')});
  old.reserve(old.size() * (kit::kMaxRecords + 1));
  while (old.size() < std::size_t{kGameRecordLength} * (kit::kMaxRecords + 1)) old += Game("2").bytes;
  data.Write("DralGame.DAT", old);
  WriteTotals(kSeason);
  Keys({"5", keys::kEnter, "k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(KeysTyped() - 1, 22), MessageRow("Too many records to filter - nothing was deleted"));
  // Compared as a plain truth value, so a failure does not print the whole file twice.
  EXPECT_TRUE(data.Read("DralGame.DAT") == old);
  EXPECT_EQ(Files(), (std::set<std::string>{"DralGame.DAT", "DralGame.seq"}));
}

TEST_F(PurgeTest, TheBrowserSeesTheNewFile) {
  WriteGames({Game("3"), Game("1", {}, '*'), Game("2")});
  WriteTotals(kSeason);
  // After the k the browser opens on 2, the first key left, and PgDn moves on to 3.
  Keys({"5", keys::kEnter, "k", "2", keys::kPgDn});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(4), ScreenRow({{7, "    Record Number: 2 of 2"}}));
  EXPECT_EQ(At(5, 20, 5), "3    ");
}

// Calls back at every key the program reads: the folder can be looked at while a fault's
// message waits.
class WatchedBackend : public console::HeadlessBackend {
 public:
  // The callback runs once a key has arrived but before the program receives it, so it sees the
  // files as they were during the wait. A read that times out calls nothing.
  std::optional<Bytes> ReadKey(int timeoutMs) override {
    std::optional<Bytes> key = HeadlessBackend::ReadKey(timeoutMs);
    if (key && onKey) onKey();
    return key;
  }
  std::function<void()> onKey;
};

// Each case makes one step of the file swap fail once with a full disk. While the message waits,
// the game file must be whole, either old or purged; after the retry the result is that of an
// undisturbed pass.
TEST_F(PurgeTest, TheGameFileIsAlwaysTheOldOrTheNewOne) {
  const Bytes old = GameFile({Game("2"), Game("1", {}, '*')});
  const Bytes purged = GameFile({Game("2")});
  const struct {
    const char* what;
    console::Operation operation;
    int nth;
  } cases[] = {
      {"deleting the old backup", console::Operation::Delete, 1},
      {"making the backup", console::Operation::Rename, 1},
      {"putting the new file in place", console::Operation::Rename, 2},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    data.Write("DralGame.DAT", old);
    // Gives the pass an old backup to delete, which the first case needs for its fault to strike.
    data.Write("DralGame.BAK", "older");
    WriteTotals(kSeason);
    WatchedBackend watched;
    con = std::make_unique<console::Console>(watched, printer, data.path(), programs.path());
    std::vector<Bytes> gameFileAtKey;
    watched.onKey = [&] {
      // The word missing equals neither expected content, so an absent game file fails the check
      // below.
      gameFileAtKey.push_back(data.Exists("DralGame.DAT") ? data.Read("DralGame.DAT") : "missing");
    };
    for (const Bytes& k : {Bytes("x"), Bytes("5"), keys::kEnter}) watched.Type(k);
    watched.Type("k");  // dismisses "Disk full - Change disks and"; the operation is retried
    watched.Type("k");  // "Press any key to continue..."
    bool injected = false;
    // The capture copies the earlier callback before this one replaces it. The copy runs first, so
    // the count is already 3 when Enter is the key just read. Injecting the fault at that point
    // keeps it away from the file operations of the start-up.
    watched.onKey = [&, inner = watched.onKey] {
      inner();
      if (!injected && gameFileAtKey.size() == 3) {
        // Enter has been read: the pass starts now.
        con->InjectFault(c.operation, console::kDiskFull, c.nth);
        injected = true;
      }
    };
    EXPECT_FALSE(RunProgram(team::RunDralGame)) << c.what;
    // One entry for each typed key. Index 3 is the k that answers the fault message, so that entry
    // is the game file as it stood in the middle of the swap.
    ASSERT_EQ(gameFileAtKey.size(), 5u) << c.what;
    EXPECT_TRUE(gameFileAtKey[3] == old || gameFileAtKey[3] == purged) << c.what;
    EXPECT_EQ(data.Read("DralGame.DAT"), purged) << c.what;
    EXPECT_EQ(data.Read("DralGame.BAK"), old) << c.what;
    EXPECT_EQ(Files(), (std::set<std::string>{"DralGame.BAK", "DralGame.DAT", "DralGame.seq"})) << c.what;
  }
}

}  // namespace
