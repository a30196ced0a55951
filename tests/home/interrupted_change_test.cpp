// A restore or a new season a crash cut short once its journal was in place is finished by
// whichever program starts next, before it reads a file; a journal that cannot be used is kept
// aside and the program goes on.
#include "os/file_set.h"
#include "home_fixture.h"
#include "pitcher/pitcher_state.h"
#include "player/player_state.h"
#include "team/game_state.h"

namespace {

using namespace home_test;

struct Starter {
  const char* name;
  void (*run)(console::Console&);
};

class InterruptedChangeTest : public HomeTest, public ::testing::WithParamInterface<Starter> {};

TEST_P(InterruptedChangeTest, IsFinishedBeforeTheProgramReadsAFile) {
  WriteGames(kSmallSeason);
  data.Write("Catcher.Ran", Bytes(112, 'C'));
  // The new game file, not yet renamed into place; the catcher's file to go.
  data.Write(".DralGame.DAT.tmp-Ab12Cd", team_test::GameFile({GameOf(kSmallSeason[0])}));
  data.Write(console::kFileSetJournalName,
             "DRAL FILE SET 1\r\nP,.DralGame.DAT.tmp-Ab12Cd,DralGame.DAT\r\nD,Catcher.Ran\r\nEND\r\n");
  EXPECT_FALSE(RunWith(GetParam().run));
  EXPECT_EQ(data.Read("DralGame.DAT"), team_test::GameFile({GameOf(kSmallSeason[0])}));
  EXPECT_FALSE(data.Exists("Catcher.Ran"));
  EXPECT_FALSE(data.Exists(console::kFileSetJournalName));
  EXPECT_FALSE(data.Exists(".DralGame.DAT.tmp-Ab12Cd"));
  if (GetParam().run == home::RunDralMain) {
    EXPECT_EQ(ShownRow(0, 20), CentredLine("The restore or new season a stop cut short has been completed"));
  }
}

// A journal longer than one can be (a sparse file of a terabyte) is never read: it is kept aside,
// beside one kept before, so that this start and every later one go on; DralMain says where.
TEST_P(InterruptedChangeTest, AJournalLongerThanOneCanBeIsKeptAsideUnread) {
  WriteGames(kSmallSeason);
  const Bytes games = data.Read("DralGame.DAT");
  const std::string journal = console::kFileSetJournalName;
  data.Write(journal + ".damaged", "kept before");
  data.Write(journal, "DRAL FILE SET 1\r\n");
  std::filesystem::resize_file(data.File(journal), std::uintmax_t{1} << 40);
  EXPECT_FALSE(RunWith(GetParam().run));
  EXPECT_FALSE(data.Exists(journal));
  EXPECT_EQ(data.Read(journal + ".damaged"), "kept before");
  EXPECT_EQ(std::filesystem::file_size(data.File(journal + ".damaged.2")), std::uintmax_t{1} << 40);
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  if (GetParam().run == home::RunDralMain) {
    EXPECT_EQ(ShownRow(0, 20), CentredLine("DralSeason.JNL could not be used and is kept as DralSeason.JNL.damaged.2"));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, InterruptedChangeTest,
                         ::testing::Values(Starter{"DralGame", team::RunDralGame}, Starter{"DralPlyr", player::RunDralPlyr},
                                           Starter{"DralPtch", pitcher::RunDralPtch},
                                           Starter{"DralMain", home::RunDralMain}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
