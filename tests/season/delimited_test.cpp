/*
 * Exercises the reading and writing of comma-delimited fields through one channel of the file
 * layer, using real files in a temporary folder. The fixture stores raw bytes, opens them, and
 * turns a string of kind letters into a run of field reads, so a read case is just file bytes,
 * kinds and expected texts. The table of cases fixes the reading rules, and the parameterized test
 * also checks that the input is then used up. Tests that write close the channel before they
 * compare the new content, because the file gets it at the close.
 */
#include "season/delimited.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "os/plain_data_files.h"
#include "support/temp_folder.h"
#include "text/errors.h"

namespace {

using console::Bytes;
using console::TextMode;
using namespace std::string_literals;

constexpr int kChannel = 6;

class DelimitedTest : public ::testing::Test {
 protected:
  // Stands before con because con is built from its path; destruction runs in reverse, so con goes
  // while the folder object still exists.
  testing_support::TempFolder data;
  std::unique_ptr<console::PlainDataFiles> con = std::make_unique<console::PlainDataFiles>(data.path());
  // Reuses one file name and one channel, so a test that calls this repeatedly closes the channel
  // in between.
  void OpenWith(const Bytes& bytes) {
    data.Write("input.seq", bytes);
    con->OpenTextFile("input.seq", kChannel, TextMode::Input);
  }
  // Reads fields by kinds ('T' text, 'I' integer); integers come back as their decimal text.
  std::vector<Bytes> ReadAs(const std::string& kinds) {
    // An exception from a reader passes straight through and the fields gathered so far are lost;
    // ErrorOfNextRead depends on it getting out.
    std::vector<Bytes> out;
    for (char kind : kinds)
      out.push_back(kind == 'T' ? kit::ReadTextField(*con, kChannel)
                                : std::to_string(kit::ReadIntegerField(*con, kChannel)));
    return out;
  }
  // Returns 0 when the read succeeds, so a missing error shows up as a mismatch with the expected
  // number. A successful read does use up the field.
  int ErrorOfNextRead(char kind) {
    try {
      ReadAs(std::string(1, kind));
    } catch (const console::BasicError& e) {
      return e.number;
    }
    return 0;
  }
  // Lets a test show that a failed read consumed nothing.
  std::size_t Position() { return con->files().Input(kChannel).pos; }
  std::vector<std::string> FolderNames() const { return data.Names(); }
};

TEST_F(DelimitedTest, WritesEachKindInItsForm) {
  con->OpenTextFile("out.seq", kChannel, TextMode::Output);
  kit::WriteFields(*con, kChannel, {-5, Bytes("Smith"), 12});
  // A fraction drops its leading zero (0.25 gives .25), and 123456789 is rounded to seven digits
  // in exponent form. Empty text still gets its quotes, which tells it from a missing value.
  kit::WriteFields(*con, kChannel, {0.25f, 0.0f, -1.5f, 123456789.0f, Bytes(""), Bytes(" a b ")});
  kit::WriteFields(*con, kChannel, {});
  con->CloseChannel(kChannel);
  EXPECT_EQ(data.Read("out.seq"),
            "-5,\"Smith\",12\r\n"
            ".25,0,-1.5,1.234568E+08,\"\",\" a b \"\r\n"
            "\r\n");
}

TEST_F(DelimitedTest, ZeroTotalsLine) {
  std::vector<kit::Field> fields(18, 0);
  fields[1] = Bytes("");
  con->OpenTextFile("DralGame.seq", kChannel, TextMode::Output);
  kit::WriteFields(*con, kChannel, fields);
  con->CloseChannel(kChannel);
  Bytes expected = "0,\"\"";
  // One zero, one empty text and these sixteen zeros make up the 18 fields.
  for (int i = 0; i < 16; ++i) expected += ",0";
  EXPECT_EQ(data.Read("DralGame.seq"), expected + "\r\n");
}

TEST_F(DelimitedTest, WholeFileLandsOnCloseWithNoTemporaryLeft) {
  data.Write("names.seq", "old contents\r\n");
  // The name is in capitals while the folder holds it in small letters: the one file must be
  // replaced and keep its stored spelling.
  con->OpenTextFile("NAMES.SEQ", kChannel, TextMode::Output);
  kit::WriteFields(*con, kChannel, {Bytes("Ann"), Bytes("Bo")});
  // Until the close, the old file stands untouched.
  EXPECT_EQ(data.Read("names.seq"), "old contents\r\n");
  con->CloseChannel(kChannel);
  EXPECT_EQ(data.Read("names.seq"), "\"Ann\",\"Bo\"\r\n");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"names.seq"});
}

// Holds one letter in kinds for each entry in values. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct ReadCase {
  const char* name;
  Bytes file;
  std::string kinds;
  std::vector<Bytes> values;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the contents
