/*
 * Runs the file-deleting dialogue on a headless console, with its answers queued before the call.
 * The dialogue asks for a name, then for confirmation, then whether there are more files, and the
 * two parameterized suites cover which answers count at the last two questions. After a run the
 * tests look at the folder, the screen rows and the keys left over; a key left over means that a
 * question expected by the test was not asked.
 */
#include "kit/delete_file_utility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/error_trap.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
namespace k = console::keys;

constexpr const char* kAreYouSure = "Are you sure you want to kill ";
constexpr const char* kAnyMore = "Any more files to be killed? ? ";

class DeleteFileUtilityTest : public testing_support::HeadlessTest {
 protected:
  kit::Ui ui{*con};

  // Only queues keys. Nothing reads them until the utility runs, so this has to come before the
  // call.
  void Answers(const std::vector<Bytes>& lines) {
    for (const Bytes& line : lines) {
      backend.TypeText(line);
      backend.Type(k::kEnter);
    }
  }
  // Returns 0 for a run that ends without an error. Exceptions of other types pass through and
  // fail the test.
  int ErrorOfRun() {
    try {
      kit::DeleteFileUtility(ui);
    } catch (const console::BasicError& e) {
      return e.number;
    }
    return 0;
  }
};

struct ConfirmCase {
  const char* name;
  Bytes answer;
  bool deletes;
  // False only for upper-case N, which ends the utility at once; the other refusals still lead to
  // the question about more files.
  bool asksForMore;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }

// Blanks around the answer are dropped but its case counts: "  Y " deletes, while "y" and "yes" do
// not.
const std::vector<ConfirmCase> kConfirmCases = {
    {"UpperY", "Y", true, true},
    {"BlanksAroundY", "  Y ", true, true},
    {"LowerY", "y", false, true},
    {"UpperN", "N", false, false},
    {"LowerN", "n", false, true},
    {"Empty", "", false, true},
    {"Word", "yes", false, true},
};

class ConfirmAnswers : public DeleteFileUtilityTest,
                       public testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmAnswers, DeleteOnlyOnUpperY) {
  const ConfirmCase& c = GetParam();
  data.Write("Old.txt", "x");
  Answers({"Old.txt", c.answer});
  // Queued only where the question is expected: an N too many would stay behind and fail the
  // KeysLeft check, and one too few would run the script out.
  if (c.asksForMore) Answers({"N"});
  kit::DeleteFileUtility(ui);
  EXPECT_EQ(data.Exists("Old.txt"), !c.deletes);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // The question about more files is exactly 31 characters long, so this slice equals it only if
  // it was asked.
  const Bytes row9 = At(9, 20, 31);
  EXPECT_EQ(row9 == kAnyMore, c.asksForMore) << row9;
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmAnswers, testing::ValuesIn(kConfirmCases),
                         [](const testing::TestParamInfo<ConfirmCase>& info) { return info.param.name; });

struct MoreCase {
  const char* name;
  Bytes answer;
  bool anotherFile;
};

void PrintTo(const MoreCase& c, std::ostream* out) { *out << c.name; }

// Unlike the confirmation, this question takes N in either case as the end. Everything else here
// goes on to another file, even an empty answer or the word "no".
const std::vector<MoreCase> kMoreCases = {
    {"UpperN", "N", false}, {"LowerN", "n", false}, {"Empty", "", true},
    {"UpperY", "Y", true},  {"Word", "no", true},
};

class MoreAnswers : public DeleteFileUtilityTest, public testing::WithParamInterface<MoreCase> {};

TEST_P(MoreAnswers, OnlyNEndsTheUtility) {
  const MoreCase& c = GetParam();
  data.Write("a.txt", "x");
  data.Write("b.txt", "x");
  Answers({"a.txt", "Y", c.answer});
  if (c.anotherFile) Answers({"b.txt", "Y", "n"});
  kit::DeleteFileUtility(ui);
  EXPECT_FALSE(data.Exists("a.txt"));
  EXPECT_EQ(data.Exists("b.txt"), !c.anotherFile);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, MoreAnswers, testing::ValuesIn(kMoreCases),
                         [](const testing::TestParamInfo<MoreCase>& info) { return info.param.name; });

