// Averages below .1 are kept in plain decimal like every other average, cut to their four
// characters: one hit in 30 at-bats is " .03", never the first characters of an exponent form.
#include <gtest/gtest.h>

#include "season/game_totals.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

struct AverageCase {
  const char* atBats;
  const char* hits;
  const char* doubles;
  const char* slugging;
  const char* average;
};

const AverageCase kCases[] = {
    {"30", "1", "0", " .03", " .03"},   // .0333333
    {"30", "1", "1", " .06", " .03"},   // slugging .0666667
    {"99", "1", "0", " .01", " .01"},   // .0101010, the smallest a record can hold above 0
    {"81", "8", "0", " .09", " .09"},   // .0987654, just below .1
    {"91", "9", "0", " .09", " .09"},   // .0989011
    {"90", "9", "0", " .1 ", " .1 "},   // .1 exactly
    {"99", "10", "0", " .10", " .10"},  // .1010101
    {"30", "-1", "0", "-.03", "-.03"},  // a negative figure typed
    {"30", "0", "0", " 0  ", " 0  "},
    {"0", "0", "0", " 0  ", " 0  "},    // no at-bat to divide by
    {"0", "1", "0", " 0  ", " 0  "},
};

TEST(SmallAveragesTest, AreStoredInPlainDecimalCutToTheirField) {
  for (const AverageCase& c : kCases) {
    PlayerRecord r = Player("1", {{GameAtBats, c.atBats}, {HitsInGame, c.hits}, {Doubles, c.doubles}});
    ASSERT_TRUE(UpdateTotals(r)) << c.hits << "/" << c.atBats;
    EXPECT_EQ(r.Get(SluggingPercent), c.slugging) << c.hits << "/" << c.atBats;
    EXPECT_EQ(r.Get(BattingAverage), c.average) << c.hits << "/" << c.atBats;
  }
}

class SmallAveragesProgramTest : public PlayerTest {};

// Posted through the form, then viewed and printed: the record, the screen and the printout
// carry the same four characters.
TEST_F(SmallAveragesProgramTest, RecordScreenAndPrintoutAgree) {
  for (const AverageCase& c : {kCases[0], kCases[3], kCases[5], kCases[9]}) {
    Restart();
    data.Write(FileOf(2), "");
    printer.bytes.clear();
    Select(2);
    Keys({"2"});
    Fields({"1", "Lee"});
    Fields({c.atBats, c.hits, c.doubles, "", "", "", "", "", "", ""});
    Keys({"Y", "3", "P"});
    EXPECT_FALSE(Run());
    const Bytes file = ReadPosition(2);
    ASSERT_EQ(file.size(), kPlayerRecordLength) << c.atBats;
    const PlayerRecord stored = RecordOf(file, 1);
    EXPECT_EQ(file.substr(104), Bytes(c.slugging) + c.average) << c.hits << "/" << c.atBats;
    EXPECT_EQ(Row(16), ScreenRow({{7, "  Errors Committed:"}, {45, "   Slugging Percent: " + Bytes(c.slugging)}}))
        << c.hits << "/" << c.atBats;
    EXPECT_EQ(Row(17), ScreenRow({{7, "      Passed Balls:"}, {45, "    Batting Average: " + Bytes(c.average)}}))
        << c.hits << "/" << c.atBats;
    EXPECT_NE(printer.bytes.find(PrintedBody(stored)), Bytes::npos) << c.hits << "/" << c.atBats;
    EXPECT_NE(printer.bytes.find(" Slugging Percent : " + Bytes(c.slugging) + "\r\n"), Bytes::npos)
        << c.hits << "/" << c.atBats;
    EXPECT_NE(printer.bytes.find("Batting Average: " + Bytes(c.average) + "\r\n"), Bytes::npos)
        << c.hits << "/" << c.atBats;
  }
}

}  // namespace
