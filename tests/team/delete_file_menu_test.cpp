// Choice 6 of the team menu: the delete-a-file utility closes every file, and the menu it
// returns to must still stand in its frame over a reopened game file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/program_fixture.h"
#include "season/game_record.h"
#include "team/game_state.h"

namespace {

using console::Bytes;
namespace k = console::keys;

Bytes GameFileOf(int records) {
  Bytes file;
  for (int n = 1; n <= records; ++n) {
    team::GameRecord r;
    r.ClearFields();
    r.Set(team::KeyName, std::to_string(n));
    r.bytes[129] = ' ';
    file += r.bytes;
  }
  return file;
}

class DeleteFileMenuTest : public testing_support::HeadlessTest {
 protected:
  // The welcome key, menu choice 6, then the lines typed into the utility.
  void ChooseUtility(const std::vector<Bytes>& lines) {
    backend.Type("x");
    backend.Type("6");
    for (const Bytes& line : lines) {
      backend.TypeText(line);
      backend.Type(k::kEnter);
    }
  }
  // Runs DralGame until it waits at the menu with the script spent.
  void RunToMenu() {
    EXPECT_FALSE(RunProgram(team::RunDralGame));
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
  void ExpectMenuInFrameWith(int records) {
    EXPECT_EQ(static_cast<unsigned char>(RowBytes(1)[0]), 201);
    EXPECT_EQ(static_cast<unsigned char>(RowBytes(20)[79]), 188);
    EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), std::string::npos);
    const std::string count = "There are " + std::to_string(records) + " records in the DralGame.DAT file";
    EXPECT_NE(Row(4).find(count), std::string::npos) << Row(4);
    EXPECT_TRUE(con->files().IsOpen(team::kGameChannel));
  }
};

TEST_F(DeleteFileMenuTest, AfterTheUtilityEndsTheGameFileIsOpenAgain) {
  data.Write("DralGame.DAT", GameFileOf(3));
  data.Write("junk.txt", "x");
  ChooseUtility({"JUNK.TXT", "Y", "N"});
  RunToMenu();
  EXPECT_FALSE(data.Exists("junk.txt"));
  ExpectMenuInFrameWith(3);
}

TEST_F(DeleteFileMenuTest, AfterFileNotFoundTheMenuIsBackInItsFrame) {
  data.Write("DralGame.DAT", GameFileOf(2));
  ChooseUtility({"missing.txt", "Y"});
  backend.Type("x");  // dismisses "File not found"
  EXPECT_FALSE(RunProgram(team::RunDralGame));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  ExpectMenuInFrameWith(2);
  EXPECT_EQ(backend.tones.size(), 1u);
}

TEST_F(DeleteFileMenuTest, DeletingTheGameFileLeavesAnEmptyOne) {
  data.Write("DralGame.DAT", GameFileOf(4));
  ChooseUtility({"dralgame.dat", "Y", "n"});
  RunToMenu();
  ExpectMenuInFrameWith(0);
  EXPECT_EQ(data.Read("DralGame.DAT"), "");
}

TEST_F(DeleteFileMenuTest, FileNotFoundMessageIsShown) {
  data.Write("DralGame.DAT", GameFileOf(1));
  ChooseUtility({"missing.txt", "Y"});
  EXPECT_FALSE(RunProgram(team::RunDralGame));
  EXPECT_NE(Row(22).find("File not found"), std::string::npos) << Row(22);
  EXPECT_NE(Row(23).find(" Press any key to continue "), std::string::npos);
}

// Esc at a question of the utility: the menu again, in its frame over the game file.
TEST_F(DeleteFileMenuTest, EscReturnsToTheMenu) {
  data.Write("DralGame.DAT", GameFileOf(2));
  data.Write("junk.txt", "x");
  backend.Type("x");
  backend.Type("6");
  backend.TypeText("junk.txt");
  backend.Type(k::kEnter);
  backend.Type(k::kEsc);
  RunToMenu();
  EXPECT_TRUE(data.Exists("junk.txt"));
  ExpectMenuInFrameWith(2);
}

// A name outside the data folder is answered as such, though the file exists, and kept.
TEST_F(DeleteFileMenuTest, ANameOutsideTheFolderIsSaidToBeOutside) {
  data.Write("DralGame.DAT", GameFileOf(1));
  programs.Write("victim", "keep me");
  ChooseUtility({programs.File("victim")});
  EXPECT_FALSE(RunProgram(team::RunDralGame));
  EXPECT_EQ(Row(22), testing_support::MessageRow("That file is outside the data folder - not killed"));
  EXPECT_EQ(programs.Read("victim"), "keep me");
}

}  // namespace
