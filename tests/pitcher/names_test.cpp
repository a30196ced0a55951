/*
 * Types pitcher names through menu item 1, then checks the names file DralPtch.seq byte for byte
 * and the rows that display it. The file is one line of six quoted fields separated by commas, and
 * name n appears on row 6 + n. Several tests chain runs with Restart, which starts a new script
 * but keeps the data folder, so a later run reads what an earlier one wrote. Run returns false
 * when the keys are used up and the program is left waiting.
 */
#include <gtest/gtest.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;

class NamesTest : public PitcherTest {
 protected:
  // Item 1 of the main menu, then item 2 of the assignment menu.
  void DisplayNames() { Keys({"1", "2"}); }
};

// The label starts at column 20 and takes 22 characters for a one-digit number, so the name starts
// at column 42.
Bytes NameRow(int n, const Bytes& name) {
  return ScreenRow({{20, " Pitcher # " + std::to_string(n) + " name is: " + name}});
}

TEST_F(NamesTest, SixEmptyNamesAreSixEmptyFieldsAndShowAsLabelsAlone) {
  EnterNames({"", "", "", "", "", ""});
  DisplayNames();
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Row(6 + n), NameRow(n, "")) << n;
}

TEST_F(NamesTest, NamesAreAskedInTurnWrittenAndDisplayed) {
  Keys({"1"});
  EXPECT_FALSE(Run());
  // The welcome key is 0 and the 1 is key 1; the screen at index 2 is recorded although no key is
  // left to answer it.
  const std::size_t menu = 2;  // waiting in the assignment menu
  EXPECT_NE(ShownRow(menu, 2).find("P I T C H E R  A S S I G N M E N T  M E N U"), Bytes::npos);
  EXPECT_EQ(ShownRow(menu, 4), ScreenRow({{13, " Use one of the following to select the pitcher's files."}}));
  EXPECT_EQ(ShownRow(menu, 6), ScreenRow({{20, " 1 - Select number assignments for pitchers."}}));
  EXPECT_EQ(ShownRow(menu, 7), ScreenRow({{20, " 2 - Display number assignments. "}}));

  Restart();
  EnterNames({"Ann", "  Bo Lee  ", "", "Cy", "Dee", "Ed"});
  EXPECT_FALSE(Run());
  // Blanks around a typed name are dropped, those inside it are kept, and an empty answer still
  // takes its place as an empty field.
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"Ann\",\"Bo Lee\",\"\",\"Cy\",\"Dee\",\"Ed\"\r\n");

  Restart();
  Keys({"1", "1"});
  Text("Ann");
  Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  // The second prompt waits under the first answer; the title stays.
  EXPECT_NE(Row(2).find("P I T C H E R  A S S I G N M E N T  M E N U"), Bytes::npos);
  // Row 4 held the menu's instruction; it has to be blank once the prompts begin.
  EXPECT_EQ(Row(4), ScreenRow({}));
  EXPECT_EQ(Row(6), ScreenRow({{20, " 1 - Pitcher # 1 name: ? Ann"}}));
  EXPECT_EQ(Row(7), ScreenRow({{20, " 2 - Pitcher # 2 name: ? "}}));

  Restart();
  // The run before this one stopped at the second prompt, so these six names also show that an
  // unfinished entry leaves the file as it was.
  DisplayNames();
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find(" D I S P L A Y  P I T C H E R  N U M B E R S "), Bytes::npos);
  const Bytes names[] = {"Ann", "Bo Lee", "", "Cy", "Dee", "Ed"};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Row(6 + n), NameRow(n, names[n - 1])) << n;
  // Any key goes back to the main menu.
  Restart();
  DisplayNames();
  Keys({"z"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
}

TEST_F(NamesTest, ANameThatWouldNotReadBackAsOneFieldIsAskedAgain) {
  // A bare comma would split the name into two fields, and a quote inside it would end the quoted
  // field early.
  for (const std::string refused : {"Lee, Ann", "Ann \"Ace\" Lee"}) {
    Restart();
    Keys({"1", "1"});
    Text(refused);
    Keys({keys::kEnter});
    // The refused answer does not count: all six answers are still needed, and the first of them
    // becomes name 1.
    Fields({"Ann", "", "", "", "", ""});
    EXPECT_FALSE(Run());
    EXPECT_NE(FirstShown("Redo from start"), -1) << refused;
    EXPECT_EQ(data.Read("DralPtch.seq"), "\"Ann\",\"\",\"\",\"\",\"\",\"\"\r\n") << refused;
  }
}

TEST_F(NamesTest, ANameTypedInQuotesMayHoldACommaAndReadsBackWhole) {
  EnterNames({"\"Lee, Ann\"", "Bo", "", "", "", ""});
  DisplayNames();
  EXPECT_FALSE(Run());
  // The typed quotes are not part of the name; the file's own quotes protect the comma, so the
  // display shows Lee, Ann without them.
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"Lee, Ann\",\"Bo\",\"\",\"\",\"\",\"\"\r\n");
  EXPECT_EQ(Row(7), NameRow(1, "Lee, Ann"));
  EXPECT_EQ(Row(8), NameRow(2, "Bo"));
}

