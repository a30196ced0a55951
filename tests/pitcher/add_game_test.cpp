#include <gtest/gtest.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

class AddGameTest : public PitcherTest {};

// The record as the form stores it: figures as typed, totals as given, reserved byte zero.
PitcherGameRecord Stored(const Bytes& game, const Bytes& name, std::vector<Bytes> figures,
                         std::vector<Bytes> totals) {
  PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  r.Set(GameNumber, game);
  r.Set(PitcherName, name);
  const PitcherField figureFields[] = {GameAppearance, InningsPitched, HitsGivenUp, ExtraBaseHits,
                                       Walks, EarnedRuns, WildPitches};
  for (std::size_t i = 0; i < figures.size(); ++i) r.Set(figureFields[i], figures[i]);
  for (std::size_t i = 0; i < totals.size(); ++i) r.Set(kTotalPairs[i].total, totals[i]);
  return r;
}

TEST_F(AddGameTest, AFirstAndASecondGameCarryTheRunningTotals) {
  Select("1");
  AddGame({"7a", "Ann Lee", "1", "6", "5", "2", "3", "2", "1"});
  Keys({"3", "8", keys::kEnter, keys::kEnter});  // the name offered again is kept
  Fields({"1", "7", "4", "0", "", "1", "x"});
  Keys({"y"});
  EXPECT_FALSE(Run());
  // Totals in table order: innings, hits, walks, extra base hits, wild pitches, earned runs.
  const PitcherGameRecord first =
      Stored("7A", "Ann Lee", {"1", "6", "5", "2", "3", "2", "1"}, {" 6", " 5", " 3", " 2", " 1", " 2"});
  const PitcherGameRecord second =
      Stored("8", "Ann Lee", {"1", "7", "4", "0", "3", "1", "x"}, {" 13", " 9", " 6", " 2", " 1", " 3"});
  EXPECT_EQ(ReadPitcher(1), first.bytes + second.bytes);
  EXPECT_EQ(first.bytes[59], '\0');
  // Back at the menu.
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
}

