// A file DralGame cannot go on without is refused by name: after the message's key the program
// ends with status 1 and the refusal as its report, writing nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "os/file_lock.h"
#include "support/case_names.h"
#include "team/team_fixture.h"

namespace {

using namespace team_test;

struct Refusal {
  const char* what;
  const char* file;
  bool held;  // held by another copy; otherwise a FIFO under the file's name
  const char* message;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }

const Refusal kRefusals[] = {
    {"game file in use", "DralGame.DAT", true, "DralGame.DAT is in use by another copy of the program"},
    {"game file a fifo", "DralGame.DAT", false, "DralGame.DAT is not a regular file"},
    {"journal a fifo", "DralGame.JNL", false, "DralGame.JNL is not a regular file"},
};

class RefusedFileExitTest : public TeamTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFileExitTest, TheProgramEndsWithStatusOneAndTheRefusalAsItsReport) {
  const Refusal& r = GetParam();
  WriteTotals(TotalsLine({5, 0, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, ""));
  const Bytes totals = data.Read("DralGame.seq");
  std::optional<console::FileLock> otherCopy;
  if (r.held) {
    WriteGames({Game("1")});
    ASSERT_EQ(console::FileLock::TryTake(data.path(), r.file, otherCopy), console::FileLock::Outcome::Taken);
  } else {
    ASSERT_EQ(mkfifo(data.File(r.file).c_str(), 0644), 0);
  }
  const std::vector<std::string> names = data.Names();
  EXPECT_TRUE(Run());
  EXPECT_EQ(ShownRow(0, 22), MessageRow(r.message));
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.report, r.message);
  EXPECT_EQ(Screen().find_first_not_of(" \n"), Bytes::npos);  // left cleared
  EXPECT_EQ(data.Names(), names);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedFileExitTest, ::testing::ValuesIn(kRefusals),
                         testing_support::NameByWhat{});

}  // namespace
