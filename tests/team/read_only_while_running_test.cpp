// A file the user makes read-only while DralGame runs: every write to it is answered as
// write-protected and leaves the file as it was, the same file with the same mode; once the
// protection is off, the retry goes through, once.
#include <gtest/gtest.h>

#include <vector>

#include "support/case_names.h"
#include "team/team_fixture.h"

namespace {

using namespace team_test;
using testing_support::ReadOnlyWrite;
namespace keys = console::keys;

std::vector<Bytes> PostForm() {
  std::vector<Bytes> k = {"1", "3"};
  for (int field = 0; field < team::kFormFieldCount; ++field) k.push_back(keys::kEnter);
  return k;
}

const ReadOnlyWrite kWrites[] = {
    {"post into the game file", "DralGame.DAT", PostForm(), "Y"},
    {"post into the totals", "DralGame.seq", PostForm(), "Y"},
    {"mark in the browser", "DralGame.DAT", {"2"}, "M"},
    {"purge of the game file", "DralGame.DAT", {"5"}, keys::kEnter},
};

class ReadOnlyWhileRunningTest : public TeamTest, public ::testing::WithParamInterface<ReadOnlyWrite> {};

TEST_P(ReadOnlyWhileRunningTest, TheWriteIsRefusedUntilTheProtectionIsOff) {
  ExpectRefusedUntilWritable(team::RunDralGame, [&] {
    WriteGames({Game("1", {{team::AtBats, "30"}, {team::Hits, "9"}}), Game("2", {}, '*')});
    WriteTotals(TotalsLine({2, 0, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, ""));
  }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Writes, ReadOnlyWhileRunningTest, ::testing::ValuesIn(kWrites),
                         testing_support::NameByWhat{});

}  // namespace