TEST_F(AddGameTest, TheFormRows) {
  WritePitcher(2, {Pitching("1", {{PitcherName, "Bo Diaz"}}), Pitching("2", {{PitcherName, "Cy Young"}})});
  Select("2");
  Keys({"3"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("║A D D  P I T C H I N G  S T A T I S T I C S ║"), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next game number will be:  3"}}));
  // The latest record's name shows after its label until its field is edited from column 29.
  const std::vector<Bytes> labels = {"     Game Number: ", "  Pitcher's name: Cy Young", " Game Appearance: ",
                                     " Innings Pitched: ", "            Hits: ", " Extra Base Hits: ",
                                     "           Walks: ", "     Earned Runs: ", "    Wild Pitches: "};
  for (int r = 5; r <= 13; ++r) {
    if (r == 5) continue;  // the field being edited
    EXPECT_EQ(Row(r), ScreenRow({{10, labels[r - 5]}})) << r;
  }
  EXPECT_EQ(Row(5), ScreenRow({{10, labels[0]}, {29, "  "}}));
  EXPECT_EQ(con->screen().At(5, 29).bg, 7);  // the game number is edited two wide
  EXPECT_EQ(con->screen().At(5, 30).bg, 7);
  EXPECT_EQ(con->screen().At(5, 31).bg, 0);
}

TEST_F(AddGameTest, MovesBetweenFields) {
  Select("1");
  Keys({"3", "4", keys::kUp});  // field 1 -> field 8, earned runs
  Text("8");
  Keys({keys::kPgUp, keys::kPgDn});  // field 1, then field 9
  Text("9");
  Keys({keys::kDown});  // stays on field 9
  Keys({keys::kUp});    // field 8
  Keys({keys::kUp});    // field 7, walks
  Text("7");
  Keys({keys::kPgUp, keys::kDown});  // field 1, then field 2
  Text("Di");
  Keys({keys::kPgDn, keys::kDown, keys::kEnter, "Y"});  // field 9, stays, the confirmation
  EXPECT_FALSE(Run());
  const PitcherGameRecord added = RecordOf(ReadPitcher(1), 1);
  EXPECT_EQ(added.Get(GameNumber), "4  ");
  EXPECT_EQ(added.Get(PitcherName), "Di" + Bytes(22, ' '));
  EXPECT_EQ(added.Get(EarnedRuns), "8 ");
  EXPECT_EQ(added.Get(WildPitches), "9 ");
  EXPECT_EQ(added.Get(Walks), "7 ");
  EXPECT_EQ(added.Get(InningsPitched), "  ");
}

TEST_F(AddGameTest, AGameNumberMustNotBeEmptyNorStartWithABlank) {
  for (const auto& c : testing_support::kRefusedKeys) {
    Restart();
    data.Write("Pitcher1.Ran", "");
    Select("1");
    Keys({"3"});
    script.insert(script.end(), c.typed.begin(), c.typed.end());
    // "M" dismisses the message and is not typed into the form drawn again, which offers the
    // refused text in field 1.
    Keys({"M", keys::kEnd, keys::kBackspace, keys::kBackspace, "9", keys::kEnter});
    Skip(8);
    Keys({"Y"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(ShownRow(5 + c.typed.size(), 22), MessageRow(c.message));
    EXPECT_EQ(ReadPitcher(1), Stored("9", "", {}, {" 0", " 0", " 0", " 0", " 0", " 0"}).bytes) << c.message;
  }
}

TEST_F(AddGameTest, NAtTheConfirmationStartsOverWithEverythingOffered) {
  WritePitcher(1, {Pitching("1", {{TotalHits, " 4"}})});
  Select("1");
  AddGame({"2", "Ed", "1", "3", "2", "", "", "", ""});
  script.back() = "n";
  EXPECT_FALSE(Run());
  EXPECT_EQ(ReadPitcher(1).size(), 60u);  // nothing written
  // The form is drawn again, the game number offered.
  EXPECT_EQ(Row(5), ScreenRow({{10, "     Game Number: "}, {29, "2 "}}));
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next game number will be:  2"}}));

  Restart();
  Select("1");
  AddGame({"2", "Ed", "1", "3", "2", "", "", "", ""});
  script.back() = "n";
  Skip(9);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPitcher(1);
  ASSERT_EQ(file.size(), 120u);
  EXPECT_EQ(RecordOf(file, 2).bytes, Stored("2", "Ed", {"1", "3", "2"}, {" 3", " 6", " 0", " 0", " 0", " 0"}).bytes);
}

TEST_F(AddGameTest, TotalsStartFromTheLatestRecordWhateverTheBufferHolds) {
  const std::vector<PitcherGameRecord> records = {
      Pitching("2", {{TotalInnings, " 5"}, {TotalHits, " 50"}, {TotalWalks, " 9"}}),
      Pitching("10", {{TotalInnings, " 7"}, {TotalHits, " 60"}, {TotalWalks, " 9"}}),
      Pitching("1", {{TotalInnings, " 9"}, {TotalHits, " 70"}, {TotalWalks, " 9"}}),
  };
  const struct {
    const char* after;
    std::vector<Bytes> between;
  } cases[] = {
      // The browser leaves record "10" (position 2) in the buffer.
      {"browse", {"4", keys::kEnter, keys::kPgDn, keys::kEsc}},
      // Print-all leaves the last record in order ("2") in the buffer before it selects pitcher
      // 3 again; nothing is waiting when each of its three records is polled.
      {"print all", {"5", keys::kEnter, kPause, kPause, kPause, "k"}},
  };
  for (const auto& c : cases) {
    Restart();
    for (int p = 1; p <= 6; ++p) std::remove(data.File(PitcherFileName(p)).c_str());
    WritePitcher(3, records);
    Select("3");
    script.insert(script.end(), c.between.begin(), c.between.end());
    AddGame({"3", "Flo", "1", "2", "3", "", "1", "", ""});
    EXPECT_FALSE(Run()) << c.after;
    const Bytes file = ReadPitcher(3);
    ASSERT_EQ(file.size(), 240u) << c.after;
    EXPECT_EQ(RecordOf(file, 4).Get(TotalInnings), " 11") << c.after;
    EXPECT_EQ(RecordOf(file, 4).Get(TotalHits), " 73") << c.after;
    EXPECT_EQ(RecordOf(file, 4).Get(TotalWalks), " 10") << c.after;
  }
}

TEST_F(AddGameTest, TotalsFrom100To999FitAndBeyondTheGameIsRefused) {
  WritePitcher(1, {Pitching("1", {{TotalInnings, " 95"}, {TotalHits, "998"}})});
  Select("1");
  AddGame({"2", "", "", "7", "1", "", "", "", ""});
  AddGame({"3", "", "", "1", "1", "", "", "", ""});
  EXPECT_FALSE(Run());
  EXPECT_EQ(RecordOf(ReadPitcher(1), 2).Get(TotalInnings), "102");
  EXPECT_EQ(RecordOf(ReadPitcher(1), 2).Get(TotalHits), "999");
  // The third game would take the hits past 999.
  EXPECT_EQ(Row(22), MessageRow("A total would pass 999 or fall below -99 - game not added"));
  EXPECT_EQ(ReadPitcher(1).size(), 120u);

  Restart();
  Select("1");
  AddGame({"3", "", "", "1", "1", "", "", "", ""});
  Keys({"k", "3"});
  EXPECT_FALSE(Run());
  // Back at the menu, the refused game left no trace: the form offers the number after the
  // two stored.
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next game number will be:  3"}}));
  EXPECT_EQ(ReadPitcher(1).size(), 120u);
}

TEST_F(AddGameTest, AFullFileTakesNoMoreGames) {
  data.Write("Pitcher4.Ran", Repeat(Pitching("1").bytes, kit::kMaxRecords));
  Select("4");
  Keys({"3", "x"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(KeysTyped() - 1, 22),
            MessageRow("This pitcher's file is full - no more games can be added"));
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
  EXPECT_EQ(ReadPitcher(4).size(), 60u * kit::kMaxRecords);
}

TEST_F(AddGameTest, AnIncompleteTailIsWrittenOver) {
  data.Write("Pitcher5.Ran", Pitching("1", {{TotalWalks, " 2"}}).bytes + Bytes(30, 'z'));
  Select("5");
  Keys({"3"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next game number will be:  2"}}));

  Restart();
  Select("5");
  AddGame({"2", "", "", "", "", "", "4", "", ""});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPitcher(5);
  ASSERT_EQ(file.size(), 120u);
  EXPECT_EQ(RecordOf(file, 2).Get(TotalWalks), " 6 ");
}

}  // namespace
