// A pitcher file or the names file the user makes read-only while DralPtch runs: the write is
// answered as write-protected and leaves the file as it was, the same file with the same mode;
// once the protection is off, the retry goes through, once.
#include <gtest/gtest.h>

#include <vector>

#include "pitcher_fixture.h"
#include "support/case_names.h"

namespace {

using namespace pitcher_test;
using testing_support::ReadOnlyWrite;

std::vector<Bytes> PostForm() {
  std::vector<Bytes> k = {"2", "2", keys::kEnter, "3", "2", keys::kEnter};
  k.insert(k.end(), 8, keys::kEnter);
  return k;
}

const ReadOnlyWrite kWrites[] = {
    {"post", "Pitcher2.Ran", PostForm(), "Y"},
    {"names", "DralPtch.seq", {"1", "1", "Cy", keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter,
                               keys::kEnter}, keys::kEnter},
};

class ReadOnlyWhileRunningTest : public PitcherTest, public ::testing::WithParamInterface<ReadOnlyWrite> {};

TEST_P(ReadOnlyWhileRunningTest, TheWriteIsRefusedUntilTheProtectionIsOff) {
  ExpectRefusedUntilWritable(pitcher::RunDralPtch, [&] {
    WritePitcher(2, {Pitching("1", {{pitcher::PitcherName, "Bo"}})});
    data.Write("DralPtch.seq", "\"Al\",\"Bo\",\"\",\"\",\"\",\"\"\r\n");
  }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Writes, ReadOnlyWhileRunningTest, ::testing::ValuesIn(kWrites),
                         testing_support::NameByWhat{});

}  // namespace
