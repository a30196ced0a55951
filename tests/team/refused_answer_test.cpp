// Answers the delete-a-file utility refuses: "Redo from start" stands on the row below the
// prompt at the prompt's column, and the prompt is asked again on its own row. However many
// answers are refused, nothing else on the screen moves, and a good answer takes the message
// away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "team/game_state.h"

namespace {

using console::Bytes;
namespace k = console::keys;

class RefusedAnswerTest : public testing_support::HeadlessTest {
 protected:
  std::vector<Bytes> Rows() const {
    std::vector<Bytes> rows;
    for (int r = 1; r <= 25; ++r) rows.push_back(Row(r));
    return rows;
  }
  // DralGame's menu choice 6 with the answers typed, run until it waits with the script spent;
  // "gone.txt" is there to be deleted at every run.
  std::vector<Bytes> RowsAfter(const std::vector<Bytes>& answers) {
    data.Write("gone.txt", "x");
    con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
    backend.Type("x");
    backend.Type("6");
    for (const Bytes& a : answers) {
      backend.TypeText(a);
      backend.Type(k::kEnter);
    }
    EXPECT_FALSE(RunProgram(team::RunDralGame));
    return Rows();
  }
};

const std::vector<Bytes> kRefused = {"a,b", "\"a\"b", "x, y", "a,"};

std::vector<Bytes> Blank(int rows) { return std::vector<Bytes>(static_cast<std::size_t>(rows), ""); }

TEST_F(RefusedAnswerTest, TheDeleteAFileUtilityKeepsEachPromptOnItsRow) {
  std::vector<Bytes> atName = Blank(25);
  atName[6] = std::string(19, ' ') + "Name of File to be deleted from DOS files ?";
  EXPECT_EQ(RowsAfter({}), atName);
  atName[7] = std::string(19, ' ') + "Redo from start";
  for (std::size_t count = 1; count <= kRefused.size(); ++count) {
    EXPECT_EQ(RowsAfter(std::vector<Bytes>(kRefused.begin(), kRefused.begin() + count)), atName)
        << count << " refused";
    EXPECT_EQ(con->CursorRow(), 7);
    EXPECT_EQ(con->CursorColumn(), 64);
  }

  // A good name: the confirmation on row 9, the message gone from row 8.
  std::vector<Bytes> answers = kRefused;
  answers.push_back("gone.txt");
  std::vector<Bytes> atSure = Blank(25);
  atSure[6] = atName[6] + " gone.txt";
  atSure[8] = std::string(19, ' ') + "Are you sure you want to kill gone.txt??";
  EXPECT_EQ(RowsAfter(answers), atSure);
  atSure[9] = std::string(19, ' ') + "Redo from start";
  for (const char* refused : {"Y,", "Y, yes", "\"Y\"es"}) {
    answers.push_back(refused);
    EXPECT_EQ(RowsAfter(answers), atSure) << refused;
  }
  answers.push_back("Y");
  std::vector<Bytes> atMore = Blank(25);
  atMore[6] = atSure[6];
  atMore[8] = std::string(19, ' ') + "Any more files to be killed? ?";
  EXPECT_EQ(RowsAfter(answers), atMore);
  EXPECT_FALSE(data.Exists("gone.txt"));
  EXPECT_TRUE(backend.tones.empty());
  atMore[9] = std::string(19, ' ') + "Redo from start";
  for (const char* refused : {"N,", "no, thanks"}) {
    answers.push_back(refused);
    EXPECT_EQ(RowsAfter(answers), atMore) << refused;
  }
  // N ends the utility: the menu stands in its frame again.
  answers.push_back("N");
  RowsAfter(answers);
  EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), std::string::npos);
  EXPECT_EQ(Row(24), "");
  EXPECT_EQ(Row(25), "");
}

}  // namespace
