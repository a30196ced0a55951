/*
 * Checks that a list of planned file writes survives being turned into journal text and parsed
 * back, and that damaged text is refused as a whole. The damaged samples are made from one good
 * journal, so each differs from a valid text in a known way.
 */
#include <gtest/gtest.h>

#include "season/journal.h"

namespace {

using console::Bytes;
using kit::JournalWrite;

// The explicit length of 14 keeps the zero byte and the x after it; without it the text would stop
// at the line end.
const std::vector<JournalWrite> kPost = {
    {JournalWrite::Kind::Record, "DralGame.DAT", 3, Bytes("7    Jun 1\r\n\0x", 14)},
    {JournalWrite::Kind::WholeFile, "DralGame.seq", 0, "7,\"Jun 1\",1\r\n7,\"Jun 1\",1\r\n"},
};

TEST(Journal, ReadsBackWhatItHolds) {
  const Bytes text = kit::JournalText(kPost);
  const auto writes = kit::ParseJournal(text);
  ASSERT_TRUE(writes);
  ASSERT_EQ(writes->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ((*writes)[i].kind, kPost[i].kind);
    EXPECT_EQ((*writes)[i].file, kPost[i].file);
    EXPECT_EQ((*writes)[i].record, kPost[i].record);
    EXPECT_EQ((*writes)[i].bytes, kPost[i].bytes);
  }
}

// Whatever is not a whole journal of ours is not one: nothing of it may be written anywhere.
TEST(Journal, AnythingButAWholeJournalIsNone) {
  const Bytes whole = kit::JournalText(kPost);
  std::vector<Bytes> damaged = {"", "DRAL JOURNAL 1\r\n", "some other file\r\nEND\r\n",
                                whole.substr(0, whole.size() - 1), whole + "x"};
  // Cuts at every seventh length stop inside headers as well as data.
  for (std::size_t cut = 1; cut < whole.size(); cut += 7) damaged.push_back(whole.substr(0, cut));
  Bytes wrongLength = whole;
  // The stated length no longer matches the 14 bytes that follow.
  wrongLength.replace(wrongLength.find(",14\r\n"), 5, ",99\r\n");
  damaged.push_back(wrongLength);
  // Record numbers no record file has, and a record number on a whole file.
  for (const char* number : {",0,", ",32768,", ",9916270699,"}) {
    // 32768 is one past the signed 16-bit range, and the ten-digit number does not fit in 32 bits,
    // so a parser that wraps would be caught.
    Bytes wrongRecord = whole;
    wrongRecord.replace(wrongRecord.find(",3,"), 3, number);
    damaged.push_back(wrongRecord);
  }
  Bytes numberedFile = whole;
  // A whole-file write carries 0 in the record place, so 1 there makes the journal invalid.
  numberedFile.replace(numberedFile.find("seq,0,"), 6, "seq,1,");
  damaged.push_back(numberedFile);
  for (const Bytes& text : damaged)
    EXPECT_FALSE(kit::ParseJournal(text)) << ::testing::PrintToString(text);
  // A journal with no writes is valid once it has its end line; the header alone was refused
  // above.
  EXPECT_TRUE(kit::ParseJournal("DRAL JOURNAL 1\r\nEND\r\n"));
}

}  // namespace
