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

Bytes Repeat(const Bytes& text, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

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

// A name that could leave the folder is refused as such, whether or not it names a file there,
// before any confirmation; the next question follows.
TEST_F(DeleteFileUtilityTest, NamesOutsideTheFolderAreSaidToBeOutsideAndKept) {
  programs.Write("victim", "keep me");
  backend.recordScreens = true;
  const std::string folder = std::filesystem::path(programs.path()).filename().string();
  for (const std::string& name : {"../" + folder + "/victim", programs.File("victim"), std::string("../nothing"),
                                  std::string("/etc/passwd"), std::string("."), std::string("..")}) {
    backend.screenAtKey.clear();
    Answers({name});
    backend.TypeText("x");  // dismisses the message
    Answers({"N"});
    EXPECT_EQ(ErrorOfRun(), 0) << name;
    ASSERT_GE(backend.screenAtKey.size(), 1u + name.size() + 1u) << name;
    const std::string& atMessage = backend.screenAtKey[name.size() + 1];
    EXPECT_NE(atMessage.find("That file is outside the data folder - not killed"), std::string::npos)
        << name << "\n" << atMessage;
    EXPECT_EQ(atMessage.find("Are you sure"), std::string::npos) << name;
    EXPECT_EQ(backend.KeysLeft(), 0u) << name;
    // The wait's clock is gone again: rows 1 and 2 are blank at the next question.
    EXPECT_EQ(backend.screenAtKey.back().rfind("\n\n\n", 0), 0u) << name;
  }
  EXPECT_EQ(programs.Read("victim"), "keep me");
}

// Esc at any of the questions leaves the utility at once, with nothing more deleted and the main
// frame drawn for the menu.
TEST_F(DeleteFileUtilityTest, EscAtAnyQuestionLeaves) {
  const struct {
    const char* at;
    std::vector<Bytes> before;  // answers given before the Esc
    bool deleted;
  } cases[] = {
      {"the name", {}, false},
      {"the confirmation", {"a.txt"}, false},
      {"any more", {"a.txt", "Y"}, true},
      {"the second name", {"a.txt", "Y", "Y"}, true},
  };
  for (const auto& c : cases) {
    data.Write("a.txt", "x");
    con->ClearScreen();
    Answers(c.before);
    backend.TypeText("ab");
    backend.Type(k::kEsc);
    EXPECT_EQ(ErrorOfRun(), 0) << c.at;
    EXPECT_EQ(data.Exists("a.txt"), !c.deleted) << c.at;
    EXPECT_EQ(backend.KeysLeft(), 0u) << c.at;
    EXPECT_EQ(static_cast<unsigned char>(RowBytes(1)[0]), 201) << c.at;
    EXPECT_EQ(static_cast<unsigned char>(RowBytes(20)[79]), 188) << c.at;
  }
}

// A name long enough to run on over the rows below its question: each question is asked on rows
// cleared of every earlier name and question.
TEST_F(DeleteFileUtilityTest, TheRowsOfALongNameAreClearedForTheNextQuestion) {
  const Bytes name = Repeat("abcdefghij", 12);
  const Bytes prompt = "Name of File to be deleted from DOS files ? ";
  Answers({name});
  backend.Do([&] {
    // The confirmation, too long for row 9 from column 20, starts on row 10; the name's tail on
    // row 9 is gone.
    EXPECT_EQ(Row(7), Bytes(19, ' ') + prompt + name.substr(0, 17));
    EXPECT_EQ(Row(8), name.substr(17, 80));
    EXPECT_EQ(Row(9), "");
    EXPECT_EQ(Row(10), ("Are you sure you want to kill " + name).substr(0, 80));
    EXPECT_EQ(Row(11), (name + "??").substr(50));
  });
  Answers({"n"});
  backend.Do([&] {
    EXPECT_EQ(Row(9), Bytes(19, ' ') + "Any more files to be killed? ?");
    for (int r = 10; r <= 23; ++r) EXPECT_EQ(Row(r), "") << r;
  });
  Answers({""});
  backend.Do([&] {
    EXPECT_EQ(Row(7), Bytes(19, ' ') + prompt.substr(0, prompt.size() - 1));
    for (int r = 8; r <= 23; ++r) EXPECT_EQ(Row(r), "") << r;
  });
  Answers({"x", "N"});
  EXPECT_EQ(ErrorOfRun(), 0);
  EXPECT_EQ(backend.KeysLeft(), 0u);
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