TEST_F(NamesTest, AMissingOrShortOrDamagedFileShowsTheNamesItHolds) {
  const struct {
    const char* what;
    bool exists;
    Bytes file;
    std::vector<Bytes> shown;
  } cases[] = {
      {"missing", false, "", {"", "", "", "", "", ""}},
      {"short", true, "\"Ann\",\"Bo\"\r\n", {"Ann", "Bo", "", "", "", ""}},
      {"empty", true, "", {"", "", "", "", "", ""}},
      // A quote inside a name, written by another editor, ends the quoted field early.
      {"damaged", true, "\"Ann \"Ace\" Lee\",\"Bo\",\"Cy\",\"Di\",\"Ed\",\"Fay\"\r\n",
       {"Ann ", "Ace\" Lee\"", "Bo", "Cy", "Di", "Ed"}},
      {"cut short after a comma", true, "\"Ann\",  ", {"Ann", "", "", "", "", ""}},
      {"zero bytes after a comma", true, Bytes("\"Ann\",\"Bo\",\0\0 ", 12), {"Ann", "Bo", "", "", "", ""}},
  };
  // In the damaged case the first field ends after "Ann ", the rest up to the comma becomes the
  // second name, and the others move down one place, so Fay falls outside the six.
  for (const auto& c : cases) {
    // The display and the pitcher selection list the names on the same rows, so both are held to
    // the same expectations.
    for (const char* screen : {"display", "selection"}) {
      Restart();
      data.Write("DralPtch.seq", c.file);
      // The file is written first in every case, then removed for the missing one, so nothing from
      // an earlier pass remains.
      if (!c.exists) std::remove(data.File("DralPtch.seq").c_str());
      if (screen == std::string("display")) DisplayNames(); else Keys({"2"});
      EXPECT_FALSE(Run()) << c.what;
      for (int n = 1; n <= 6; ++n) EXPECT_EQ(Row(6 + n), NameRow(n, c.shown[n - 1])) << c.what << " " << screen;
      // Showing the names must not create a missing file.
      EXPECT_EQ(data.Exists("DralPtch.seq"), c.exists) << c.what;
      EXPECT_EQ(FirstShown("You tried to import a file"), -1) << c.what;
    }
  }
}

TEST_F(NamesTest, ALongNameIsCutAtTheFrame) {
  data.Write("DralPtch.seq", "\"" + Bytes(50, 'x') + "\"\r\n");
  DisplayNames();
  EXPECT_FALSE(Run());
  // The name starts at column 42 and the frame stands at column 80, which leaves columns 42 to 79,
  // or 38 of the 50 characters.
  EXPECT_EQ(Row(7), NameRow(1, Bytes(38, 'x')));
  // The frame character takes three bytes in UTF-8, hence the last three bytes of the row.
  EXPECT_EQ(Row(7).substr(Row(7).size() - 3), "║");
}

TEST_F(NamesTest, TheOldNamesStayUntilTheNewFileIsComplete) {
  data.Write("DralPtch.seq", "\"Old\",\"\",\"\",\"\",\"\",\"\"\r\n");
  // The close that puts the new file in place fails (the first close is of the unused channel).
  con->InjectFault(console::Operation::Close, console::kDiskFull, 2);
  EnterNames({"New", "", "", "", "", ""});
  EXPECT_FALSE(Run());  // waiting in the disk-full message
  EXPECT_EQ(Row(22), MessageRow("Disk full - Change disks and"));
  // All six names have been typed by now, yet the old contents must still be readable while the
  // message waits.
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"Old\",\"\",\"\",\"\",\"\",\"\"\r\n");

  // Dismissed, the close is tried again and the new file takes the old one's place.
  Restart();
  con->InjectFault(console::Operation::Close, console::kDiskFull, 2);
  EnterNames({"New", "", "", "", "", ""});
  // Answers the disk-full message; without it the run would end there, as the first one did.
  Keys({"k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"New\",\"\",\"\",\"\",\"\",\"\"\r\n");
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
}

}  // namespace
