// An answer the position prompt refuses: "Redo from start" stands on row 21, the first row
// below the frame, under the prompt's column, and the prompt is asked again on row 19. However
// many answers are refused, nothing else on the screen moves.
#include <gtest/gtest.h>

#include <vector>

#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

class RefusedAnswerTest : public PlayerTest {};

TEST_F(RefusedAnswerTest, ThePositionPromptIsAskedAgainOnItsRowWithTheMessageBelowTheFrame) {
  Keys({"1"});
  EXPECT_FALSE(Run());
  std::vector<Bytes> expected = AllRows();
  ASSERT_EQ(expected[18], ScreenRow({{10, " SELECT POSITION NUMBER:?"}}));
  expected[20] = ScreenRow({{10, "Redo from start"}}, false);

  const Bytes refused[] = {"abc", "12x", "1,2", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123456789"};
  for (int count = 1; count <= 4; ++count) {
    Restart();
    Keys({"1"});
    for (int i = 0; i < count; ++i) Fields({refused[i]});
    EXPECT_FALSE(Run());
    EXPECT_EQ(AllRows(), expected) << count << " refused";
    EXPECT_EQ(con->CursorRow(), 19);
    EXPECT_EQ(con->CursorColumn(), 36);
  }

  // A good answer after them: the position is chosen and the message is gone.
  Restart();
  Keys({"1"});
  for (const Bytes& r : refused) Fields({r});
  Fields({"6"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Short Stop"}}));
  EXPECT_EQ(Row(21), "");
  EXPECT_TRUE(con->files().IsOpen(6));
}

}  // namespace
