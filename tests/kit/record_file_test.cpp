/*
 * Exercises two kinds of file: fixed-length records found through an index sorted by key, and
 * one-line files of quoted fields. A record file is opened and indexed before anything else is
 * asked of it. Positions count through the sorted index and record numbers through the file, both
 * from 1. Resort follows an append to bring the new key into order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "season/delimited_file.h"
#include "kit/record_file.h"
#include "support/headless_fixture.h"
#include "support/program_fixture.h"

namespace {

using console::Bytes;

// Records of 4 bytes: a 2-character key and 2 bytes of data.
class RecordFileTest : public testing_support::HeadlessTest {
 protected:
  // The key is the first two of the four bytes, so "2 aa" has the key "2 ", which KeyAt gives
  // without its blank.
  kit::RecordFile file{"R.DAT", 3, 4, 0, 2};
};

TEST_F(RecordFileTest, AMissingFileIsCreatedEmpty) {
  EXPECT_EQ(file.OpenAndIndex(*con), std::nullopt);
  EXPECT_TRUE(data.Exists("R.DAT"));
  EXPECT_EQ(file.Count(), 0);
  EXPECT_EQ(file.FindAt(0), std::nullopt);
  EXPECT_EQ(file.FindAt(1), std::nullopt);
  EXPECT_EQ(con->screen().cursorShape, (console::CursorShape{11, 13}));
}

TEST_F(RecordFileTest, IndexesWholeRecordsInKeyOrderAndGivesTheLatest) {
  data.Write("r.dat", "2 aa10bb1 cc10dd9");  // the 9 is the start of a record cut short
  // The return value is the last whole record by place in the file, not the one with the highest
  // key.
  EXPECT_EQ(file.OpenAndIndex(*con), "10dd");
  EXPECT_EQ(file.Count(), 4);
  // Keys sort as text, so "10" comes before "2". Both positions of the key "10" lead to record 2,
  // the earlier of the two in the file.
  const struct {
    int position;
    Bytes key;
    int record;
  } cases[] = {{1, "1", 3}, {2, "10", 2}, {3, "10", 2}, {4, "2", 1}};
  Bytes buffer;
  for (const auto& c : cases) {
    EXPECT_EQ(file.KeyAt(c.position), c.key);
    // Equal keys always find the same one of them.
    EXPECT_EQ(file.ReadAt(*con, c.position, buffer), c.record) << c.position;
  }
  EXPECT_EQ(buffer, "2 aa");
}

TEST_F(RecordFileTest, AnAppendWritesOverAPartialTailAndIsSortedIn) {
  // Two whole records and one stray byte: the new record goes to byte offset 8, as record 3, over
  // the stray byte.
  data.Write("R.DAT", "5 aa7 bb1");
  file.OpenAndIndex(*con);
  ASSERT_TRUE(file.Append(*con, "3 cc"));
  file.Resort(*con, 12);
  EXPECT_EQ(con->screen().cursorShape, (console::CursorShape{0, 12}));
  EXPECT_EQ(con->CursorRow(), 23);
  EXPECT_EQ(data.Read("R.DAT"), "5 aa7 bb3 cc");
  EXPECT_EQ(file.KeyAt(1), "3");
  EXPECT_EQ(file.FindAt(1), 3);
}

TEST_F(RecordFileTest, AFullFileRefusesTheAppendAndWritesNothing) {
  const Bytes full = testing_support::Repeat("1 xx", kit::kMaxRecords);
  data.Write("R.DAT", full);
  file.OpenAndIndex(*con);
  EXPECT_TRUE(file.IsFull());
  EXPECT_FALSE(file.Append(*con, "2 yy"));
  EXPECT_EQ(file.Count(), kit::kMaxRecords);
  EXPECT_EQ(data.Read("R.DAT"), full);
}

TEST_F(RecordFileTest, AWholeReplacementIsReindexedAndLeavesNoTemporaryFile) {
  data.Write("R.DAT", "1 aa2 bb");
  file.OpenAndIndex(*con);
  file.ReplaceAll(*con, "9 aa2 bb0 cc");
  EXPECT_EQ(data.Read("R.DAT"), "9 aa2 bb0 cc");
  EXPECT_EQ(file.Count(), 3);
  EXPECT_EQ(file.KeyAt(1), "0");
  file.Rewrite(*con, 2, "4 dd");
  EXPECT_EQ(data.Read("R.DAT"), "9 aa4 dd0 cc");
  con->CloseAll();
  EXPECT_EQ(data.Names(), std::vector<std::string>{"R.DAT"});
}

class FieldsFileTest : public testing_support::HeadlessTest {};

TEST_F(FieldsFileTest, MissingShortAndDamagedFilesGiveWhatTheyHold) {
  EXPECT_TRUE(kit::ReadTextFieldsFile(*con, "N.SEQ", 10, 6).empty());
  // Reading must not create the file, unlike opening a record file.
  EXPECT_FALSE(data.Exists("N.SEQ"));
  // At most six fields are asked for, so a seventh is dropped.
  const struct {
    Bytes file;
    std::vector<Bytes> fields;
  } cases[] = {
      {"\"Ann\",\"Bo\"\r\n", {"Ann", "Bo"}},
      {"", {}},
      {"\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\"\r\n", {"A", "B", "C", "D", "E", "F"}},
      // A quote written inside a name by another editor ends that field early; the rest up to
      // the comma is a field of its own.
      {"\"Al \"Ace\" Ray\",\"Bo\"\r\n", {"Al ", "Ace\" Ray\"", "Bo"}},
  };
  for (const auto& c : cases) {
    data.Write("N.SEQ", c.file);
    EXPECT_EQ(kit::ReadTextFieldsFile(*con, "n.seq", 10, 6), c.fields) << c.file;
    EXPECT_FALSE(con->files().IsOpen(10));
  }
}

TEST_F(FieldsFileTest, ALineWrittenWholeIsReadBackWhole) {
  // The comma inside the quotes must not split the field, and the empty field must keep its place.
  kit::WriteFieldsFile(*con, "N.SEQ", 10, {Bytes("Ann, Jr."), Bytes(""), Bytes("Cy")});
  EXPECT_EQ(data.Read("N.SEQ"), "\"Ann, Jr.\",\"\",\"Cy\"\r\n");
  EXPECT_EQ(kit::ReadTextFieldsFile(*con, "N.SEQ", 10, 6),
            (std::vector<Bytes>{"Ann, Jr.", "", "Cy"}));
}

}  // namespace
