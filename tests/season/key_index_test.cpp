/*
 * Checks an index that pairs fixed-width text keys with record numbers: filling it, sorting it,
 * searching it and using it to fetch a record from a file. Entries appended by hand must be sorted
 * before a search, whereas building from file content returns a sorted index. Positions in the
 * index count from 1, and so do record numbers, but the two differ once sorting has moved the
 * entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "season/key_index.h"
#include "os/plain_data_files.h"
#include "support/temp_folder.h"

namespace {

using console::Bytes;

// Numbers the records 1, 2, 3 in the order given and leaves the index unsorted, so a test can tell
// where each entry came from.
kit::KeyIndex IndexOf(const std::vector<Bytes>& keys, int keyLength = 5) {
  kit::KeyIndex index(keyLength);
  int n = 0;
  for (const Bytes& k : keys) index.Append(static_cast<int16_t>(++n), k);
  return index;
}

// Strips the blanks that fill up the keys, so tests can compare with short literals.
std::vector<Bytes> KeysOf(const kit::KeyIndex& index) {
  std::vector<Bytes> keys;
  for (int p = 1; p <= index.Count(); ++p) keys.push_back(console::TrimRight(index.Key(p)));
  return keys;
}

TEST(SortKeyIndex, OrdersKeysAsTextWithTheirBlanks) {
  const struct {
    std::vector<Bytes> in;
    std::vector<Bytes> out;
  } cases[] = {
      {{"2", "10", "1"}, {"1", "10", "2"}},
      {{"1"}, {"1"}},
      {{}, {}},
      {{"B", "a", " 9", "A"}, {" 9", "A", "B", "a"}},
      {{"11", "2", "10", "1", "21", "3"}, {"1", "10", "11", "2", "21", "3"}},
      {{"\xE9", "z"}, {"z", "\xE9"}},  // bytes above 127 sort after ASCII
  };
  for (const auto& c : cases) {
    kit::KeyIndex index = IndexOf(c.in);
    kit::SortKeyIndex(index);
    EXPECT_EQ(KeysOf(index), c.out);
  }
}

TEST(SortKeyIndex, MovesRecordNumbersWithTheirKeys) {
  kit::KeyIndex index = IndexOf({"2", "10", "1"});
  kit::SortKeyIndex(index);
  // The key 1 was appended third, so record number 3 must arrive at entry 1 with it.
  EXPECT_EQ(index.RecordNumber(1), 3);
  EXPECT_EQ(index.RecordNumber(2), 2);
  EXPECT_EQ(index.RecordNumber(3), 1);
}

// The exchange passes never swap equal keys, so entries sharing a key keep the order the
// passes leave them in; this pins the sort down step by step against a direct transcription.
TEST(SortKeyIndex, MatchesTheWrittenPassesOnRandomKeysWithDuplicates) {
  // The fixed seed gives the same keys on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int n : {2, 3, 17, 100, 501}) {
    std::vector<Bytes> keys;
    // With 40 possible keys, the runs of 100 and 501 entries must contain duplicates.
    for (int i = 0; i < n; ++i) keys.push_back(std::to_string(random() % 40));
    kit::KeyIndex index = IndexOf(keys);
    kit::SortKeyIndex(index);

    std::vector<std::pair<Bytes, int>> e;
    // Keys are filled to the index's width of 5, so that both sides compare the same bytes.
    for (int i = 0; i < n; ++i) e.push_back({console::FixedText(keys[i], 5), i + 1});
    for (int gap = n / 2; gap > 0; gap /= 2) {
      int limit = n - gap, last;
      // Passes repeat at one gap until none swaps. With keys 2, 10, 1 and gap 1, the first pass
      // gives 10, 1, 2 with its last swap at row 2; the second gives 1, 10, 2 with its last swap
      // at row 1; the third looks at row 1 alone and ends the loop.
      do {
        last = 0;
        for (int row = 1; row <= limit; ++row)
          if (e[row - 1].first > e[row - 1 + gap].first) {
            std::swap(e[row - 1], e[row - 1 + gap]);
            last = row;
          }
        // Rows after the last swap were already in order at this gap, so the next pass can stop
        // there.
        limit = last;
      } while (last != 0);
    }
    for (int p = 1; p <= n; ++p) {
      EXPECT_EQ(index.Key(p), e[p - 1].first);
      EXPECT_EQ(index.RecordNumber(p), e[p - 1].second);
    }
    // Agreement alone would not show that the order is right, so the reference result is checked
    // too.
    EXPECT_TRUE(std::is_sorted(e.begin(), e.end(),
                               [](auto& a, auto& b) { return a.first < b.first; }));
  }
}

TEST(FindPosition, FindsOnlyTheExactKey) {
  kit::KeyIndex index = IndexOf({"21", "11", "10", "1"});
  kit::SortKeyIndex(index);
  // 2 is the beginning of a stored key and 111 extends one; neither may match. Position 0 stands
  // for not found, which is free because entries count from 1.
  const struct {
    const char* target;
    int position;
  } cases[] = {{"1", 1}, {"10", 2}, {"11", 3}, {"21", 4}, {"2", 0}, {"", 0}, {"111", 0}};
  for (const auto& c : cases) {
    const auto found = kit::FindPosition(index, c.target);
    EXPECT_EQ(found.value_or(0), c.position) << c.target;
  }
}

// Which of the two equal entries is found is left open; the test asks that a repeated search gives
// the same one.
TEST(FindPosition, DuplicateKeysGiveTheSameEntryEachTime) {
  kit::KeyIndex index = IndexOf({"5", "3", "5", "7"});
  kit::SortKeyIndex(index);
  const auto first = kit::FindPosition(index, "5");
  ASSERT_TRUE(first);
  EXPECT_EQ(kit::FindPosition(index, "5"), first);
  EXPECT_EQ(index.Count(), 4);
}

TEST(FindPosition, EmptyIndexFindsNothing) {
  kit::KeyIndex index(5);
  EXPECT_FALSE(kit::FindPosition(index, "1"));
}

TEST(KeyIndex, AddingAKeyThatSortsFirstPutsItsRecordAtEntryOne) {
  kit::KeyIndex index = IndexOf({"5", "6"});
  kit::SortKeyIndex(index);
  index.Append(3, "1");
  kit::SortKeyIndex(index);
  EXPECT_EQ(index.RecordNumber(1), 3);
}

TEST(KeyIndex, RefusesTheRecordPastTheSixteenBitCount) {
  kit::KeyIndex index(5);
  // The same key is used throughout, so duplicates are accepted and the count alone brings the
  // refusal.
  for (int n = 1; n <= kit::kMaxRecords; ++n) ASSERT_TRUE(index.Append(static_cast<int16_t>(n), "k"));
  EXPECT_TRUE(index.IsFull());
  EXPECT_FALSE(index.Append(1, "k"));
  EXPECT_EQ(index.Count(), kit::kMaxRecords);
}

TEST(BuildKeyIndex, CountsWholeRecordsAndCopiesTheKeyField) {
  Bytes file;
  for (const char* key : {"2    ", "10   ", "1    "}) file += Bytes(key) + Bytes(5, 'x');
  file += "1234";  // a partial record is not counted
  kit::KeyIndex index(5);
  // Records are 10 bytes with the key at offset 0, so the 34 bytes hold three records. The index
  // comes back sorted, with no separate call.
  kit::BuildKeyIndex(index, file, 10, 0);
  EXPECT_EQ(KeysOf(index), (std::vector<Bytes>{"1", "10", "2"}));
  EXPECT_EQ(index.RecordNumber(1), 3);
}

class FindByKeyTest : public ::testing::Test {
 protected:
  testing_support::TempFolder data;
  std::unique_ptr<console::PlainDataFiles> con = std::make_unique<console::PlainDataFiles>(data.path());
};

TEST_F(FindByKeyTest, ReadsTheRecordOrLeavesTheBufferAlone) {
  data.Write("R.DAT", Bytes("1  aaa") + Bytes("2  bbb"));
  con->OpenRecordFile("R.DAT", 3, 6);
  kit::KeyIndex index(3);
  kit::BuildKeyIndex(index, con->files().ReadAll(3), 6, 0);
  Bytes buffer = "before";
  EXPECT_TRUE(kit::FindByKey(*con, index, "2", 3, buffer));
  EXPECT_EQ(buffer, "2  bbb");
  // A failed search must leave the record from the previous search in the buffer.
  EXPECT_FALSE(kit::FindByKey(*con, index, "3", 3, buffer));
  EXPECT_EQ(buffer, "2  bbb");
}

}  // namespace
