// The main menu after a screen that wrote over the header or the frame: title, dividers and the
// bottom row are the menu's own again.
#include <gtest/gtest.h>

#include "team/team_fixture.h"

namespace {

using namespace team_test;
namespace keys = console::keys;

class MenuFrameTest : public TeamTest {};

TEST_F(MenuFrameTest, TheMenuComesBackWholeAfterEveryScreen) {
  const struct {
    const char* screen;
    std::vector<Bytes> keys;
  } cases[] = {
      {"browser", {"2", keys::kEsc}},
      {"print-all gate", {"3", keys::kEsc}},
      {"print-all", {"3", keys::kEnter, "a", "b", "x"}},  // a and b are swallowed while printing
      {"purge", {"5", keys::kEnter, "x"}},
      {"totals", {"4", keys::kEsc}},
  };
  const Bytes menuTitle = "T E A M  S T A T I S T I C S  M E N U";
  const Bytes titleCell = Bytes(3, ' ') + menuTitle + Bytes(4, ' ');
  const Bytes bottom = "\xC8" + Bytes(78, '\xCD') + "\xBC";
  for (const auto& c : cases) {
    Restart();
    WriteGames({Game("1"), Game("2")});
    WriteTotals(kZeroTotalsLine);
    script = c.keys;
    EXPECT_FALSE(Run()) << c.screen;
    EXPECT_EQ(At(2, 19, 44), titleCell) << c.screen;
    for (int column : {18, 63}) {
      EXPECT_EQ(At(1, column, 1), "\xCB") << c.screen << " column " << column;
      EXPECT_EQ(At(2, column, 1), "\xBA") << c.screen << " column " << column;
      EXPECT_EQ(At(3, column, 1), "\xCA") << c.screen << " column " << column;
    }
    EXPECT_EQ(RowBytes(20), bottom) << c.screen;
  }
}

}  // namespace