// of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// In the row with a quote inside, the second quote ends the first field as ab, the rest up to the
// comma is read as cd and a quote, and then comes 5. Halves go to the even neighbour, so 2.5 gives
// 2, 3.5 gives 4 and .5 gives 0. The row with zero bytes needs the s suffix to keep them in the
// string, and writes the digit 2 as x32 because a plain 2 would join the octal escape before it.
const std::vector<ReadCase> kReadCases = {
    {"WrittenLineAsTyped", "-5,\"Smith\",12\r\n", "ITI", {"-5", "Smith", "12"}},
    {"WrittenLineAsTexts", "-5,\"Smith\",12\r\n", "TTT", {"-5", "Smith", "12"}},
    {"QuotedKeepsCommaAndBlanks", "\" a, b \"\r\n", "T", {" a, b "}},
    {"UnquotedTrimmed", "  Jones  \r\n", "T", {"Jones"}},
    {"UnquotedLeadingTabsAndBlanksDropped", "\t  x \t ,y", "TT", {"x \t", "y"}},
    {"BlankSeparatesIntegers", "1 2\r\n", "II", {"1", "2"}},
    {"BlanksThenCommaAfterInteger", "1   ,2", "II", {"1", "2"}},
    {"BlanksThenLineEndAfterInteger", "1  \r\n2\r\n", "II", {"1", "2"}},
    {"CarriageReturnAloneEndsInteger", "7\r8", "II", {"7", "8"}},
    {"NoFinalLineEnd", "1,\"x\",3", "ITI", {"1", "x", "3"}},
    {"ShortLinesReadOn", "1,2\r\n3\r\n4,5\r\n", "IIIII", {"1", "2", "3", "4", "5"}},
    {"QuoteInsideFieldEndsItEarly", "\"ab\"cd\",5\r\n", "TTI", {"ab", "cd\"", "5"}},
    {"QuotedFieldHoldsLineEnds", "\"a\r\nb\",1\r\n", "TI", {"a\r\nb", "1"}},
    {"BareLineFeedInUnquotedDropped", "ab\ncd,ef\r\n", "TT", {"abcd", "ef"}},
    {"BareLineFeedInQuotedKept", "\"a\nb\"\r\n", "T", {"a\nb"}},
    {"BlanksAfterClosingQuoteSkipped", "\"a\"   ,\"b\"  \r\n\"c\"", "TTT", {"a", "b", "c"}},
    {"TextAfterClosingQuoteBeginsNextField", "\"a\"b,c", "TTT", {"a", "b", "c"}},
    {"EmptyUnquotedFields", "a,,b\r\n", "TTT", {"a", "", "b"}},
    {"EmptyQuotedField", "\"\",\"\"\r\n", "TT", {"", ""}},
    {"UnclosedQuoteRunsToEnd", "\"abc, d", "T", {"abc, d"}},
    {"ZeroBytesDropped", "\0001\0\x32,\"a\0b\"\0 \r\0\n\0003\0"s, "ITI", {"12", "ab", "3"}},
    {"ExponentsAndHalvesToEven", "1.5E2,2.5,3.5,-2.5,1D1,.5,1.5\r\n", "IIIIIII",
     {"150", "2", "4", "-2", "10", "0", "2"}},
    {"LettersAndEmptyReadAsZero", "abc,,5x,\r\n", "IIII", {"0", "0", "5", "0"}},
    {"IntegerRangeEnds", "-32768,32767,32767.4\r\n", "III", {"-32768", "32767", "32767"}},
    {"EmptyLineIsAnEmptyField", "1\r\n\r\n", "II", {"1", "0"}},
};

class ReadCases : public DelimitedTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadCases, ReadsFieldsThenMeetsTheEnd) {
  const ReadCase& c = GetParam();
  OpenWith(c.file);
  EXPECT_EQ(ReadAs(c.kinds), c.values);
  EXPECT_TRUE(con->AtEndOfFile(kChannel));
  // Both kinds are tried, so the first failure must leave the channel in a state where the next
  // read fails the same way.
  EXPECT_EQ(ErrorOfNextRead('T'), console::kInputPastEnd);
  EXPECT_EQ(ErrorOfNextRead('I'), console::kInputPastEnd);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadCases, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(DelimitedTest, ControlZEndsTheFile) {
  // The 3 is written as x33 because a plain 3 would be taken into the hex escape before it. The
  // fields after the 1A byte must stay out of reach.
  OpenWith("1,2\x1a\x33,4\r\n");
  EXPECT_EQ(ReadAs("I"), std::vector<Bytes>{"1"});
  EXPECT_FALSE(con->AtEndOfFile(kChannel));
  EXPECT_EQ(ReadAs("I"), std::vector<Bytes>{"2"});
  EXPECT_TRUE(con->AtEndOfFile(kChannel));
  EXPECT_EQ(ErrorOfNextRead('T'), console::kInputPastEnd);
}

TEST_F(DelimitedTest, OnlyBlanksLeftIsTheEndAndNothingIsRead) {
  OpenWith("5,   \0  ");
  EXPECT_EQ(ReadAs("I"), std::vector<Bytes>{"5"});
  // Taken after the 5 has been read, so the later comparison shows that the failed read did not
  // move past the blanks.
  const std::size_t before = Position();
  EXPECT_EQ(ErrorOfNextRead('I'), console::kInputPastEnd);
  EXPECT_EQ(Position(), before);
}

TEST_F(DelimitedTest, IntegerOutOfRangeIsOverflowAndReadsNothing) {
  // 32767.5 is a half and rounds to the even 32768, just out of range, while 32767.4 in the table
  // above still reads as 32767.
  for (const char* number : {"32768", "-32769", "32767.5", "1E10", "1E999"}) {
    OpenWith(std::string(number) + ",7\r\n");
    EXPECT_EQ(ErrorOfNextRead('I'), console::kOverflow) << number;
    EXPECT_EQ(Position(), 0u) << number;
    // The number can still be read as text because the overflow left the position at the start of
    // the field.
    EXPECT_EQ(ReadAs("T"), std::vector<Bytes>{number});
    con->CloseChannel(kChannel);
  }
}

}  // namespace