TEST_F(DeleteFileUtilityTest, QuestionsStandWhereTheUserReadsThem) {
  con->MoveCursor(12, 5);
  con->WriteText("left over from the menu");
  Answers({"notes.txt", "n", "N"});
  kit::DeleteFileUtility(ui);
  EXPECT_EQ(At(12, 5, 23), Bytes(23, ' '));  // the screen was cleared first
  EXPECT_EQ(At(7, 20, 53), "Name of File to be deleted from DOS files ? notes.txt");
  // The last question is written over the confirmation from the row's column 20, and nothing
  // of the confirmation stays behind it.
  EXPECT_EQ(At(9, 20, 60), Bytes(kAnyMore) + "N" + Bytes(28, ' '));
}

TEST_F(DeleteFileUtilityTest, ConfirmationRowNamesTheFile) {
  // The queue ends after the name, so the run stops at the confirmation with that row still on the
  // screen.
  Answers({"notes.txt"});
  EXPECT_THROW(kit::DeleteFileUtility(ui), console::ScriptExhausted);
  EXPECT_EQ(At(9, 20, 42), Bytes(kAreYouSure) + "notes.txt?? ");
}

TEST_F(DeleteFileUtilityTest, EndsWithTheMainFrame) {
  // Upper-case N at the confirmation ends the utility, so no file x has to exist and no third
  // answer is needed.
  Answers({"x", "N"});
  kit::DeleteFileUtility(ui);
  // A plain char may be signed, so the byte is made unsigned before it is compared with a value
  // above 127.
  EXPECT_EQ(static_cast<unsigned char>(RowBytes(1)[0]), 201);
  EXPECT_EQ(static_cast<unsigned char>(RowBytes(3)[0]), 204);
}

TEST_F(DeleteFileUtilityTest, ClosesEveryFileSoTheGameFileCanGo) {
  // Leaves the file open on channel 1 when the utility starts. The name is then typed in lower
  // case, so finding the file must not depend on case either.
  con->OpenRecordFile("DralGame.DAT", 1, 130);
  con->WriteRecord(1, 1, Bytes(130, 'r'));
  Answers({"dralgame.dat", "Y", "N"});
  kit::DeleteFileUtility(ui);
  EXPECT_FALSE(data.Exists("DralGame.DAT"));
  EXPECT_FALSE(con->files().IsOpen(1));
}

TEST_F(DeleteFileUtilityTest, CommaMeansRedoFromStart) {
  data.Write("a.txt", "x");
  // "a,b" and "Y," are refused and their questions asked again, so five lines answer three
  // questions.
  Answers({"a,b", "a.txt", "Y,", "Y", "N"});
  kit::DeleteFileUtility(ui);
  EXPECT_FALSE(data.Exists("a.txt"));
  // Each message stood under its prompt until the good answer took it away: none is left
  // inside the main frame drawn at the end.
  EXPECT_EQ(At(8, 2, 78), Bytes(78, ' '));
  EXPECT_EQ(At(10, 2, 78), Bytes(78, ' '));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(DeleteFileUtilityTest, MissingFileIsFileNotFound) {
  Answers({"nothing.here", "Y"});
  EXPECT_EQ(ErrorOfRun(), console::kFileNotFound);
}

TEST_F(DeleteFileUtilityTest, NamesOutsideTheFolderAreNotFound) {
  // The victim lies in another folder and is tried by a relative path and by its full path. The
  // names "." and ".." are folders, and must give the same error.
  programs.Write("victim", "keep me");
  const std::string folder = std::filesystem::path(programs.path()).filename().string();
  for (const std::string& name :
       {"../" + folder + "/victim", programs.File("victim"), std::string("."), std::string("..")}) {
    Answers({name, "Y"});
    EXPECT_EQ(ErrorOfRun(), console::kFileNotFound) << name;
  }
  EXPECT_EQ(programs.Read("victim"), "keep me");
}

TEST_F(DeleteFileUtilityTest, TrapReportsFileNotFoundAndLeavesForTheMenu) {
  // With the trap installed the error no longer comes out as a BasicError: the message waits for a
  // key, and then ResumeAtMainMenu unwinds the utility.
  kit::InstallErrorTrap(ui);
  Answers({"nothing.here", "Y"});
  backend.TypeText("x");  // dismisses the message
  EXPECT_THROW(kit::DeleteFileUtility(ui), kit::ResumeAtMainMenu);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // Abandoned before its last step: no frame.
  EXPECT_EQ(Row(1), "");
}

}  // namespace
