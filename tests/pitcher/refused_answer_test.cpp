// Answers the pitcher prompts refuse: "Redo from start" stands on the row below the prompt at
// the prompt's column, and the prompt is asked again on its own row. However many answers are
// refused, nothing else on the screen moves, and a good answer takes the message away.
#include <gtest/gtest.h>

#include <vector>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;

class RefusedAnswerTest : public PitcherTest {
 protected:
  // The screen waiting at a prompt after the keys, with every answer of the script given.
  std::vector<Bytes> RowsAfter(std::initializer_list<Bytes> keys, const std::vector<Bytes>& answers) {
    Restart();
    Keys(keys);
    for (const Bytes& a : answers) Fields({a});
    EXPECT_FALSE(Run());
    return AllRows();
  }
};

const std::vector<Bytes> kRefusedNames = {"Lee, Ann", "Ann \"Ace\" Lee", "\"Ann\" Lee", "a,b,c"};

TEST_F(RefusedAnswerTest, ThePitcherNumberPromptKeepsItsRow) {
  data.Write("DralPtch.seq", "\"Ann\",\"Bo\",\"Cy\",\"Di\",\"Ed\",\"Fay\"\r\n");
  std::vector<Bytes> expected = RowsAfter({"2"}, {});
  ASSERT_EQ(expected[13], ScreenRow({{20, "Number of pitcher selected is: ?"}}));
  ASSERT_EQ(expected[14], ScreenRow({}));
  expected[14] = ScreenRow({{20, "Redo from start"}});
  const std::vector<Bytes> refused = {"1,2", "2,", "\"2\"x", "1, 2, 3"};
  for (std::size_t count = 1; count <= refused.size(); ++count) {
    EXPECT_EQ(RowsAfter({"2"}, std::vector<Bytes>(refused.begin(), refused.begin() + count)), expected)
        << count << " refused";
    EXPECT_EQ(con->CursorRow(), 14);
    EXPECT_EQ(con->CursorColumn(), 53);
  }
  // A good answer then selects the pitcher.
  std::vector<Bytes> answers = refused;
  answers.push_back("2");
  RowsAfter({"2"}, answers);
  EXPECT_TRUE(con->files().IsOpen(2));
  EXPECT_EQ(Row(15).find("Redo from start"), Bytes::npos);
}

TEST_F(RefusedAnswerTest, EachNamePromptKeepsItsRow) {
  // At the first name: the message on row 7, where the second name will be asked.
  std::vector<Bytes> first = RowsAfter({"1", "1"}, {});
  ASSERT_EQ(first[5], ScreenRow({{20, " 1 - Pitcher # 1 name: ?"}}));
  first[6] = ScreenRow({{20, "Redo from start"}});
  for (std::size_t count = 1; count <= kRefusedNames.size(); ++count)
    EXPECT_EQ(RowsAfter({"1", "1"}, std::vector<Bytes>(kRefusedNames.begin(), kRefusedNames.begin() + count)),
              first)
        << count << " refused";

  // A good first name: the second is asked on row 7, where the message stood.
  std::vector<Bytes> answers = kRefusedNames;
  answers.push_back("Ann");
  const std::vector<Bytes> second = RowsAfter({"1", "1"}, answers);
  EXPECT_EQ(second[5], ScreenRow({{20, " 1 - Pitcher # 1 name: ? Ann"}}));
  EXPECT_EQ(second[6], ScreenRow({{20, " 2 - Pitcher # 2 name: ?"}}));

  // At the sixth name: the message on row 12, under the last prompt.
  answers = {"Ann", "Bo", "Cy", "Di", "Ed"};
  std::vector<Bytes> sixth = RowsAfter({"1", "1"}, answers);
  ASSERT_EQ(sixth[10], ScreenRow({{20, " 6 - Pitcher # 6 name: ?"}}));
  sixth[11] = ScreenRow({{20, "Redo from start"}});
  for (const Bytes& refused : kRefusedNames) {
    answers.push_back(refused);
    EXPECT_EQ(RowsAfter({"1", "1"}, answers), sixth) << answers.size() - 5 << " refused";
  }
  answers.push_back("Fay");
  RowsAfter({"1", "1"}, answers);
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"Ann\",\"Bo\",\"Cy\",\"Di\",\"Ed\",\"Fay\"\r\n");
}

}  // namespace
